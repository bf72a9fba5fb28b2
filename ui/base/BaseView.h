#pragma once
// The base of composite views: a centred empty-state label, shown with a text and hidden
// again. The label keeps the size the view had when it was made.
#include <string>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

class BaseView : public UIView {
public:
    using UIView::UIView;

    void showNullLabel(const std::string& text);
    void dissmissLabel();
    // For subclasses; BaseView does not call it.
    virtual void setUpView() {}
    const Ref<UILabel>& nullLabel() const { return nullLabel_; }

    void didInit() override;

private:
    Ref<UILabel> nullLabel_;
};
