#pragma once
// The message button with the unread-count badge. It refreshes its badge itself whenever the
// unread count changes ("kDidUpdateChatUnReadNumberNotification"). Style 0: a white message
// icon over the title "消息"; style 1: the orange icon alone.

#include <functional>

#include "platform/uikit/UIButton.h"

class VXChatButton : public UIButton {
public:
    // The navigation-bar form (type 1) differs only by its style, which its callers set.
    explicit VXChatButton(long /*type*/ = 0) {}
    ~VXChatButton() override;
    void didInit() override;

    // The unread count of all conversations; the IM layer sets it (none: 0).
    static std::function<long()>& unreadCountSource();
    // "%ld", or "99+" from 100 on; empty for none.
    static std::string badgeText(long count);

    long buttonStyle() const { return style_; }
    void setButtonStyle(long style);
    void refreshBadge();
    const Ref<UILabel>& badgeLabel() const { return badge_; }
    void layoutSubviews() override;

private:
    long style_ = 0;
    Ref<UILabel> badge_;
};
