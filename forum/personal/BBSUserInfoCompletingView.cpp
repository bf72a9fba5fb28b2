/*
 * Shows a card over a screen that asks for a nickname and an avatar, uploads the chosen picture,
 * saves both and reports back through a callback. A picked image is written to a temporary folder
 * and uploaded at once, which yields avatarID and avatarURL; confirm checks the input, retries a
 * failed upload and passes on to save. upload_ and saving_ mark the two requests in progress and
 * keep a second one from starting. The callback runs only after a successful save, not when the
 * card is dismissed.
 */
#include "forum/personal/BBSUserInfoCompletingView.h"

#include "forum/ui/screen/BBSImageButton.h"
#include <cstdlib>
#include <vector>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/text/TextUTF16.h"
#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
// The card's measures, top to bottom, in points.
struct CompletingLayout {
    // The values are gaps and sizes, not positions: layoutSubviews adds them up from the title
    // down, so changing one moves everything below it.
    static constexpr CGFloat cardInset = 25, cardBottom = 20, titleTop = 20, titleSide = 10;
    static constexpr CGFloat avatarSide = 75, avatarTop = 15, badgeSide = 22, badgeInset = 2;
    static constexpr CGFloat boxTop = 20, boxHeight = 44, boxSide = 25, boxPadding = 14;
    static constexpr CGFloat separatorTop = 20, separatorHeight = 0.5, buttonTop = 20, buttonHeight = 44;
};
constexpr const char* kCompletingPlaceholder = "ic_my_defaultavatar_n.png";

// The screen whose view holds the overlay: the picker is presented from it.
Ref<UIViewController> owningController(const Ref<UIView>& view) {
    // Climbs the responder chain, where a view leads to its superview or to the controller that
    // owns it. Outside a controller's view tree the walk ends in null.
    for (Ref<UIResponder> r = view; r; r = r->nextResponder())
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(r)) return controller;
    return nullptr;
}
}  // namespace

Ref<BBSUserInfoCompletingView> BBSUserInfoCompletingView::completingViewWithUser(const Ref<BBSUser>& user,
                                                                                 const Ref<UIView>& superview,
                                                                                 Callback callback) {
    // Without a superview nothing is built, and the caller gets null.
    if (!superview) return nullptr;
    auto overlay = make<BBSUserInfoCompletingView>(superview->bounds());
    overlay->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    overlay->callback = std::move(callback);
    // The user is filled in before the overlay is added, so it first appears with its name,
    // picture and button state in place.
    overlay->fillWithUser(user);
    superview->addSubview(overlay);
    return overlay;
}

BBSUserInfoCompletingView::~BBSUserInfoCompletingView() {
    // An upload still running is of no use once the view is gone.
    if (upload_) upload_->cancel();
    // A tag of 0 means that no picture was ever prepared, so there is no folder to delete.
    if (folderTag_ != 0) BBSDiskOperateUtil::deleteTargetFile(BBSDiskOperateUtil::directoryPath(folderName()));
}

