#include "platform/uikit/scrolling/UITableViewCell.h"

#include <algorithm>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

namespace {
constexpr CGFloat kMargin = 15;
constexpr CGFloat kImageGap = 15;
}  // namespace

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRectMake(0, 0, 320, 44)), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {}

UITableViewCell::UITableViewCell(CGRect frame) : UIView(frame), style_(UITableViewCellStyleDefault) {}

void UITableViewCell::didInit() {
    UIView::didInit();
    contentView_ = make<UIView>(bounds());
    contentView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(contentView_);
}

Ref<UILabel> UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = make<UILabel>();
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

Ref<UILabel> UITableViewCell::detailTextLabel() {
    if (style_ == UITableViewCellStyleDefault) return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = make<UILabel>();
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

Ref<UIImageView> UITableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = make<UIImageView>();
        contentView_->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_;
}

void UITableViewCell::setAccessoryView(const Ref<UIView>& view) {
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = view;
    if (view) addSubview(view);
    setNeedsLayout();
}

void UITableViewCell::setBackgroundView(const Ref<UIView>& view) { backgrounds_.setBackground(*this, view); }

void UITableViewCell::setSelectedBackgroundView(const Ref<UIView>& view) {
    backgrounds_.setSelected(*this, view, selected_ || highlighted_);
}

void UITableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
    if (selectionStyle != UITableViewCellSelectionStyleNone) backgrounds_.show(selected_ || highlighted_);
}

void UITableViewCell::setHighlighted(bool highlighted, bool animated) {
    (void)animated;
    highlighted_ = highlighted;
    if (selectionStyle != UITableViewCellSelectionStyleNone) backgrounds_.show(selected_ || highlighted_);
}

void UITableViewCell::setEditing(bool editing, bool animated) {
    (void)animated;
    editing_ = editing;
    setNeedsLayout();
}

void UITableViewCell::prepareForReuse() {
    // The platform resets the states; the content stays for the data source to refill.
    selected_ = false;
    highlighted_ = false;
    editing_ = false;
    showingDeleteConfirmation_ = false;
    backgrounds_.show(false);
}

void UITableViewCell::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    CGFloat accessory = accessoryView_ ? accessoryView_->frame().size.width + kMargin
                        : accessoryType != UITableViewCellAccessoryNone ? kAccessoryWidth
                                                                        : 0;
    contentView_->setFrame(CGRectMake(0, 0, std::max<CGFloat>(0, b.size.width - accessory), b.size.height));
    if (accessoryView_) {
        CGSize s = accessoryView_->frame().size;
        accessoryView_->setFrame(CGRectMake(b.size.width - kMargin - s.width, (b.size.height - s.height) / 2, s.width, s.height));
    }
    backgrounds_.layout(b);

    CGRect content = contentView_->bounds();
    CGFloat x = kMargin;
    if (imageView_) {
        CGSize s = imageView_->sizeThatFits(content.size);
        s.height = std::min(s.height, content.size.height);
        imageView_->setFrame(CGRectMake(kMargin, (content.size.height - s.height) / 2, s.width, s.height));
        if (s.width > 0) x = kMargin + s.width + kImageGap;
    }
    CGFloat right = content.size.width - kMargin;
    auto fit = [](const Ref<UILabel>& label) { return label ? label->sizeThatFits(CGSizeMake(0, 0)) : CGSizeZero; };
    CGSize text = fit(textLabel_), detail = fit(detailTextLabel_);
    switch (style_) {
    case UITableViewCellStyleDefault:
        if (textLabel_) textLabel_->setFrame(CGRectMake(x, 0, std::max<CGFloat>(0, right - x), content.size.height));
        break;
    case UITableViewCellStyleValue1:
        if (detailTextLabel_)
            detailTextLabel_->setFrame(CGRectMake(right - detail.width, (content.size.height - detail.height) / 2,
                                                  detail.width, detail.height));
        if (textLabel_)
            textLabel_->setFrame(CGRectMake(x, (content.size.height - text.height) / 2,
                                            std::min(text.width, std::max<CGFloat>(0, right - detail.width - x)), text.height));
        break;
    case UITableViewCellStyleValue2: {
        CGFloat labelWidth = 67;
        if (textLabel_) textLabel_->setFrame(CGRectMake(x, (content.size.height - text.height) / 2, labelWidth, text.height));
        CGFloat dx = x + labelWidth + 6;
        if (detailTextLabel_)
            detailTextLabel_->setFrame(CGRectMake(dx, (content.size.height - detail.height) / 2,
                                                  std::max<CGFloat>(0, right - dx), detail.height));
        break;
    }
    case UITableViewCellStyleSubtitle: {
        CGFloat total = text.height + detail.height;
        CGFloat y = (content.size.height - total) / 2;
        if (textLabel_) textLabel_->setFrame(CGRectMake(x, y, std::max<CGFloat>(0, right - x), text.height));
        if (detailTextLabel_)
            detailTextLabel_->setFrame(CGRectMake(x, y + text.height, std::max<CGFloat>(0, right - x), detail.height));
        break;
    }
    }
}

// --- header and footer views

UITableViewHeaderFooterView::UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier)) {}

void UITableViewHeaderFooterView::didInit() {
    UIView::didInit();
    contentView_ = make<UIView>(bounds());
    contentView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(contentView_);
}

Ref<UILabel> UITableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = make<UILabel>();
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

Ref<UILabel> UITableViewHeaderFooterView::detailTextLabel() {
    if (!detailTextLabel_) {
        detailTextLabel_ = make<UILabel>();
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

void UITableViewHeaderFooterView::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    contentView_->setFrame(b);
    if (backgroundView) backgroundView->setFrame(b);
    if (textLabel_) textLabel_->setFrame(CGRectMake(kMargin, 0, std::max<CGFloat>(0, b.size.width - 2 * kMargin), b.size.height));
}
