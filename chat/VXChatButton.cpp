/*
 * Draws the message button in one of three styles and puts the unread total on it as a badge. The
 * total is read from the IM manager at creation and on a style change; in between, notifications
 * bring it. Both ways end in customBadegeValue, which picks colours and positions by the current
 * style_, so style_ must be set before a badge is drawn.
 */
#include "chat/VXChatButton.h"

#include "app/Base/AppNotifications.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIButton+Badge.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
// The badge of each style: background, text, the badge's origin and the dot's.
struct ChatBadgeStyle {
    // True gives orange text on white, false gives white text on orange.
    bool whiteBadge;
    double badgeX, badgeY, pointX, pointY;
};
// The row number is the style, so the order matters: style 1 is the one with the orange badge.
constexpr ChatBadgeStyle kChatBadgeStyles[] = {
    {true, 26, -8, 30, -3},
    {false, 26, -2, 30, 3},
    {true, 26, -2, 30, 3},
};
// A style outside 0 to 2 falls back to row 0; 3 or -1 gives the first row and does not read past
// the table.
const ChatBadgeStyle& chatBadgeStyle(long style) { return kChatBadgeStyles[style >= 0 && style <= 2 ? style : 0]; }
}  // namespace

// 99 stays "99", while 100 and above become "99+".
std::string VXChatButton::badgeText(long count) { return count >= 100 ? std::to_string(99) + "+" : std::to_string(count); }

VXChatButton::~VXChatButton() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void VXChatButton::didInit() {
    UIButton::didInit();
    NSNotificationCenter::defaultCenter()->addObserver(self<VXChatButton>(), &VXChatButton::notification,
                                                       kDidUpdateChatUnReadNumberNotification);
    loadStyle();
    // With nothing unread at creation no badge is set up at all.
    if (const long count = numberOfUnReadCount(); count != 0) customBadegeValue(count);
    UIButton_Badge::setShouldAnimateBadge(self<UIButton>(), false);
}

long VXChatButton::numberOfUnReadCount() {
    // Asks whether the manager exists before touching it, so that drawing a button does not bring
    // up the IM library.
    if (!Singletons::exists<VXIMManager>()) return 0;
    return VXIMManager::shareInstance()->getAllConversationUnreadNum();
}

void VXChatButton::loadStyle() {
    auto me = self<UIButton>();
    if (style_ == 1) setImage(UIImage::imageNamed("ic_nav_msg_orange_n"), UIControlStateNormal);
    else setImage(UIImage::imageNamed("ic_nav_msg_n"), UIControlStateNormal);
    if (style_ == 0) {
        setTitle(std::string("消息"), UIControlStateNormal);
        titleLabel()->setFont(UIFont::systemFontOfSize(9));
        setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        UIButton_UIButtonExt::centerImageAndTitle(me, 1);
    } else {
        // A button switched over from style 0 still carries the title and its centring, so both
        // are undone here.
        setTitle(std::nullopt, UIControlStateNormal);
        UIButton_UIButtonExt::resetCenterImageAndTitle(me);
    }
}

void VXChatButton::customBadegeValue(long count) {
    auto me = self<UIButton>();
    // The value goes first because setting it can create the badge with default looks; the calls
    // after it replace those with this style's.
    UIButton_Badge::setBadgeValue(me, badgeText(count));
    const auto& style = chatBadgeStyle(style_);
    UIButton_Badge::setBadgeOriginX(me, style.badgeX);
    UIButton_Badge::setBadgeOriginY(me, style.badgeY);
    UIButton_Badge::setPointOriginX(me, style.pointX);
    UIButton_Badge::setPointOriginY(me, style.pointY);
    UIButton_Badge::setBadgeBGColor(me, style.whiteBadge ? UIColor::whiteColor() : UIColor_VXCommon::vx_orange_600());
    UIButton_Badge::setBadgeTextColor(me, style.whiteBadge ? UIColor_VXCommon::vx_orange_600() : UIColor::whiteColor());
    UIButton_Badge::setBadgeFont(me, UIFont::systemFontOfSize(11));
    UIButton_Badge::setBadgePadding(me, 3);
    UIButton_Badge::setBadgePointSize(me, 6);
    // A first badge comes with the extension's defaults: the bounce goes off again.
    UIButton_Badge::setShouldAnimateBadge(me, false);
}

// The new style is stored before the redraw, as both the icon and the badge read style_.
void VXChatButton::setButtonStyle(long style) {
    style_ = style;
    reloadStyleView();
}

void VXChatButton::reloadStyleView() {
    loadStyle();
    if (const long count = numberOfUnReadCount(); count != 0) customBadegeValue(count);
}

void VXChatButton::setFrame(CGRect frame) {
    UIButton::setFrame(frame);
    // The centring depends on the button's size, so style 0 needs it again after each new frame.
    if (style_ == 0 && titleLabel()) UIButton_UIButtonExt::centerImageAndTitle(self<UIButton>(), 1);
}

void VXChatButton::notification(const NSNotification& note) {
    // The new total comes as the notification's number.
    long count = 0;
    // A payload that is not a number counts as 0. Unlike at creation, 0 is passed on here, so the
    // badge gets the text "0".
    if (note.userInfo.is_number()) count = note.userInfo.get<long>();
    customBadegeValue(count);
}