void BBSUserInfoCompletingView::didInit() {
    UIView::didInit();
    using L = CompletingLayout;
    auto me = self<BBSUserInfoCompletingView>();
    setBackgroundColor(UIColor::clearColor());
    backgroundView = make<UIView>(bounds());
    backgroundView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    // The tap is attached to the dimmed background, not to the whole overlay. The card is a
    // sibling above it, so touches on the card do not dismiss anything.
    backgroundView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSUserInfoCompletingView::backgroundTap));
    addSubview(backgroundView);

    contentView = make<UIView>();
    contentView->setBackgroundColor(UIColor_VXCKUtil::vxck_colorWithHexString("#EBEBEB"));
    contentView->layer()->cornerRadius = 5;
    contentView->setClipsToBounds(true);
    addSubview(contentView);

    titleLabel = make<UILabel>();
    titleLabel->setText("完善资料才能进行操作呦！");
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setBackgroundColor(UIColor::clearColor());
    contentView->addSubview(titleLabel);

    avatarView = make<AsynImageView>(CGRect{0, 0, L::avatarSide, L::avatarSide});
    // Half the side as radius, 37.5 of 75, makes the square a circle; the clipping below applies
    // it to the picture and the progress view inside.
    avatarView->layer()->cornerRadius = L::avatarSide / 2;
    avatarView->layer()->borderWidth = 2;
    avatarView->layer()->borderColor = UIColor::whiteColor();
    avatarView->setClipsToBounds(true);
    avatarView->contentMode = UIViewContentModeScaleAspectFill;
    contentView->addSubview(avatarView);
    avatarProgressView = make<BBSImageProgressView>(avatarView->bounds());
    avatarProgressView->progressLabel->setFont(UIFont::systemFontOfSize(14));
    avatarView->addSubview(avatarProgressView);
    // This button carries no image and lies over the avatar to take its taps, with the same action
    // as the camera badge.
    avatarButton = make<BBSImageButton>();
    avatarButton->accessibilityIdentifier = "forum.completing.avatar";
    avatarButton->addTarget(me, &BBSUserInfoCompletingView::chooseAvatar, UIControlEventTouchUpInside);
    contentView->addSubview(avatarButton);
    cameraButton = make<BBSImageButton>();
    cameraButton->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_xuanqutouxiang_n.png"),
                           UIControlStateNormal);
    cameraButton->layer()->cornerRadius = L::badgeSide / 2;
    cameraButton->layer()->borderWidth = 2;
    cameraButton->layer()->borderColor = UIColor::whiteColor();
    cameraButton->setClipsToBounds(true);
    cameraButton->accessibilityIdentifier = "forum.completing.camera";
    cameraButton->addTarget(me, &BBSUserInfoCompletingView::chooseAvatar, UIControlEventTouchUpInside);
    // Added after the avatar button, so the badge is on top where the two overlap.
    contentView->addSubview(cameraButton);

    nicknameContainerView = make<UIImageView>();
    if (auto box = UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_import_n.png"))
        nicknameContainerView->setImage(box->resizableImageWithCapInsets({5, 5, 5, 5}));
    // An image view ignores touches by default in UIKit, and the text field inside it would then
    // never receive them.
    nicknameContainerView->userInteractionEnabled = true;
    contentView->addSubview(nicknameContainerView);
    nicknameLabel = make<UILabel>();
    nicknameLabel->setText("昵称：");
    nicknameLabel->setFont(UIFont::systemFontOfSize(15));
    nicknameLabel->textColor = UIColor_VXCommon::bbs_grey_400();
    nicknameLabel->textAlignment = NSTextAlignmentRight;
    nicknameContainerView->addSubview(nicknameLabel);
    nicknameField = make<UITextField>();
    nicknameField->placeholder = "请填写你喜欢的名字";
    nicknameField->font = UIFont::systemFontOfSize(15);
    nicknameField->textColor = UIColor_VXCommon::bbs_grey_600();
    nicknameField->returnKeyType = UIReturnKeyDone;
    // The return key is disabled while the field is empty, so it cannot ask to confirm an empty
    // name.
    nicknameField->enablesReturnKeyAutomatically = true;
    nicknameField->accessibilityIdentifier = "forum.completing.nickname";
    nicknameField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    // Typing is followed through this event, while the delegate set above handles the return key.
    nicknameField->addTarget(me, &BBSUserInfoCompletingView::nicknameDidChange, UIControlEventEditingChanged);
    nicknameContainerView->addSubview(nicknameField);

    separatorLine = make<UIView>();
    separatorLine->setBackgroundColor(UIColor_VXCKUtil::vxck_colorWithHexString("#D2D2D2"));
    contentView->addSubview(separatorLine);

    completeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    completeButton->setTitle("完成", UIControlStateNormal);
    completeButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    completeButton->setTitleColor(UIColor_VXCommon::bbs_orange_50(), UIControlStateDisabled);
    // The colours are given as images because a button takes a background per state only as an
    // image.
    completeButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor_VXCommon::bbs_orange()), UIControlStateNormal);
    completeButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor_VXCKUtil::vxck_colorWithHexString("#E58200")),
                                       UIControlStateHighlighted);
    completeButton->setBackgroundImage(UIImage_utils::imageWithColor(UIColor_VXCommon::bbs_orange_300()), UIControlStateDisabled);
    completeButton->layer()->cornerRadius = L::buttonHeight / 2;
    // Without clipping the background images would cover the rounded corners.
    completeButton->setClipsToBounds(true);
    completeButton->addTarget(me, &BBSUserInfoCompletingView::confirm, UIControlEventTouchUpInside);
    contentView->addSubview(completeButton);

    // UIKit posts this one notification when the keyboard shows, hides or changes height, so a
    // single handler covers all three.
    NSNotificationCenter::defaultCenter()->addObserver(me, &BBSUserInfoCompletingView::keyboardWillChangeFrameWithNotification,
                                                       UIKeyboardWillChangeFrameNotification);
    setNeedsLayout();
}

