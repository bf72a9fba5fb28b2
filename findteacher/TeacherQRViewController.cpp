/*
 * Builds the QR card in viewDidLoad from three values that either constructor fills: the share
 * data, the name and the avatar address. presentCard wraps the card in an alert and gives the card
 * a Weak reference back to it, which both actions later use to close the pop-up. Sharing and
 * saving start from the same snapshot of the code view. A save then runs asynchronously through
 * the main queue and the photo album, and ends in image_didFinishSavingWithError, which shows the
 * result and closes the pop-up on success.
 */
#include "findteacher/TeacherQRViewController.h"

#include "account/share/ShareTool.h"
#include "findteacher/View/FindTeacherText.h"
#include "media/QRCode/UIImage+MDQRCode.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/ALAssetsLibrary.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+Basic.h"

using namespace UIColor_VXCommon;

namespace {

constexpr const char* kBrand = "@Quorvel";
constexpr CGFloat kQRSide = 200;
constexpr CGFloat kAvatarSide = 35;

// The border and title share one colour. The pressed look is a plain-coloured background image,
// because UIButton takes background images per state but no background colour per state.
Ref<UIButton> outlinedButton(const std::string& title, const Ref<UIColor>& color, const Ref<UIColor>& highlight) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(color, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setBackgroundImage(UIImage_utils::imageWithColor(highlight), UIControlStateHighlighted);
    button->layer()->borderWidth = 1;
    button->layer()->borderColor = color;
    button->layer()->cornerRadius = 2;
    return button;
}

}  // namespace

// With a null model the name and avatar stay unset, so viewDidLoad draws the brand alone in the
// text line and creates no avatar view. A model without a profile ends the same way but still
// supplies its share data for the code.
TeacherQRViewController::TeacherQRViewController(const Ref<TeacherDetailHomeModel>& model) : homeModel(model) {
    if (!model) return;
    share = model->share;
    if (model->profile) {
        name = model->profile->name;
        avatar = model->profile->avatar;
    }
}

TeacherQRViewController::TeacherQRViewController(Json share_, std::optional<std::string> name_,
                                                 std::optional<std::string> avatar_)
    : share(std::move(share_)),
      name(std::move(name_)),
      avatar(std::move(avatar_)) {}

Ref<CustomAlertView> TeacherQRViewController::presentCard(const Ref<TeacherQRViewController>& card) {
    card->view()->setFrame({{0, 0}, {kWidth, kHeight}});
    auto alert = make<CustomAlertView>("", card->view());
    alert->boxBackgroundColor = UIColor::whiteColor();
    alert->contentController = card;
    alert->dismissedByTapOutside = [] {};
    // The buttons reach the pop-up through this reference. Without it, sharing would run at once
    // and leave the pop-up open, and a successful save would have nothing to close. The card holds
    // it weakly, so it doesn't keep the alert alive.
    card->setAlert(alert);
    alert->show();
    return alert;
}

void TeacherQRViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    // The card draws no bar of its own: it lives inside a pop-up.
    if (customNavBar) customNavBar->setHidden(true);

    textLabel = make<UILabel>(CGRect{{30, 10}, {200, 40}});
    textLabel->setNumberOfLines(2);
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->lineBreakMode = NSLineBreakByTruncatingMiddle;
    textLabel->setBackgroundColor(UIColor::clearColor());
    auto line = make<NSMutableAttributedString>();
    if (name)
        line->appendAttributedString(
            make<NSAttributedString>(*name + "  ", textAttributes(UIFont::systemFontOfSize(15), vx_grey_600())));
    line->appendAttributedString(make<NSAttributedString>(kBrand, textAttributes(UIFont::systemFontOfSize(15), vx_grey_400())));
    textLabel->setAttributedText(line);
    view()->addSubview(textLabel);

    // The code starts 10 points below the text line, at y 60, and ends at 260. With 25 points on
    // the left, its 200 points sit centred in the card width of 250.
    imageView = make<UIImageView>(CGRect{{25, CGRectGetMaxY(textLabel->frame()) + 10}, {kQRSide, kQRSide}});
    imageView->contentMode = UIViewContentModeScaleAspectFit;
    imageView->setBackgroundColor(UIColor::clearColor());
    imageView->setImage(UIImage_MDQRCode::mdQRCodeForString(jsonText(share, "url"), kQRSide));
    view()->addSubview(imageView);

    if (avatar) {
        // The image service's size suffix starts at the first "@"; the card asks for its own size.
        auto at = avatar->find('@');
        // The cut is written back to the member, so "a.png@80w" leaves avatar as "a.png" from here
        // on. An address without "@" is kept whole.
        if (at != std::string::npos) avatar = avatar->substr(0, at);
        avatarImageView = make<AsynImageView>(CGRect{{0, 0}, {kAvatarSide, kAvatarSide}});
        // The centre is in the coordinates of imageView, which becomes the parent below, so the
        // avatar covers 82.5 to 117.5 on both axes of the code.
        avatarImageView->setCenter({kQRSide / 2, kQRSide / 2});
        avatarImageView->setBackgroundColor(vx_grey_300());
        // Half the side, 17.5, turns the square into a circle, and masksToBounds clips the picture
        // to it.
        avatarImageView->layer()->cornerRadius = kAvatarSide / 2;
        avatarImageView->layer()->masksToBounds = true;
        avatarImageView->layer()->borderWidth = 1;
        avatarImageView->layer()->borderColor = UIColor::whiteColor();
        avatarImageView->layer()->shadowPath = UIBezierPath::bezierPathWithRect(avatarImageView->bounds());
        avatarImageView->setAliyunImageWithURL(NSURL::URLWithString(*avatar), UIImage::imageNamed("ic_my_defaultavatar_n"),
                                               CGSize{80, 80});
        imageView->addSubview(avatarImageView);
    }

    // The buttons start at 286 and end at 320, inside the card height of 334. Across, they span 15
    // to 115 and 135 to 235, which leaves 15 points on either side.
    CGFloat buttonsTop = CGRectGetMaxY(imageView->frame()) + 26;
    shareBtn = outlinedButton("分享", vx_blue(), vx_blue_50());
    shareBtn->setFrame({{15, buttonsTop}, {100, 34}});
    shareBtn->addTarget(self<TeacherQRViewController>(), &TeacherQRViewController::shareBtnAction, UIControlEventTouchUpInside);
    view()->addSubview(shareBtn);
    saveBtn = outlinedButton("保存到相册", vx_orange(), vx_orange_50());
    saveBtn->setFrame({{CGRectGetMaxX(shareBtn->frame()) + 20, buttonsTop}, {100, 34}});
    saveBtn->addTarget(self<TeacherQRViewController>(), &TeacherQRViewController::saveBtnAction, UIControlEventTouchUpInside);
    view()->addSubview(saveBtn);
}

