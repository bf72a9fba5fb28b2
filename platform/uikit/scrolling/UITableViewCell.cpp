/*
 * Builds table rows and section header/footer views and positions what they show. Label and image
 * accessors create their views on first use inside the content view and ask for a layout, so a row
 * holds only what was asked for. The layout pass first takes the index strip and the accessory off
 * the width, then places image and labels in what remains, according to the style. Accessory
 * changes work lazily: the type is a plain field, and the layout compares it with the type last
 * built before replacing the view. Selection and highlight share one background state, shown while
 * either is on.
 */
#include "platform/uikit/scrolling/UITableViewCell.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/detail/RGBColor.h"
#include "platform/uikit/drawing/CAShapeLayer.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

namespace {
// Used for the left inset of the content, the right inset of the labels and the accessory's
// distance from the right edge, so changing it moves all three.
constexpr CGFloat kMargin = 15;
constexpr CGFloat kImageGap = 15;

// The built-in accessories as the system draws them: a grey chevron, a checkmark and the circled
// "i" of the detail button in the tint, with their sizes and the gap left before the content.
struct AccessoryLook {
    CGSize chevron{8, 13}, checkmark{14, 11}, detail{22, 22};
    CGFloat contentGap = 10, detailToChevron = 12, stroke = 2;
    unsigned chevronRGB = 0xC7C7CC, tintRGB = 0x007AFF;
};
constexpr AccessoryLook kAccessoryLook;

// A view of `size` showing a stroked path (drawn in its bounds).
Ref<UIView> strokedAccessory(CGSize size, const Ref<UIBezierPath>& path, unsigned rgb, CGFloat width) {
    auto view = make<UIView>(CGRectMake(0, 0, size.width, size.height));
    // Touches on the drawing are not taken by it, so they reach the views underneath.
    view->userInteractionEnabled = false;
    auto shape = CAShapeLayer::layer();
    shape->setFrame(view->bounds());
    shape->path = path;
    // A shape layer fills with black by default, which would turn these open paths into solid
    // triangles.
    shape->fillColor = nullptr;
    shape->strokeColor = uikit_detail::colorOfRGB(rgb);
    shape->lineWidth = width;
    shape->lineCap = kCALineCapRound;
    shape->lineJoin = kCALineJoinRound;
    view->layer()->addSublayer(shape);
    return view;
}

// With the 8 by 13 size the points are (1.5, 1), (6.5, 6.5) and (1.5, 12). The insets leave room
// for half of the 2-point stroke, so the round caps stay within the bounds.
Ref<UIView> chevronView() {
    const CGSize s = kAccessoryLook.chevron;
    auto path = UIBezierPath::bezierPath();
    path->moveToPoint({1.5, 1});
    path->addLineToPoint({s.width - 1.5, s.height / 2});
    path->addLineToPoint({1.5, s.height - 1});
    return strokedAccessory(s, path, kAccessoryLook.chevronRGB, kAccessoryLook.stroke);
}

// With the 14 by 11 size the stroke runs from (1, 5.5) down to (5, 10) and up to (13, 1), one
// point inside the edges for half the line width.
Ref<UIView> checkmarkView() {
    const CGSize s = kAccessoryLook.checkmark;
    auto path = UIBezierPath::bezierPath();
    path->moveToPoint({1, s.height / 2});
    path->addLineToPoint({5, s.height - 1});
    path->addLineToPoint({s.width - 1, 1});
    return strokedAccessory(s, path, kAccessoryLook.tintRGB, kAccessoryLook.stroke);
}
}  // namespace

// Gives the width withheld from the content: drawing, right margin and gap. The chevron needs 8 +
// 15 + 10 = 33, which has to agree with kAccessoryWidth in the header; the detail button with
// chevron needs 22 + 12 + 8 + 15 + 10 = 67. A type without a drawing takes 0. layoutAccessory
// subtracts margin and gap again to size its button group, so the terms here must stay in step
// with it.
CGFloat UITableViewCell::accessoryWidthForType(UITableViewCellAccessoryType type) {
    const auto& k = kAccessoryLook;
    switch (type) {
        case UITableViewCellAccessoryDisclosureIndicator: return k.chevron.width + kMargin + k.contentGap;
        case UITableViewCellAccessoryCheckmark: return k.checkmark.width + kMargin + k.contentGap;
        case UITableViewCellAccessoryDetailButton: return k.detail.width + kMargin + k.contentGap;
        case UITableViewCellAccessoryDetailDisclosureButton:
            return k.detail.width + k.detailToChevron + k.chevron.width + kMargin + k.contentGap;
        default: return 0;
    }
}

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRectMake(0, 0, 320, 44)),
      style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)) {}

UITableViewCell::UITableViewCell(CGRect frame) : UIView(frame), style_(UITableViewCellStyleDefault) {}

