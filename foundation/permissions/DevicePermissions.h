#pragma once
// The camera-permission entry point: kept for its callers' shape, it asks nothing and calls
// neither closure. The two closures are guarded, as they may be set from any thread.

#include <functional>
#include <mutex>

#include "platform/foundation/NSObject.h"

class DevicePermissions : public NSObject {
public:
    using Block = std::function<void()>;

    static void showCameraInfoWithDisable(Block disable, Block canUse);

    Block disableBlock() const;
    void setDisableBlock(Block block);
    Block CanUseBlock() const;
    void setCanUseBlock(Block block);

private:
    mutable std::mutex lock_;
    Block disableBlock_;
    Block canUseBlock_;
};