// The avatar is a subview of imageView, so the snapshot includes it, while the text line and the
// buttons stay out of the picture.
Ref<UIImage> TeacherQRViewController::renderedCode() const { return UIView_Basic::captureView(imageView); }

void TeacherQRViewController::shareBtnAction(const Ref<NSObject>&) {
    // The picture is taken before the dismissal begins. The closure holds its own copy of the
    // share data and a reference to the picture, so it needs nothing from the card when it runs.
    // With no pop-up to close, sharing starts directly.
    auto image = renderedCode();
    Json content = share;
    auto done = [content, image] { ShareTool::shareQRContent(content, image, nullptr); };
    if (auto a = alert()) a->dismissWithClickedButtonIndex(-1, true, done);
    else done();
}

// Created on first use and then reused, so the progress and the result of a save appear in the
// same HUD. The checkmark view is set once here; saveBtnAction and the result handler switch the
// mode around it.
Ref<HUDView> TeacherQRViewController::progressHUD() {
    if (!progressHUD_) {
        progressHUD_ = make<HUDView>(view()->bounds());
        progressHUD_->customView = make<UIImageView>(UIImage::imageNamed("Checkmark.png"));
        view()->addSubview(progressHUD_);
    }
    return progressHUD_;
}

void TeacherQRViewController::saveBtnAction(const Ref<NSObject>&) {
    auto image = renderedCode();
    auto hud = progressHUD();
    hud->mode = HUDViewModeIndeterminate;
    hud->labelText = std::string("保存中") + "…";
    hud->show(true);
    // The album write starts on the next turn, once the HUD is on screen.
    Weak<TeacherQRViewController> weak = weakSelf<TeacherQRViewController>();
    dispatch_async(dispatch_get_main_queue(), [weak, image] {
        if (!image || !weak.lock()) return;
        // The callback keeps the picture alive until the write has ended but holds the card
        // weakly, so the result is dropped if the card has gone by then.
        UIImageWriteToSavedPhotosAlbum(image, [weak, image](const Ref<NSError>& error) {
            if (auto me = weak.lock()) me->image_didFinishSavingWithError(image, error);
        });
    });
}

void TeacherQRViewController::image_didFinishSavingWithError(const Ref<UIImage>&, const Ref<NSError>& error) {
    auto hud = progressHUD();
    if (!hud->isShown()) hud->show(false);
    hud->mode = HUDViewModeCustomView;
    hud->labelText = error ? "保存失败" : "已保存";
    hud->updateLayout();
    hud->hide(true, kResultDelay);
    // After a failure the pop-up stays open, so the user can read the message and try again.
    if (error) return;
    // The pop-up closes after the same 1.5 seconds that the HUD waits before hiding. The weak
    // reference means that a pop-up already released in that time is left alone.
    Weak<CustomAlertView> weakAlert = alert();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kResultDelay * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [weakAlert] {
                       if (auto a = weakAlert.lock()) a->dismissWithClickedButtonIndex(-1, true);
                   });
}