// The content view has to exist before the label and image accessors or the layout run, since they
// use it without a null check.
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

// Callers must check for null here. Layout reads the fields instead of calling these accessors, so
// laying out a cell never creates a label.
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

// The old view is detached before the new one is attached, and null just clears it. The built-in
// accessory isn't touched here: the requested layout removes it when a view is set and rebuilds it
// from accessoryType after a null.
void UITableViewCell::setAccessoryView(const Ref<UIView>& view) {
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = view;
    if (view) addSubview(view);
    setNeedsLayout();
}

void UITableViewCell::setBackgroundView(const Ref<UIView>& view) { backgrounds_.setBackground(*this, view); }

void UITableViewCell::setSelectedBackgroundView(const Ref<UIView>& view) {
    // Passes the current state along because the view may be set while the row is already selected
    // or highlighted.
    backgrounds_.setSelected(*this, view, selected_ || highlighted_);
}

// The flag is recorded even when the selection style is none; only the background change is
// skipped. Combining both flags keeps the background up when a highlight ends on a row that is
// still selected.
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
    // The fields are written directly, not through the virtual setters, so subclass overrides of
    // setSelected, setHighlighted and setEditing don't run during reuse.
    highlighted_ = false;
    editing_ = false;
    showingDeleteConfirmation_ = false;
    backgrounds_.show(false);
}

// Uses the same rule for the wanted type as layoutAccessory, and the two must stay alike. Since
// that method records the type it built, repeated calls ask for nothing more once the layout has
// run.
void UITableViewCell::setNeedsLayoutIfAccessoryChanged() {
    const auto wanted = accessoryView_ ? UITableViewCellAccessoryNone : accessoryType;
    if (wanted != builtInType_) setNeedsLayout();
}

// Walks up the superviews to the nearest table, as the cell may sit several levels below it. The
// search ends there even if the cell has no index path or the delegate is gone, in which case the
// tap does nothing.
void UITableViewCell::accessoryButtonTapped() {
    auto me = self<UITableViewCell>();
    for (Ref<UIView> v = superview(); v; v = v->superview())
        if (auto table = std::dynamic_pointer_cast<UITableView>(v)) {
            auto path = table->indexPathForCell(me);
            auto d = table->tableDelegate().lock();
            if (path && d) d->tableView_accessoryButtonTappedForRowWithIndexPath(table, *path);
            return;
        }
}

// An accessory view of the cell's own wins over the type; the built-in one is made for the type
// shown and stands, as the system's, 15 points from the right edge, centred in the height.
void UITableViewCell::layoutAccessory(CGRect b) {
    const auto wanted = accessoryView_ ? UITableViewCellAccessoryNone : accessoryType;
    if (wanted != builtInType_) {
        if (builtInAccessory_) builtInAccessory_->removeFromSuperview();
        builtInAccessory_ = nullptr;
        // Recorded before building, so a type that yields no view is not tried again at each
        // layout.
        builtInType_ = wanted;
        const auto& k = kAccessoryLook;
        switch (wanted) {
            case UITableViewCellAccessoryDisclosureIndicator: builtInAccessory_ = chevronView(); break;
            case UITableViewCellAccessoryCheckmark: builtInAccessory_ = checkmarkView(); break;
            case UITableViewCellAccessoryDetailButton:
            case UITableViewCellAccessoryDetailDisclosureButton: {
                // The group is as wide as its drawings alone: 47 - 15 - 10 = 22 for the button, 67
                // - 15 - 10 = 42 with the chevron.
                auto group =
                    make<UIView>(CGRectMake(0, 0, accessoryWidthForType(wanted) - kMargin - k.contentGap, k.detail.height));
                auto info = UIButton::buttonWithType(UIButtonTypeCustom);
                info->setFrame(CGRectMake(0, 0, k.detail.width, k.detail.height));
                // Half the width as radius turns the 22-point square into a circle.
                info->layer()->cornerRadius = k.detail.width / 2;
                info->layer()->borderWidth = 1;
                info->layer()->borderColor = uikit_detail::colorOfRGB(k.tintRGB);
                info->setTitle(std::string("i"), UIControlStateNormal);
                info->setTitleColor(uikit_detail::colorOfRGB(k.tintRGB), UIControlStateNormal);
                info->titleLabel()->setFont(UIFont::boldSystemFontOfSize(15));
                info->addTarget(self<UITableViewCell>(), &UITableViewCell::accessoryButtonTapped, UIControlEventTouchUpInside);
                group->addSubview(info);
                if (wanted == UITableViewCellAccessoryDetailDisclosureButton) {
                    auto chevron = chevronView();
                    // Lands at x = 34, y = 4.5, so its right end meets the group's at 42.
                    chevron->setFrame(CGRectMake(k.detail.width + k.detailToChevron, (k.detail.height - k.chevron.height) / 2,
                                                 k.chevron.width, k.chevron.height));
                    group->addSubview(chevron);
                }
                builtInAccessory_ = group;
                break;
            }
            default: break;
        }
        if (builtInAccessory_) addSubview(builtInAccessory_);
    }
    // At most one of the two is set, because an own accessory view makes the wanted built-in type
    // none. Rounding keeps the top on a whole point: a 13-point chevron in a 44-point row goes to
    // 16, not 15.5.
    for (const auto& view : {accessoryView_, builtInAccessory_}) {
        if (!view) continue;
        CGSize s = view->frame().size;
        view->setFrame(
            CGRectMake(b.size.width - kMargin - s.width, std::round((b.size.height - s.height) / 2), s.width, s.height));
    }
}