void BBSUserInfoCompletingView::layoutSubviews() {
    UIView::layoutSubviews();
    using L = CompletingLayout;
    const CGRect b = bounds();
    // Everything below is in the card's coordinates and starts from its width: a view 375 points
    // wide gives 325.
    const CGFloat width = b.size.width - 2 * L::cardInset;
    const CGFloat titleHeight = titleLabel->font()->pointSize();
    titleLabel->setFrame({L::titleSide, L::titleTop, width - 2 * L::titleSide, titleHeight});
    const CGRect avatar{(width - L::avatarSide) / 2, CGRectGetMaxY(titleLabel->frame()) + L::avatarTop, L::avatarSide,
                        L::avatarSide};
    avatarView->setFrame(avatar);
    avatarButton->setFrame(avatar);
    avatarProgressView->setFrame(avatarView->bounds());
    // The badge sits just inside the avatar's lower right corner. On a card 325 wide the avatar
    // spans 125 to 200, so the badge starts at 200 - 2 - 22 = 176.
    cameraButton->setFrame({CGRectGetMaxX(avatar) - L::badgeInset - L::badgeSide,
                            CGRectGetMaxY(avatar) - L::badgeInset - L::badgeSide, L::badgeSide, L::badgeSide});
    const CGRect box{L::boxSide, CGRectGetMaxY(avatar) + L::boxTop, width - 2 * L::boxSide, L::boxHeight};
    nicknameContainerView->setFrame(box);
    // The label takes the width its text needs and the field gets the rest. In a box 275 wide, a
    // label of 45 puts the field at 59 with a width of 202, which leaves 14 free on the right.
    const CGFloat labelWidth = nicknameLabel->sizeThatFits({box.size.width, L::boxHeight}).width;
    nicknameLabel->setFrame({L::boxPadding, 0, labelWidth, L::boxHeight});
    const CGFloat fieldX = L::boxPadding + labelWidth;
    nicknameField->setFrame({fieldX, 0, box.size.width - L::boxPadding - fieldX, L::boxHeight});
    separatorLine->setFrame({0, CGRectGetMaxY(box) + L::separatorTop, width, L::separatorHeight});
    completeButton->setFrame({box.origin.x, separatorLine->frame().origin.y + L::buttonTop, box.size.width, L::buttonHeight});
    // The height follows from the content: with a title height of 14, the avatar ends at 124, the
    // box at 188, the line starts at 208, the button ends at 272, and the card is 292 high.
    const CGFloat height = CGRectGetMaxY(completeButton->frame()) + L::cardBottom;
    // Centred first, then shifted by the keyboard's offset, so any later layout keeps the raised
    // position. In a view 667 high the card starts at 187.5 without a keyboard.
    contentView->setFrame({L::cardInset, (b.size.height - height) / 2 + centerYOffset, width, height});
}

// The card rises with the keyboard by half of what the keyboard covers, in its time and curve.
void BBSUserInfoCompletingView::keyboardWillChangeFrameWithNotification(const NSNotification& notification) {
    CGRect end = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // The keyboard's frame comes in window coordinates; a null view means the window as the
    // source. Only the origin is converted, since only the top edge is used below.
    if (window()) end.origin = convertPointFromView(end.origin, nullptr);
    const double duration = jsonDouble(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey);
    const long curve = jsonLong(notification.userInfo, UIKeyboardAnimationCurveUserInfoKey);
    // UIKit keeps the curve in the option bits from 16 up, so curve 2 becomes 131072. A value
    // outside 0 to 3 would spill into other bits and is replaced by 0, which is ease-in-out.
    UIViewAnimationOptions options = curve >= 0 && curve <= 3 ? static_cast<UIViewAnimationOptions>(curve << 16) : 0;
    // In a view 667 high with the keyboard's top at 407, 260 points are covered and the card moves
    // up 130. With the keyboard below the view the offset is 0 again.
    centerYOffset = -(bounds().size.height - end.origin.y) / 2;
    Weak<BBSUserInfoCompletingView> weak = self<BBSUserInfoCompletingView>();
    UIView::animateWithDuration(
        duration, 0, options,
        [weak] {
            if (auto me = weak.lock()) {
                me->setNeedsLayout();
                // The layout has to happen inside the animation block; left to the next pass, the
                // card would jump to its place instead of moving.
                me->layoutIfNeeded();
            }
        },
        nullptr);
}

