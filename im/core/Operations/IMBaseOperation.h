#pragma once
// The base of every unit of background work: the storage part runs on one of the service's
// serial queues, the finish is posted to the main thread, in posting order.

#include "platform/foundation/threads/NSOperationQueue.h"

class VXIMService;
class User;

class IMBaseOperation : public NSOperation {
public:
    void main() final;
    virtual void doOperationOnBackground() {}
    virtual void doAfterOperationOnMain() {}

    Weak<VXIMService> imService;
    // The user the work is for, taken when it was queued: a log-out and log-in while it
    // waits or runs never files one user's data under the next.
    Ref<User> owner;
};
