#pragma once
// The kit library's own class: clearing the image cache.
#include <functional>

#include "platform/foundation/NSObject.h"

class VEXO_Kit_iOS : public NSObject {
public:
    // On a background queue: empties the image cache's memory, starts emptying its disk
    // store, and at once (not waiting for the disk) runs `success` on the main queue.
    static void clearCacheWithSuccess(std::function<void()> success = nullptr);
};
