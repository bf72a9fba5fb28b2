/*
 * Shows a short text inside a thin rounded border drawn by the view's own layer, and turns a tap
 * into a notification. didInit sets the default colours and font and builds the label with the
 * button over it. The style setters only store their values, and layoutSubviews copies those it
 * draws to the layer and the label, so a new style shows after the next layout pass.
 */
#include "ui/widgets/labels/STagView.h"

#include <cmath>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"

STagView::STagView(CGRect frame) : UIView(frame) {}

void STagView::didInit() {
    UIView::didInit();
    innerTagColor_ = UIColor::colorWithWhite(1, 0.3);
    tagColor_ = UIColor::redColor();
    textColor_ = UIColor::whiteColor();
    textFont_ = UIFont::systemFontOfSize(14);
    opaque = false;
    setBackgroundColor(UIColor::clearColor());

    labelText = make<UILabel>(CGRectZero);
    labelText->setBackgroundColor(UIColor::clearColor());
    labelText->textAlignment = NSTextAlignmentCenter;
    addSubview(labelText);
    button = UIButton::buttonWithType(UIButtonTypeCustom);
    addSubview(button);
    button->addTarget(self<STagView>(), &STagView::actionButton, UIControlEventTouchUpInside, "actionButton:");
}

void STagView::setupWithText(const std::string& text) { labelText->setText(text); }

std::string STagView::tagText() const { return labelText->text(); }

void STagView::setInnerTagColor(const Ref<UIColor>& color) {
    innerTagColor_ = color;
    setNeedsLayout();
}

void STagView::setTagColor(const Ref<UIColor>& color) {
    tagColor_ = color;
    setNeedsLayout();
}

void STagView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat r = radius_, l = tagLength_, w = bounds().size.width, h = bounds().size.height;
    layer()->borderColor = tagColor_;
    layer()->borderWidth = 0.5;
    layer()->cornerRadius = r;
    // The radius insets the label from the border and truncation keeps whole points: radius 4 and
    // tag length 0 in 80 by 24 bounds give {6, 2, 70, 20}. The button takes the same frame, so the
    // border area outside it does not react.
    CGRect label{std::trunc(l + 1.5 * r), std::trunc(0.5 * r), std::trunc(w - 2.5 * r), std::trunc(h - r)};
    labelText->setFrame(label);
    button->setFrame(label);
    labelText->textColor = textColor_;
    labelText->setFont(textFont_);
}

void STagView::actionButton(const Ref<UIButton>&) {
    // The user info's "superview" entry is an object: it travels as the user object.
    NSNotificationCenter::defaultCenter()->postNotificationName(kAMTagViewNotification, self<NSObject>(), Json::object(),
                                                                superview());
}
