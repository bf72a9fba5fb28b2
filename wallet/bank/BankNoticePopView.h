#pragma once
// The bank-card screens' notice: a centred white pop-up with a text and either one closing
// button (the notice form) or "取消" / "确定" (the confirm form, "确定" telling the delegate).

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/popups/CustomPopView.h"

class BankNoticePopView;

class BankNoticePopViewDelegate {
public:
    virtual ~BankNoticePopViewDelegate() = default;
    virtual void sureButtonAction(const Ref<BankNoticePopView>& popView) { (void)popView; }
};

class BankNoticePopView : public CustomPopView {
public:
    // The notice form: the text and one button with the title.
    BankNoticePopView(std::string text, std::string buttonTitle);
    // The confirm form: the text, "取消" and "确定".
    BankNoticePopView(std::string text, Ref<BankNoticePopViewDelegate> delegate);

    // Kept while the pop-up lives.
    Ref<BankNoticePopViewDelegate> delegate;
    Ref<UILabel> textLabel;
    Ref<UIButton> closeButton;  // the notice form's button, or "取消"
    Ref<UIButton> sureButton;   // "确定" of the confirm form

    // 1, or the screen width over 320 on the larger screens.
    static CGFloat scale();

    void dismissView(const Ref<UIButton>& sender);
    void sureView(const Ref<UIButton>& sender);
    void didInit() override;

private:
    Ref<UIButton> bandButton(const std::string& title, CGRect frame, bool orange);
    std::string text_;
    std::string buttonTitle_;
};
