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
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr CGFloat kCompletingCardWidth = 280, kCompletingCardHeight = 250, kCompletingAvatarSide = 64;
constexpr const char* kCompletingPlaceholder = "ic_my_defaultavatar_n.png";

// The screen whose view holds the overlay: the picker is presented from it.
Ref<UIViewController> owningController(const Ref<UIView>& view) {
    for (Ref<UIResponder> r = view; r; r = r->nextResponder())
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(r)) return controller;
    return nullptr;
}
}  // namespace

Ref<BBSUserInfoCompletingView> BBSUserInfoCompletingView::completingViewWithUser(const Ref<BBSUser>& user,
                                                                                 const Ref<UIView>& superview,
                                                                                 Callback callback) {
    if (!superview) return nullptr;
    auto overlay = make<BBSUserInfoCompletingView>(superview->bounds());
    overlay->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    overlay->callback = std::move(callback);
    overlay->fillWithUser(user);
    superview->addSubview(overlay);
    return overlay;
}

BBSUserInfoCompletingView::~BBSUserInfoCompletingView() {
    if (upload_) upload_->cancel();
    if (folderTag_ != 0) BBSDiskOperateUtil::deleteTargetFile(BBSDiskOperateUtil::directoryPath(folderName()));
}

void BBSUserInfoCompletingView::didInit() {
    UIView::didInit();
    auto me = self<BBSUserInfoCompletingView>();
    backgroundView = make<UIView>(bounds());
    backgroundView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    backgroundView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &BBSUserInfoCompletingView::backgroundTap));
    addSubview(backgroundView);

    cardView = make<UIView>();
    cardView->setBackgroundColor(UIColor::whiteColor());
    cardView->layer()->cornerRadius = 6;
    cardView->setClipsToBounds(true);
    addSubview(cardView);

    auto title = make<UILabel>(CGRect{0, 16, kCompletingCardWidth, 20});
    title->setText("完善资料才能进行操作呦！");
    title->setFont(UIFont::systemFontOfSize(14));
    title->textColor = UIColor_VXCommon::bbs_grey_400();
    title->textAlignment = NSTextAlignmentCenter;
    cardView->addSubview(title);

    const CGFloat avatarX = (kCompletingCardWidth - kCompletingAvatarSide) / 2;
    avatarView = make<AsynImageView>(CGRect{avatarX, 50, kCompletingAvatarSide, kCompletingAvatarSide});
    avatarView->layer()->cornerRadius = kCompletingAvatarSide / 2;
    avatarView->setClipsToBounds(true);
    avatarView->contentMode = UIViewContentModeScaleAspectFill;
    cardView->addSubview(avatarView);
    avatarButton = make<BBSImageButton>();
    avatarButton->setFrame(avatarView->frame());
    avatarButton->accessibilityIdentifier = "forum.completing.avatar";
    avatarButton->addTarget(me, &BBSUserInfoCompletingView::chooseAvatar, UIControlEventTouchUpInside);
    cardView->addSubview(avatarButton);
    auto hint = make<UILabel>(CGRect{0, 118, kCompletingCardWidth, 16});
    hint->setText("点击设置头像");
    hint->setFont(UIFont::systemFontOfSize(12));
    hint->textColor = UIColor_VXCommon::bbs_grey_400();
    hint->textAlignment = NSTextAlignmentCenter;
    cardView->addSubview(hint);

    nicknameField = make<UITextField>(CGRect{20, 144, kCompletingCardWidth - 40, 36});
    nicknameField->placeholder = "请填写你喜欢的名字";
    nicknameField->font = UIFont::systemFontOfSize(15);
    nicknameField->borderStyle = UITextBorderStyleRoundedRect;
    nicknameField->accessibilityIdentifier = "forum.completing.nickname";
    nicknameField->addTarget(me, &BBSUserInfoCompletingView::nicknameDidChange, UIControlEventEditingChanged);
    cardView->addSubview(nicknameField);

    confirmButton = UIButton::buttonWithType(UIButtonTypeCustom);
    confirmButton->setFrame({20, 196, kCompletingCardWidth - 40, 38});
    confirmButton->setTitle("完成", UIControlStateNormal);
    confirmButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    confirmButton->setBackgroundColor(UIColor_VXCommon::bbs_orange());
    confirmButton->layer()->cornerRadius = 4;
    confirmButton->addTarget(me, &BBSUserInfoCompletingView::confirm, UIControlEventTouchUpInside);
    cardView->addSubview(confirmButton);
    layoutCard();
}

