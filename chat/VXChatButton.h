#pragma once
// The message button with the unread-count badge of all conversations, kept current from
// "kDidUpdateChatUnReadNumberNotification". Style 0: the white icon over the title "消息" (home
// and search bars); 1: the orange icon alone (discover, teacher page); 2: the white icon alone
// (the personal tab). The screens that place it give it their own tap action.

#include <string>

#include "platform/uikit/controls/UIButton.h"

struct NSNotification;

class VXChatButton : public UIButton {
public:
    explicit VXChatButton(long style = 0) : style_(style) {}
    ~VXChatButton() override;
    void didInit() override;

    // "%ld" below 100, "99+" from 100 on.
    static std::string badgeText(long count);

    long buttonStyle() const { return style_; }
    void setButtonStyle(long style);
    void setFrame(CGRect frame) override;

    // Without an IM library in use nobody is logged in to it: 0.
    static long numberOfUnReadCount();
    void customBadegeValue(long count);

private:
    void loadStyle();
    void reloadStyleView();
    void notification(const NSNotification& note);
    long style_ = 0;
};
