#include "foundation/statistics/detail/PlatformServices.h"

#include "platform/uikit/UIApplication.h"

namespace detail {
namespace {

class ApplicationBackgroundTasks : public VXLogBackgroundTasks {
public:
    unsigned long beginBackgroundTask(std::function<void()> expirationHandler) override {
        return UIApplication::sharedApplication()->beginBackgroundTaskWithExpirationHandler(std::move(expirationHandler));
    }
    void endBackgroundTask(unsigned long taskId) override {
        // The store's queue ends tasks too; the application is a main-thread object.
        dispatch_main_async_safe([taskId] { UIApplication::sharedApplication()->endBackgroundTask(taskId); });
    }
};

}  // namespace

Ref<VXLogBackgroundTasks> makeBackgroundTasks() { return make<ApplicationBackgroundTasks>(); }

}  // namespace detail
