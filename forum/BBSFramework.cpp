#include "forum/BBSFramework.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSUserDefaults.h"

namespace {
constexpr const char* kUnreadCountKey = "BBSFramework_messageUnreadCount";
}

Ref<BBSFramework> BBSFramework::sharedInstance() { return Singletons::shared<BBSFramework>(); }

void BBSFramework::setNavigationBarTintColor(const Ref<UIColor>& tint, const std::optional<Json>& titleTextAttributes) {
    tint_ = tint;
    titleAttributes_ = titleTextAttributes;
}

void BBSFramework::setupActionsWithAction(const Ref<VXAction>& action) { actionsSetUp_ = action != nullptr; }

void BBSFramework::setMessageUnreadCount(long count) {
    NSUserDefaults::standardUserDefaults()->setInteger(count, kUnreadCountKey);
    NSNotificationCenter::defaultCenter()->postNotificationName(BBSMessageUnreadCountDidChangeNotification);
}

long BBSFramework::messageUnreadCount() const {
    return NSUserDefaults::standardUserDefaults()->integerForKey(kUnreadCountKey);
}