void UITableViewCell::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    // An own accessory view reserves its current width plus the margin, without the extra gap the
    // built-in ones get, so its frame must be sized before layout.
    CGFloat accessory = accessoryView_ ? accessoryView_->frame().size.width + kMargin : accessoryWidthForType(accessoryType);
    const CGFloat width = std::max<CGFloat>(0, b.size.width - sectionIndexInset_);
    // A 320-point row with a chevron and no index strip leaves 287 points. The clamps keep the
    // width from going negative in narrow rows.
    contentView_->setFrame(CGRectMake(0, 0, std::max<CGFloat>(0, width - accessory), b.size.height));
    layoutAccessory(CGRectMake(b.origin.x, b.origin.y, width, b.size.height));
    // Backgrounds get the full bounds, so they also extend beneath the accessory and the index
    // strip.
    backgrounds_.layout(b);

    CGRect content = contentView_->bounds();
    CGFloat x = kMargin;
    if (imageView_) {
        CGSize s = imageView_->sizeThatFits(content.size);
        s.height = std::min(s.height, content.size.height);
        imageView_->setFrame(CGRectMake(kMargin, (content.size.height - s.height) / 2, s.width, s.height));
        // A 29-point image moves the text to 15 + 29 + 15 = 59; an image view with no width leaves
        // it at the margin.
        if (s.width > 0) x = kMargin + s.width + kImageGap;
    }
    CGFloat right = content.size.width - kMargin;
    // A missing label measures as zero, which lets the style cases below do their sums without
    // checking for it.
    auto fit = [](const Ref<UILabel>& label) { return label ? label->sizeThatFits(CGSizeMake(0, 0)) : CGSizeZero; };
    CGSize text = fit(textLabel_), detail = fit(detailTextLabel_);
    switch (style_) {
        case UITableViewCellStyleDefault:
            if (textLabel_) textLabel_->setFrame(CGRectMake(x, 0, std::max<CGFloat>(0, right - x), content.size.height));
            break;
        // The detail label keeps its fitted width at the right and the text gets what is left.
        // With right = 272, a 60-point detail starts at 212 and text from x = 15 is limited to 197
        // points.
        case UITableViewCellStyleValue1:
            if (detailTextLabel_)
                detailTextLabel_->setFrame(
                    CGRectMake(right - detail.width, (content.size.height - detail.height) / 2, detail.width, detail.height));
            if (textLabel_)
                textLabel_->setFrame(CGRectMake(x, (content.size.height - text.height) / 2,
                                                std::min(text.width, std::max<CGFloat>(0, right - detail.width - x)),
                                                text.height));
            break;
        // The text has a fixed 67-point column, so details line up across rows: from x = 15 they
        // begin at 88.
        case UITableViewCellStyleValue2: {
            CGFloat labelWidth = 67;
            if (textLabel_) textLabel_->setFrame(CGRectMake(x, (content.size.height - text.height) / 2, labelWidth, text.height));
            CGFloat dx = x + labelWidth + 6;
            if (detailTextLabel_)
                detailTextLabel_->setFrame(
                    CGRectMake(dx, (content.size.height - detail.height) / 2, std::max<CGFloat>(0, right - dx), detail.height));
            break;
        }
        // Both labels are centred as one block. Heights of 20 and 15 in a 44-point row put the
        // text at 4.5 and the detail at 24.5; without a detail label the text is centred alone.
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

// As in the cell, the content view must be in place before a label accessor or the layout uses it.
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

// The background and content views fill the bounds, while the text label keeps the margin on both
// sides: 290 points of 320, and 0 once the view is narrower than 30.
void UITableViewHeaderFooterView::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    contentView_->setFrame(b);
    if (backgroundView) backgroundView->setFrame(b);
    if (textLabel_) textLabel_->setFrame(CGRectMake(kMargin, 0, std::max<CGFloat>(0, b.size.width - 2 * kMargin), b.size.height));
}
