#pragma once
// The strip above a composer's keyboard: a photo button (type 0) with a red count badge, and a
// placeholder text view for the composers' bodies.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/editing/UITextView.h"

class BBSComposeToolbar;

class BBSComposeToolbarDelegate {
public:
    virtual ~BBSComposeToolbarDelegate() = default;
    virtual void composeToolbar_didClickButton(const Ref<BBSComposeToolbar>&, int /*buttonType*/) {}
};

class BBSComposeToolbar : public UIView {
public:
    using UIView::UIView;
    static constexpr int kPhotoButton = 0;
    void didInit() override;

    Weak<BBSComposeToolbarDelegate> delegate;
    Ref<UIButton> numBtn;

    Ref<UIButton> setupBtn(const std::string& imageName, int buttonType);
    void updateConstraints() override;
    void btnClick(const Ref<UIButton>& button);
    void touchesBegan(const UITouchSet&, const Ref<UIEvent>&) override {}
};

class BBSPostTopicTextView : public UITextView {
public:
    using UITextView::UITextView;
    static constexpr long kPlaceholderTag = 999;
    void didInit() override;
    ~BBSPostTopicTextView() override;

    std::string placeholder;
    Ref<UIColor> placeholderColor;

    void setText(const std::string& text) override;
    // Any text view's change: the placeholder shows while the text is empty.
    void textChanged(const NSNotification& notification);
    void refreshPlaceholder();
    void drawRect(CGRect rect) override;
    Ref<UILabel> placeHolderLabel() const { return placeHolderLabel_; }

private:
    Ref<UILabel> placeHolderLabel_;
};
