/*
 * Builds the header's views once and then switches between a login prompt and the user's details,
 * depending on whether the stored account is anonymous. setUserInfo fills the texts and the
 * picture and asks for a layout pass. That pass compares the picture with the stored profile and
 * reloads it only when the address differs. Taps are not handled here: the handlers turn them into
 * named router events, and the account state decides which one a tap on the background sends.
 */
#include "me/tab/NewMyprofileHeadView.h"

#include <cmath>
#include <cstdio>

#include "app/Base/UserDefaultTool.h"
#include "chat/VXChatButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/VXScreenFactor.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kBaseHeadHeight = 130;
constexpr CGFloat kHeadAvatarSide = 60;
constexpr const char* kHeadPlaceholder = "ic_my_defaultavatar_n";
}  // namespace

// A width factor of 1 gives 130 and a factor of 1.2 gives 156.
CGFloat NewMyprofileHeadView::headerHeight() { return kBaseHeadHeight * VXScreenFactor::widthFactor(); }

Ref<NSURL> NewMyprofileHeadView::avatarURL(const std::optional<std::string>& url) {
    if (!url || url->empty()) return nullptr;
    // The picture is requested in pixels, not points: a screen scale of 2 gives 120 and a scale of
    // 3 gives 180. The number goes into the suffix for both width and height.
    int side = int(UIScreen::mainScreen()->scale() * kHeadAvatarSide);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", side, side);
    return NSURL::URLWithString(*url + suffix);
}

void NewMyprofileHeadView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    setupSubviews();
}

void NewMyprofileHeadView::setupSubviews() {
    const CGFloat H = headerHeight();
    const CGFloat width = bounds().size.width;
    auto orange = make<UIView>(CGRect{0, 0, width, H});
    orange->setBackgroundColor(vx_orange());
    addSubview(orange);

    backButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Starts 20 below the top; the orange view behind it fills that strip with the same colour.
    backButton->setFrame({0, 20, width, bounds().size.height - 20});
    backButton->setBackgroundColor(vx_orange());
    backButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_orange()), UIControlStateNormal);
    backButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_orange_500()), UIControlStateHighlighted);
    backButton->setBackgroundImage(UIImage_utils::imageWithColor(vx_orange_500()), UIControlStateSelected);
    backButton->addTarget(self<NewMyprofileHeadView>(), &NewMyprofileHeadView::tapView, UIControlEventTouchUpInside);
    orange->addSubview(backButton);

    messageButton = make<VXChatButton>(2);
    // Counted from backButton, which becomes its parent, so y = 10 is 30 in the header. At a width
    // of 320 the left edge is 265, which leaves 5 on the right.
    messageButton->setFrame({backButton->bounds().size.width - 50 - 5, 10, 50, 30});
    // The left margin takes up any change in the parent's width, so the gap on the right stays at
    // 5.
    messageButton->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    messageButton->addTarget(self<NewMyprofileHeadView>(), &NewMyprofileHeadView::turnToMessage, UIControlEventTouchUpInside);
    backButton->addSubview(messageButton);

    // Centres the avatar in the space below the top 20. For a height of 156 that is (156 - 80) *
    // 0.5 + 20 = 58. At the base height the formula also gives 45, so the two branches agree
    // there. The comparison allows a tiny difference because the height is a floating-point
    // product.
    CGFloat y = std::fabs(H - kBaseHeadHeight) < 1e-9 ? 45 : (H - 20 - kHeadAvatarSide) * 0.5 + 20;
    avatarImageView = make<AsynImageView>(CGRect{12, y, kHeadAvatarSide, kHeadAvatarSide});
    // Half the side makes a circle; the clipping on the next line is what cuts the picture to it.
    avatarImageView->layer()->cornerRadius = kHeadAvatarSide / 2;
    avatarImageView->setClipsToBounds(true);
    avatarImageView->layer()->borderColor = UIColor::whiteColor();
    avatarImageView->layer()->borderWidth = 2;
    avatarImageView->setImage(UIImage::imageNamed(kHeadPlaceholder));
    avatarImageView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<NewMyprofileHeadView>(), &NewMyprofileHeadView::turnToMyHome));
    orange->addSubview(avatarImageView);
    // The labels below are placed from this frame. Its right edge is 12 + 60 = 72, so the login
    // prompt starts at 87 and the name and number at 92.
    const CGRect avatar = avatarImageView->frame();

    loginLabel = make<UILabel>();
    loginLabel->setBackgroundColor(UIColor::clearColor());
    loginLabel->textColor = UIColor::whiteColor();
    loginLabel->setFont(UIFont::systemFontOfSize(15));
    // Account type 2 gets the two-line prompt, as tall as the avatar. The text and frame are the
    // same as in setVisitorMode, so a change to one belongs in the other too.
    if (UserDefaultTool::shareInstance()->accountType() == 2) {
        loginLabel->setNumberOfLines(2);
        loginLabel->setText("游客身份\n立即登录");
        loginLabel->setFrame({CGRectGetMaxX(avatar) + 15, avatar.origin.y, 120, 60});
    } else {
        loginLabel->setText("立即登录");
        // One line of 15, set near the avatar's middle: with the avatar from 45 to 105, the label
        // runs from 68 to 83.
        loginLabel->setFrame({CGRectGetMaxX(avatar) + 15, CGRectGetMaxY(avatar) - 37, 120, 15});
    }
    addSubview(loginLabel);

    nameLabel = make<UILabel>(CGRect{CGRectGetMaxX(avatar) + 20, avatar.origin.y, 223, 30});
    nameLabel->textColor = UIColor::whiteColor();
    nameLabel->setFont(UIFont::systemFontOfSize(17));
    nameLabel->setBackgroundColor(UIColor::clearColor());
    orange->addSubview(nameLabel);

    idLabel = make<UILabel>(CGRect{CGRectGetMaxX(avatar) + 20, CGRectGetMaxY(nameLabel->frame()), 223, 20});
    idLabel->textColor = UIColor::whiteColor();
    idLabel->setFont(UIFont::systemFontOfSize(12));
    idLabel->setBackgroundColor(UIColor::clearColor());
    orange->addSubview(idLabel);

    // The prompt and the two detail labels exclude each other. loadViewData applies the same rule
    // again whenever a user is set.
    bool anonymous = UserDefaultTool::shareInstance()->isAnonymous();
    loginLabel->setHidden(!anonymous);
    nameLabel->setHidden(anonymous);
    idLabel->setHidden(anonymous);
}

