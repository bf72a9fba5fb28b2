#include "routing/BaseWebViewController.h"

void BaseWebViewController::setName(const std::optional<std::string>& name) {
    name_ = name;
    if (name) setTitle(*name);
}

void BaseWebViewController::sendPayComplete() {
    if (!purchaseId || !timeStamp) return;
    events_.push_back({"payComplete", Json{{"purchaseId", *purchaseId}, {"timeStamp", *timeStamp}}});
}
