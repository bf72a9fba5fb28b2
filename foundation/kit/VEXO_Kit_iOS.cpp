#include "foundation/kit/VEXO_Kit_iOS.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSLog.h"
#include "platform/net/ImageCache.h"

void VEXO_Kit_iOS::clearCacheWithSuccess(std::function<void()> success) {
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [success = std::move(success)] {
        auto cache = ImageCache::sharedImageCache();
        cache->clearMemory();
        cache->clearDiskOnCompletion([] { NSLog("images清理完成"); });
        if (success) dispatch_async(dispatch_get_main_queue(), success);
    });
}