void BBSUserInfoCompletingView::layoutCard() {
    const CGRect b = bounds();
    cardView->setFrame({(b.size.width - kCompletingCardWidth) / 2, (b.size.height - kCompletingCardHeight) / 2 - 40,
                        kCompletingCardWidth, kCompletingCardHeight});
}

void BBSUserInfoCompletingView::fillWithUser(const Ref<BBSUser>& shown) {
    user = shown;
    nicknameField->setText(user ? user->nickname : std::string());
    hasAvatar = user && !user->avatarURLString.empty();
    auto placeholder = UIImage::imageNamed(kCompletingPlaceholder);
    if (user && !user->avatarURLString.empty())
        avatarView->setImageWithURL(NSURL::URLWithString(user->avatarURLString), placeholder);
    else
        avatarView->setImage(placeholder);
    updateCompleteButtonState();
}

void BBSUserInfoCompletingView::updateCompleteButtonState() {
    const bool on = !nicknameField->text().empty() && (hasAvatar || picked());
    confirmButton->setEnabled(on);
    confirmButton->setAlpha(on ? 1 : 0.5);
}

void BBSUserInfoCompletingView::nicknameDidChange() {
    const std::string text = nicknameField->text();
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
    if (nicknameField->isEditing()) {
        nicknameField->resignFirstResponder();
        return;
    }
    removeFromSuperview();
}

void BBSUserInfoCompletingView::chooseAvatar() {
    auto controller = owningController(self<BBSUserInfoCompletingView>());
    if (!controller) return;
    if (uploading()) return HUDView::showMessage("头像上传中", self<BBSUserInfoCompletingView>());
    nicknameField->resignFirstResponder();
    auto picker = make<UIImagePickerController>();
    picker->sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<BBSUserInfoCompletingView>());
    controller->presentViewController(picker, true);
}

void BBSUserInfoCompletingView::imagePickerController_didFinishPickingMediaWithInfo(
    const Ref<UIImagePickerController>& picker, const UIImagePickerMediaInfo& info) {
    if (auto presenter = picker->presentingViewController()) presenter->dismissViewControllerAnimated(true);
    if (info.originalImage) uploadAvatar(info.originalImage);
}

void BBSUserInfoCompletingView::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    if (auto presenter = picker->presentingViewController()) presenter->dismissViewControllerAnimated(true);
}

std::string BBSUserInfoCompletingView::folderName() const { return "BBSUserAvatar" + std::to_string(folderTag_); }

void BBSUserInfoCompletingView::uploadAvatar(const Ref<UIImage>& image, std::function<void()> then) {
    if (!image || uploading()) return;
    if (folderTag_ == 0) {
        do folderTag_ = static_cast<unsigned long>(random());
        while (folderTag_ == 0);
    }
    std::vector<std::string> paths;
    if (!BBSDiskOperateUtil::saveImageToTempDirectory(UIImageJPEGRepresentation(image, 1.0), folderName(), paths)) {
        HUDView::showMessage("请重新选择图片", self<BBSUserInfoCompletingView>());
        return;
    }
    pickedImage_ = image;
    avatarView->setImage(image);
    updateCompleteButtonState();
    const std::string file = paths.front();
    auto network = BBSNetwork::sharedInstance();
    Weak<BBSUserInfoCompletingView> weak = self<BBSUserInfoCompletingView>();
    auto done = [weak, file, then](bool replied, const Json& reply) {
        BBSDiskOperateUtil::deleteTargetFile(file);
        auto me = weak.lock();
        if (!me) return;
        me->upload_ = nullptr;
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
        if (then) then();
    };
    upload_ = network->sendRequest(
        network->requestParamsWithImageFilePath(file),
        [done](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            done(true, reply);
        },
        [done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done(false, Json()); });
}

void BBSUserInfoCompletingView::confirm() {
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
    saving_ = true;
    // Without a new avatar the old address goes along, so the saved profile keeps it.
    const std::string url = avatarID.empty() && user ? user->avatarURLString : avatarURL;
    Weak<BBSUserInfoCompletingView> weak = self<BBSUserInfoCompletingView>();
    BBSFramework::sharedInstance()->bbsUpdateUserNickname(
        nickname, avatarID, url,
        [weak](const Ref<BBSUser>& updated, bool success, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            me->saving_ = false;
            if (message && !message->empty()) HUDView::showMessage(*message, me);
            if (!success) return;
            // Removed first: the callback may send the post again at once.
            auto callback = std::move(me->callback);
            me->removeFromSuperview();
            if (callback) callback(updated ? updated : me->user, true, std::nullopt);
        });
}