void BBSUserInfoCompletingView::fillWithUser(const Ref<BBSUser>& shown) {
    user = shown;
    // Setting the text from code does not send the editing event in UIKit, so the button state is
    // updated by hand at the end.
    nicknameField->setText(user ? user->nickname : std::string());
    // True only for an address the user already had; a newly picked image is counted separately
    // through picked().
    hasAvatar = user && !user->avatarURLString.empty();
    auto placeholder = UIImage::imageNamed(kCompletingPlaceholder);
    if (user && !user->avatarURLString.empty())
        avatarView->setImageWithURL(NSURL::URLWithString(user->avatarURLString), placeholder);
    else avatarView->setImage(placeholder);
    updateCompleteButtonState();
}

void BBSUserInfoCompletingView::updateCompleteButtonState() {
    // A picked image is enough to enable the button, even while its upload is running or after it
    // failed; confirm sorts out those cases.
    const bool on = !nicknameField->text().empty() && (hasAvatar || picked());
    completeButton->setEnabled(on);
}

void BBSUserInfoCompletingView::nicknameDidChange() {
    const std::string text = nicknameField->text();
    // The length is counted in UTF-16 units, not bytes. Text still being composed by an input
    // method is marked and left alone, as cutting it would break the composition; confirm
    // therefore checks the length again.
    if (TextUTF16::length(text) > kNicknameLimit && !nicknameField->markedTextRange()) {
        const std::u16string units = TextUTF16::fromUTF8(text);
        // A cut never splits a character that takes two units.
        const unsigned long cut = TextUTF16::splitsPair(units, kNicknameLimit) ? kNicknameLimit - 1 : kNicknameLimit;
        nicknameField->setText(TextUTF16::toUTF8(units.substr(0, cut)));
        HUDView::showMessage("昵称过长", self<BBSUserInfoCompletingView>());
    }
    updateCompleteButtonState();
}

void BBSUserInfoCompletingView::backgroundTap() {
    // With the keyboard open the first tap only closes it; the next one removes the card, without
    // running the callback.
    if (nicknameField->isEditing()) {
        nicknameField->resignFirstResponder();
        return;
    }
    removeFromSuperview();
}

void BBSUserInfoCompletingView::chooseAvatar() {
    auto controller = owningController(self<BBSUserInfoCompletingView>());
    // The picker needs a controller to present it, so without one the tap does nothing.
    if (!controller) return;
    // Refused before the picker opens, because uploadAvatar would silently drop an image chosen
    // during an upload.
    if (uploading()) return HUDView::showMessage("头像上传中", self<BBSUserInfoCompletingView>());
    nicknameField->resignFirstResponder();
    auto picker = make<UIImagePickerController>();
    picker->sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<BBSUserInfoCompletingView>());
    controller->presentViewController(picker, true);
}

void BBSUserInfoCompletingView::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                                    const UIImagePickerMediaInfo& info) {
    if (auto presenter = picker->presentingViewController()) presenter->dismissViewControllerAnimated(true);
    // The picker is closed in any case; without an original image the present avatar stays.
    if (info.originalImage) uploadAvatar(info.originalImage);
}

void BBSUserInfoCompletingView::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    if (auto presenter = picker->presentingViewController()) presenter->dismissViewControllerAnimated(true);
}

bool BBSUserInfoCompletingView::textFieldShouldReturn(const Ref<UITextField>&) {
    // The return key goes through the same checks as the button, and the field's own handling is
    // declined.
    confirm();
    return false;
}

std::string BBSUserInfoCompletingView::folderName() const { return "BBSUserAvatar" + std::to_string(folderTag_); }

