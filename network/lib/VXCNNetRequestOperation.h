#pragma once
// The handle of one attempt of a request; cancelling it is final.

#include "platform/net/HTTPClient.h"

class VXCNNetRequestOperation : public NSObject {
public:
    explicit VXCNNetRequestOperation(Ref<HTTPTask> httpOperation) : httpOperation_(std::move(httpOperation)) {}
    void cancel() {
        cancelled_ = true;
        if (httpOperation_) httpOperation_->cancel();
    }
    bool isCancelled() const { return cancelled_ || (httpOperation_ && httpOperation_->isCancelled()); }
    const Ref<HTTPTask>& httpOperation() const { return httpOperation_; }

private:
    Ref<HTTPTask> httpOperation_;
    bool cancelled_ = false;
};
