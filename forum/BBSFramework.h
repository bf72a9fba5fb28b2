#pragma once
// The forum library's facade, as far as the application shell uses it: its one host, the
// navigation-bar look, its URL actions, and the unread-message count (kept, stored in the user
// defaults, announced). The forum's own screens and actions come with the forum itself.

#include <optional>

#include "forum/BBSUniqueDelegate.h"
#include "platform/uikit/UIColor.h"
#include "forum/ForumNotifications.h"

class VXAction;

class BBSFramework : public NSObject {
public:
    static Ref<BBSFramework> sharedInstance();

    void setUniqueDelegate(const std::shared_ptr<BBSUniqueDelegate>& delegate) { uniqueDelegate_ = delegate; }
    std::shared_ptr<BBSUniqueDelegate> uniqueDelegate() const { return uniqueDelegate_.lock(); }

    void setNavigationBarTintColor(const Ref<UIColor>& tint, const std::optional<Json>& titleTextAttributes);
    Ref<UIColor> navigationBarTintColor() const { return tint_; }
    std::optional<Json> navigationBarTitleTextAttributes() const { return titleAttributes_; }
    static constexpr const char* kBackImageName = "ic_arrow_back_orange_n.png";

    // The forum registers its URL actions on the router (none until the forum's screens land).
    void setupActionsWithAction(const Ref<VXAction>& action);
    bool actionsSetUp() const { return actionsSetUp_; }

    // Keeps the count, stores it under "BBSFramework_messageUnreadCount" and announces it.
    void setMessageUnreadCount(long count);
    long messageUnreadCount() const;

private:
    std::weak_ptr<BBSUniqueDelegate> uniqueDelegate_;
    Ref<UIColor> tint_;
    std::optional<Json> titleAttributes_;
    bool actionsSetUp_ = false;
};
