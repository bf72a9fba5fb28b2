#pragma once
// The IM library's link handler: links of the scheme "dovant", host "o.c", whose query key "a"
// names an action, go to the actions registered on its router (the library registers none).

#include <string>

#include "foundation/base/VXCFAction.h"

class VXIMUrlSchema : public NSObject {
public:
    static Ref<VXIMUrlSchema> shareInstance();
    void didInit() override;

    // Where the library's own link actions would be registered; it has none.
    void addURLSchema() {}
    void handleUrl(const std::string& link);

    const Ref<VXCFAction>& actionManager() const { return actionManager_; }
    void setActionManager(Ref<VXCFAction> manager) { actionManager_ = std::move(manager); }

private:
    Ref<VXCFAction> actionManager_;
};
