#pragma once
// The orange profile header of the personal tab: a login prompt ("立即登录"), a visitor prompt
// ("游客身份\n立即登录") or the student's avatar, name and "手机:%@", and the message button. Taps
// go up the responder chain as named events with an empty dictionary.

#include "app/Base/Model/UserModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"
#include "ui/widgets/AsynImageView.h"

class VXChatButton;

inline constexpr const char* kMyprofileHeadViewTap = "MyprofileHeadViewTap";
inline constexpr const char* kMyprofileClassViewLoginTap = "MyprofileClassViewLoginTap";
inline constexpr const char* kMyprofileClassViewTurnToMyHome = "MyprofileClassViewTurnToMyHome";
inline constexpr const char* kMyprofileClassTurnToMessageView = "MyprofileClassTurnToMessageView";

class NewMyprofileHeadView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;

    // The header's height: 130, scaled by width / 320 on the large phones.
    static CGFloat headerHeight();
    // The avatar address with the picture service's suffix for a 60-pt square; none for none.
    static Ref<NSURL> avatarURL(const std::optional<std::string>& url);

    const Ref<UserModel>& userInfo() const { return userInfo_; }
    // Nil is ignored; otherwise fills the texts.
    void setUserInfo(const Ref<UserModel>& user);
    void setVisitorMode();

    Ref<AsynImageView> avatarImageView;
    Ref<UILabel> nameLabel, idLabel, loginLabel;
    Ref<UIButton> backButton;
    Ref<VXChatButton> messageButton;

    void tapView();
    void turnToMyHome();
    void turnToMessage();
    void loginAction();

private:
    void setupSubviews();
    void loadViewData();
    void send(const char* event);
    Ref<UserModel> userInfo_;
};
