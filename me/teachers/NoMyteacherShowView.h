#pragma once
// What the my-teachers page shows a student without teachers: a card with the mascot, "寻找适合
// 自己的老师为您安排课程", "搜索老师" and "快速帮你找老师" (handed to the delegate), and the service
// number, which the card dials itself.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class NoMyteacherShowView;
class UIWebView;

class NoMyteacherDelegate {
public:
    virtual ~NoMyteacherDelegate() = default;
    virtual void pushToSearchTeacherVC(const Ref<NoMyteacherShowView>& view) = 0;
    virtual void pushToFindTeacherVC(const Ref<NoMyteacherShowView>& view) = 0;
};

class NoMyteacherShowView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    Weak<NoMyteacherDelegate> noTeacherDelegate;
    Ref<UIView> cardView;
    Ref<UIImageView> catImageView;
    Ref<UILabel> declineLabel;
    Ref<UIButton> searchTeachButton, findTeacherButton, phoneButton;
    Ref<UIWebView> phoneCallWebView;

    void pushToSearch();
    void pushToFind();
    void phoneAction();
};