void BBSUserInfoCompletingView::uploadAvatar(const Ref<UIImage>& image, std::function<void()> then) {
    // An early return here, or a failed write below, never runs then; it is called only once the
    // request has ended and the view still exists.
    if (!image || uploading()) return;
    if (folderTag_ == 0) {
        // Drawn once per view, and again if it comes out as 0, since 0 stands for no folder. Later
        // pictures reuse the folder, so the destructor has just one to delete.
        do folderTag_ = static_cast<unsigned long>(random());
        while (folderTag_ == 0);
    }
    std::vector<std::string> paths;
    if (!BBSDiskOperateUtil::saveImageToTempDirectory(UIImageJPEGRepresentation(image, 1.0), folderName(), paths)) {
        HUDView::showMessage("请重新选择图片", self<BBSUserInfoCompletingView>());
        return;
    }
    // Kept only after the file was written. It stays after a failed upload, so confirm can send it
    // again without a new choice.
    pickedImage_ = image;
    avatarView->setImage(image);
    updateCompleteButtonState();
    const std::string file = paths.front();
    auto network = BBSNetwork::sharedInstance();
    Weak<BBSUserInfoCompletingView> weak = self<BBSUserInfoCompletingView>();
    // Both outcomes end here; replied says only that an answer came, not that the server accepted
    // the picture.
    auto done = [weak, file, then](bool replied, const Json& reply) {
        // The file is deleted before the view is looked up, so it goes even when the card has been
        // closed.
        BBSDiskOperateUtil::deleteTargetFile(file);
        auto me = weak.lock();
        if (!me) return;
        // Cleared before then runs, so a save started from there does not find the finished upload
        // still held.
        me->upload_ = nullptr;
        me->avatarProgressView->setCompleted(true);
        if (!replied) {
            HUDView::showMessage("网络错误", me);
        } else {
            // The reply's id and address are kept, absent ones included.
            const Json& result = jsonValue(reply, "result");
            me->avatarID = jsonText(result, "id");
            me->avatarURL = jsonText(result, "url");
            if (jsonLong(reply, "code") != BBSReplyCode::success || me->avatarID.empty())
                HUDView::showMessage("请重新选择图片", me);
        }
        // Runs after failures as well, so the callee has to check avatarID for itself.
        if (then) then();
    };
    avatarProgressView->setProgress(0);
    upload_ = network->sendRequest(
        network->requestParamsWithImageFilePath(file),
        [done](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) { done(true, reply); },
        [done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done(false, Json()); },
        [weak](double fraction, int64_t, int64_t) {
            // Progress that arrives after the upload has ended is ignored, so it cannot undo the
            // completed state.
            if (auto me = weak.lock(); me && me->uploading()) me->avatarProgressView->setProgress(fraction);
        });
}

void BBSUserInfoCompletingView::confirm() {
    // A second tap while the profile is being saved is dropped without a message.
    if (saving_) return;
    auto me = self<BBSUserInfoCompletingView>();
    const std::string nickname = nicknameField->text();
    if (uploading()) return HUDView::showMessage("头像上传中", me);
    if (nickname.empty()) return HUDView::showMessage("请填写昵称", me);
    if (TextUTF16::length(nickname) > kNicknameLimit) return HUDView::showMessage("昵称过长", me);
    if (!hasAvatar && !picked()) return HUDView::showMessage("请上传头像", me);
    if (picked() && avatarID.empty()) {
        // The first upload failed: once more, and the profile is saved only with an id.
        Weak<BBSUserInfoCompletingView> weak = me;
        // The nickname is captured as checked above, so edits made during the retry do not reach
        // the save. If the retry fails too, the card stays open and can be confirmed again.
        uploadAvatar(pickedImage_, [weak, nickname] {
            auto again = weak.lock();
            if (again && !again->avatarID.empty()) again->save(nickname);
        });
        return;
    }
    save(nickname);
}

void BBSUserInfoCompletingView::save(const std::string& nickname) {
    nicknameField->resignFirstResponder();
    // Set before the request and cleared first thing in its reply, so a refused save can be tried
    // again.
    saving_ = true;
    // Without a new avatar the old address goes along, so the saved profile keeps it.
    const std::string url = avatarID.empty() && user ? user->avatarURLString : avatarURL;
    Weak<BBSUserInfoCompletingView> weak = self<BBSUserInfoCompletingView>();
    BBSFramework::sharedInstance()->bbsUpdateUserNickname(
        nickname, avatarID, url, [weak](const Ref<BBSUser>& updated, bool success, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            me->saving_ = false;
            // The message is shown on success as well as on failure, if there is one.
            if (message && !message->empty()) HUDView::showMessage(*message, me);
            // After a failure the card stays with its input, and the callback is kept for the next
            // attempt.
            if (!success) return;
            // Removed first: the callback may send the post again at once.
            auto callback = std::move(me->callback);
            me->removeFromSuperview();
            // Without an updated user in the reply, the one the card was opened with is passed on.
            // The locked reference keeps the view alive until this call is over, although it has
            // left its superview.
            if (callback) callback(updated ? updated : me->user, true, std::nullopt);
        });
}
