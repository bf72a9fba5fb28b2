/*
 * Builds the router for links in didInit and passes each parsed link to it; a link that does not
 * parse, or that comes while no router is set, is dropped.
 */
#include "im/core/Service/VXIMUrlSchema.h"

#include "platform/foundation/NSURL.h"

Ref<VXIMUrlSchema> VXIMUrlSchema::shareInstance() { return Singletons::shared<VXIMUrlSchema>(); }

void VXIMUrlSchema::didInit() {
    actionManager_ = make<VXCFAction>();
    actionManager_->scheme = "dovant";
    actionManager_->host = "o.c";
    actionManager_->actionKey = "a";
    addURLSchema();
}

void VXIMUrlSchema::handleUrl(const std::string& link) {
    auto url = NSURL::URLWithString(link);
    if (!url || !actionManager_) return;
    actionManager_->sendTotarget(nullptr, url);
}