// A null user leaves the earlier one on display. The layout request matters because layoutSubviews
// then checks the avatar against the stored profile, which may be newer than the user passed in.
void NewMyprofileHeadView::setUserInfo(const Ref<UserModel>& user) {
    if (!user) return;
    userInfo_ = user;
    loadViewData();
    setNeedsLayout();
}

void NewMyprofileHeadView::setVisitorMode() {
    // Also covers avatarImageView, which setupSubviews creates before this label.
    if (!loginLabel) return;
    const CGRect avatar = avatarImageView->frame();
    // Changes only the prompt's text and frame. Whether it is visible is still decided by the
    // anonymous check elsewhere.
    loginLabel->setNumberOfLines(2);
    loginLabel->setText("游客身份\n立即登录");
    loginLabel->setFrame({CGRectGetMaxX(avatar) + 15, avatar.origin.y, 120, 60});
}

// Needs userInfo_ to be set, which setUserInfo ensures before calling. For an anonymous account
// the user is not read at all: the prompt and the placeholder are shown.
void NewMyprofileHeadView::loadViewData() {
    auto placeholder = UIImage::imageNamed(kHeadPlaceholder);
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        loginLabel->setHidden(false);
        nameLabel->setHidden(true);
        idLabel->setHidden(true);
        avatarImageView->setImage(placeholder);
        return;
    }
    loginLabel->setHidden(true);
    nameLabel->setHidden(false);
    idLabel->setHidden(false);
    // A missing name gives an empty label, which also clears the text of a previous user.
    nameLabel->setText(userInfo_->name.value_or(""));
    idLabel->setText("手机:" + userInfo_->mobile.value_or(""));
    avatarImageView->setImageWithURL(avatarURL(userInfo_->avatar_url), placeholder);
}

void NewMyprofileHeadView::layoutSubviews() {
    UIView::layoutSubviews();
    auto store = UserDefaultTool::shareInstance();
    if (store->isAnonymous()) return;
    // The avatar follows the stored profile, which the profile editor rewrites.
    if (auto stored = store->getUserInfoDic()) {
        auto url = avatarURL(stored->avatar_url);
        // Layout can run often, so an unchanged address ends here and does not start the loading
        // again. Both addresses come from avatarURL and carry the same size suffix, so comparing
        // the whole strings is enough. A user without a picture has a null address and goes on to
        // the placeholder.
        if (url && avatarImageView->url && avatarImageView->url->absoluteString() == url->absoluteString()) return;
        avatarImageView->setImageWithURL(url, UIImage::imageNamed(kHeadPlaceholder));
    }
}

void NewMyprofileHeadView::send(const char* event) {
    UIResponder_Router::routerEventWithName(self<UIResponder>(), event, VXRouterUserInfo{});
}

void NewMyprofileHeadView::tapView() {
    // The account is checked at the moment of the tap, so a login or logout after the view was
    // built is respected.
    send(UserDefaultTool::shareInstance()->isAnonymous() ? kMyprofileClassViewLoginTap : kMyprofileHeadViewTap);
}
void NewMyprofileHeadView::turnToMyHome() { send(kMyprofileClassViewTurnToMyHome); }
void NewMyprofileHeadView::turnToMessage() { send(kMyprofileClassTurnToMessageView); }
void NewMyprofileHeadView::loginAction() { send(kMyprofileClassViewLoginTap); }
