#pragma once
// The overlay that asks a forum user for a nickname and an avatar before the forum lets them
// post: it covers the whole of a view, starts from the user's nickname and avatar, uploads a
// newly picked avatar at once, and hands both to the facade's profile update. After a saved
// update it calls back (user, YES, nil) and goes; a tap outside the card while no text is being
// edited closes it without calling back.

#include <functional>
#include <string>

#include "forum/core/BBSUniqueDelegate.h"
#include "forum/core/BBSNetwork.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/editing/UITextField.h"
#include "forum/ui/BBSImageProgressView.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "ui/widgets/AsynImageView.h"

class BBSUserInfoCompletingView : public UIView, public UIImagePickerControllerDelegate, public UITextFieldDelegate {
public:
    using Callback = BBSUserDelegate::UserCallback;
    static Ref<BBSUserInfoCompletingView> completingViewWithUser(const Ref<BBSUser>& user, const Ref<UIView>& superview,
                                                                 Callback callback);

    explicit BBSUserInfoCompletingView(CGRect frame) : UIView(frame) {}
    ~BBSUserInfoCompletingView() override;
    void didInit() override;

    Ref<BBSUser> user;
    Callback callback;
    Ref<UIView> backgroundView;
    // The card and what it holds, top to bottom.
    Ref<UIView> contentView;
    Ref<UILabel> titleLabel;
    Ref<AsynImageView> avatarView;
    Ref<UIButton> avatarButton;
    Ref<BBSImageProgressView> avatarProgressView;
    Ref<UIButton> cameraButton;
    Ref<UIImageView> nicknameContainerView;
    Ref<UILabel> nicknameLabel;
    Ref<UITextField> nicknameField;
    Ref<UIView> separatorLine;
    Ref<UIButton> completeButton;
    // The card's offset from the middle, moved with the keyboard.
    double centerYOffset = 0;
    // The avatar uploaded here, when the user picked one.
    std::string avatarID;
    std::string avatarURL;
    // The user had an avatar when the overlay opened; a picture was picked here since.
    bool hasAvatar = false;
    bool picked() const { return pickedImage_ != nullptr; }
    static constexpr unsigned long kNicknameLimit = 8;
    bool uploading() const { return upload_ != nullptr; }

    void layoutSubviews() override;
    void fillWithUser(const Ref<BBSUser>& user);
    void keyboardWillChangeFrameWithNotification(const NSNotification& notification);
    void backgroundTap();
    void chooseAvatar();
    void confirm();
    // "完成" is on with a nickname and an avatar, old or picked.
    void updateCompleteButtonState();
    // Past 8 UTF-16 units the text is cut, once no composition is running.
    void nicknameDidChange();
    // A picked picture: written as a JPEG file and uploaded at once.
    void uploadAvatar(const Ref<UIImage>& image, std::function<void()> then = nullptr);

    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;
    // The return key presses "完成" and types nothing.
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;

    // The folder under the temporary directory that holds a picked avatar until it is sent.
    std::string folderName() const;

private:
    Ref<VXCNNetRequestOperation> upload_;
    bool saving_ = false;
    Ref<UIImage> pickedImage_;
    void save(const std::string& nickname);
    unsigned long folderTag_ = 0;
};
