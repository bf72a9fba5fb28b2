#pragma once
// The base of every unit of background work: the storage part runs on one of the service's
// serial queues, the finish is posted to the main thread, in posting order.

#include "platform/foundation/NSOperationQueue.h"

class VXIMService;

class IMBaseOperation : public NSOperation {
public:
    void main() final;
    virtual void doOperationOnBackground() {}
    virtual void doAfterOperationOnMain() {}

    Weak<VXIMService> imService;
};
