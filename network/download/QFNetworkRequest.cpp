#include "network/download/QFNetworkRequest.h"

#include "network/download/QFNetworkAgent.h"

void QFNetworkRequest::start() { QFNetworkAgent::sharedInstance()->addRequest(self<QFNetworkRequest>()); }

void QFNetworkRequest::startWithSuccessCallback(Callback success, Callback failure) {
    successCallback = std::move(success);
    failureCallback = std::move(failure);
    start();
}

void QFNetworkRequest::cancel() { QFNetworkAgent::sharedInstance()->cancelRequest(self<QFNetworkRequest>()); }

void QFNetworkRequest::cancelRequestsWithOwner(const Ref<NSObject>& owner) {
    QFNetworkAgent::sharedInstance()->cancelRequestsWithOwner(owner);
}

void QFNetworkRequest::clearRequestBlocks() {
    successCallback = nullptr;
    failureCallback = nullptr;
}
