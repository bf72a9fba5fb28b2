/*
 * Builds a row of image buttons with a count badge on the photo button, and a text view that draws
 * its own placeholder. A button's tag carries its type from setupBtn to layout and to btnClick,
 * which passes it to the weakly held delegate. The text view creates its placeholder label on the
 * first draw; after that, text changes, typed or set in code, fade it in or out.
 */
#include "forum/post/BBSComposeToolbar.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSNotificationCenter.h"

void BBSComposeToolbar::didInit() {
    UIView::didInit();
    setupBtn("ic_bbs_Posted_Image.png", kPhotoButton);
    updateConstraints();
}

Ref<UIButton> BBSComposeToolbar::setupBtn(const std::string& imageName, int buttonType) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(imageName), UIControlStateNormal);
    button->addTarget(self<BBSComposeToolbar>(), &BBSComposeToolbar::btnClick, UIControlEventTouchUpInside);
    button->tag = buttonType;
    addSubview(button);
    if (buttonType == kPhotoButton) {
        // The badge is created just for the photo type and starts hidden. As a child of the button
        // it is not among the toolbar's own subviews, so the layout loop does not give it a slot.
        button->accessibilityIdentifier = "forum.compose.photo";
        numBtn = UIButton::buttonWithType(UIButtonTypeCustom);
        numBtn->setBackgroundColor(UIColor_VXCommon::bbs_red());
        if (auto label = numBtn->titleLabel()) label->setFont(UIFont::systemFontOfSize(10));
        numBtn->setHidden(true);
        button->addSubview(numBtn);
    }
    return button;
}

void BBSComposeToolbar::updateConstraints() {
    CGFloat index = 0;
    for (const auto& view : subviews()) {
        auto button = std::dynamic_pointer_cast<UIButton>(view);
        if (!button) continue;
        // The index advances for buttons alone, so other subviews leave no gap: the first button
        // is at x 25, the second at 70.
        button->setFrame({25 + 45 * index, 0, 20, 20});
        if (button->tag == kPhotoButton && numBtn) {
            // x is 13.5 and the side 13, so the badge's centre lands at (20, 0), the button's top
            // right corner.
            numBtn->setFrame({20 + 6.5 - 13, -6.5, 13, 13});
            numBtn->layer()->cornerRadius = 6.5;
            numBtn->layer()->masksToBounds = true;
        }
        index += 1;
    }
    UIView::updateConstraints();
}

void BBSComposeToolbar::btnClick(const Ref<UIButton>& button) {
    if (auto listener = delegate.lock(); listener && button)
        listener->composeToolbar_didClickButton(self<BBSComposeToolbar>(), static_cast<int>(button->tag));
}

void BBSPostTopicTextView::didInit() {
    UITextView::didInit();
    placeholderColor = UIColor::lightGrayColor();
    NSNotificationCenter::defaultCenter()->addObserver(self<BBSPostTopicTextView>(), &BBSPostTopicTextView::textChanged,
                                                       UITextViewTextDidChangeNotification);
}

BBSPostTopicTextView::~BBSPostTopicTextView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BBSPostTopicTextView::setText(const std::string& text) {
    UITextView::setText(text);
    refreshPlaceholder();
}

void BBSPostTopicTextView::textChanged(const NSNotification&) { refreshPlaceholder(); }

void BBSPostTopicTextView::refreshPlaceholder() {
    if (placeholder.empty()) return;
    auto label = viewWithTag(kPlaceholderTag);
    // No label exists before the first drawRect with a placeholder; that draw sets the right alpha
    // itself.
    if (!label) return;
    bool empty = text().empty();
    UIView::animateWithDuration(0.25, [label, empty] { label->setAlpha(empty ? 1 : 0); });
}

void BBSPostTopicTextView::drawRect(CGRect rect) {
    if (!placeholder.empty()) {
        if (!placeHolderLabel_) {
            placeHolderLabel_ = make<UILabel>(CGRect{8, 8, bounds().size.width, 10});
            placeHolderLabel_->lineBreakMode = NSLineBreakByWordWrapping;
            placeHolderLabel_->setNumberOfLines(0);
            // Font and colour are read once, at creation, so set them before the first draw; the
            // placeholder string is reapplied on each draw.
            placeHolderLabel_->setFont(font());
            placeHolderLabel_->setBackgroundColor(UIColor::clearColor());
            placeHolderLabel_->textColor = placeholderColor;
            placeHolderLabel_->setAlpha(0);
            placeHolderLabel_->tag = kPlaceholderTag;
            addSubview(placeHolderLabel_);
        }
        placeHolderLabel_->setText(placeholder);
        placeHolderLabel_->sizeToFit();
        sendSubviewToBack(placeHolderLabel_);
        if (text().empty()) placeHolderLabel_->setAlpha(1);
    }
    UITextView::drawRect(rect);
}
