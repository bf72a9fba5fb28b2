/*
 * Builds the empty-state label, hidden, in didInit, which must run before either label call
 * because both dereference it. Hiding keeps the last text, and subviews added later lie above the
 * label.
 */
#include "ui/base/BaseView.h"

#include "platform/uikit/text/UIFont.h"

void BaseView::didInit() {
    UIView::didInit();
    nullLabel_ = make<UILabel>(bounds());
    nullLabel_->textColor = UIColor::colorWithRed(0.4, 0.4, 0.4, 1);
    nullLabel_->textAlignment = NSTextAlignmentCenter;
    nullLabel_->setBackgroundColor(UIColor::clearColor());
    nullLabel_->setFont(UIFont::systemFontOfSize(16));
    nullLabel_->setHidden(true);
    addSubview(nullLabel_);
}

void BaseView::showNullLabel(const std::string& text) {
    nullLabel_->setHidden(false);
    nullLabel_->setText(text);
}

void BaseView::dissmissLabel() { nullLabel_->setHidden(true); }
