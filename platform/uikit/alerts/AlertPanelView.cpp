/*
 * Builds and lays out the panel of an alert or an action sheet over a dimmed backdrop and reports
 * presses by button index. setContent throws away the old views and builds new ones,
 * setCustomViews may then add the owner's views to an alert, and layoutSubviews places everything
 * by style. buttons_ and buttonViews_ stay parallel, so an index means the same button in layout,
 * in isEnabled and in onPress, wherever the button appears on screen. The owner is asked again
 * which buttons are enabled on layout, on touch and on press.
 */
#include "platform/uikit/detail/AlertPanelView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/detail/RGBColor.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/events/UITouch.h"

namespace {
constexpr CGFloat kAlertSidePadding = 16;
constexpr CGFloat kAlertTextPadding = 20;  // above the title and below the text
constexpr CGFloat kAlertTitleGap = 4;      // between title and message
constexpr CGFloat kAlertFieldGap = 16;     // between the text and the first field
constexpr CGFloat kAlertFieldHeight = 25;
constexpr CGFloat kSheetHeaderPadding = 15;
constexpr CGFloat kSheetHeaderGap = 3;

using uikit_detail::colorOfRGB;
Ref<UIColor> alertTintColor() { return colorOfRGB(0x007aff); }
Ref<UIColor> alertDestructiveColor() { return colorOfRGB(0xff3b30); }
Ref<UIColor> alertDisabledColor() { return colorOfRGB(0x8e8e93, 0.6); }
Ref<UIColor> alertSeparatorColor() { return colorOfRGB(0xdbdbdf); }
Ref<UIColor> sheetHeaderColor() { return colorOfRGB(0x8f8e94); }

CGFloat hairline() {
    CGFloat scale = UIScreen::mainScreen()->scale();
    // One device pixel in points: 0.5 at scale 2.
    return scale > 0 ? 1 / scale : 1;
}
// Points rounded to the device's pixels, so edges stay crisp.
CGFloat onPixels(CGFloat v) {
    CGFloat scale = std::max<CGFloat>(1, UIScreen::mainScreen()->scale());
    // At scale 2, 229.75 becomes 459.5 pixels, rounds to 460 and gives 230.
    return std::round(v * scale) / scale;
}

Ref<UILabel> makeAlertLabel(const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color) {
    auto label = make<UILabel>(CGRectZero);
    label->setText(text);
    label->setFont(font);
    label->textColor = color;
    label->textAlignment = NSTextAlignmentCenter;
    label->setNumberOfLines(0);
    return label;
}

Ref<UIView> makeGroup() {
    auto group = make<UIView>(CGRectZero);
    group->setBackgroundColor(UIColor::whiteColor());
    group->layer()->cornerRadius = AlertPanelView::kCornerRadius;
    // Clipping makes square-cornered rows follow the group's rounded corners.
    group->setClipsToBounds(true);
    return group;
}

CGFloat labelHeight(const Ref<UILabel>& label, CGFloat width) {
    // The 10000 leaves the height practically unbounded; rounding up keeps the last line from
    // being cut by a fraction of a point.
    return label ? std::ceil(label->sizeThatFits({width, 10000}).height) : 0;
}
}  // namespace

void AlertPanelView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithWhite(0, kBackdropAlpha));
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
}

void AlertPanelView::setContent(std::optional<std::string> title, std::optional<std::string> message,
                                std::vector<Ref<UITextField>> fields, std::vector<Button> buttons) {
    // Walks a copy, as removing a view changes the parent's own list.
    for (auto& v : std::vector<Ref<UIView>>(subviews())) v->removeFromSuperview();
    buttonViews_.clear();
    separators_.clear();
    titleLabel_ = messageLabel_ = nullptr;
    contentView_ = backgroundView_ = nullptr;
    cancelGroup_ = nullptr;
    buttons_ = std::move(buttons);
    fields_ = style_ == Style::Alert ? std::move(fields) : std::vector<Ref<UITextField>>{};

    panel_ = makeGroup();
    addSubview(panel_);
    bool sheet = style_ == Style::Sheet;
    if (title && !title->empty())
        titleLabel_ = makeAlertLabel(*title, sheet ? UIFont::boldSystemFontOfSize(13) : UIFont::boldSystemFontOfSize(17),
                                     sheet ? sheetHeaderColor() : UIColor::blackColor());
    if (message && !message->empty())
        messageLabel_ =
            makeAlertLabel(*message, UIFont::systemFontOfSize(13), sheet ? sheetHeaderColor() : UIColor::blackColor());
    if (titleLabel_) panel_->addSubview(titleLabel_);
    if (messageLabel_) panel_->addSubview(messageLabel_);
    for (auto& field : fields_) {
        // Null fields stay in the list and are skipped both here and in layout.
        if (!field) continue;
        if (!field->font) field->font = UIFont::systemFontOfSize(13);
        field->setBackgroundColor(UIColor::whiteColor());
        field->layer()->borderWidth = hairline();
        field->layer()->borderColor = alertSeparatorColor();
        // What the user types may enable a button.
        field->addTarget(self<AlertPanelView>(), &AlertPanelView::fieldChanged, UIControlEventEditingChanged);
        panel_->addSubview(field);
    }
    for (auto& b : buttons_) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setTitle(b.title, UIControlStateNormal);
        // A colour given for the button wins over the one its kind implies.
        button->setTitleColor(b.titleColor                        ? b.titleColor
                              : b.kind == ButtonKind::Destructive ? alertDestructiveColor()
                                                                  : alertTintColor(),
                              UIControlStateNormal);
        button->setTitleColor(alertDisabledColor(), UIControlStateDisabled);
        CGFloat size = sheet ? 20 : 17;
        button->titleLabel()->setFont(b.bold ? UIFont::boldSystemFontOfSize(size) : UIFont::systemFontOfSize(size));
        button->addTarget(self<AlertPanelView>(), &AlertPanelView::buttonTapped, UIControlEventTouchUpInside);
        // Added before the group is chosen, so a cancel button in its own group still keeps its
        // index.
        buttonViews_.push_back(button);
        // The first cancel button of a sheet gets a separate group; any further one joins the
        // ordinary rows.
        if (sheet && b.kind == ButtonKind::Cancel && !cancelGroup_) {
            cancelGroup_ = makeGroup();
            addSubview(cancelGroup_);
            cancelGroup_->addSubview(button);
        } else {
            panel_->addSubview(button);
        }
    }
    setNeedsLayout();
}

void AlertPanelView::setCustomViews(const Ref<UIView>& content, const Ref<UIView>& background) {
    // Needs setContent first, which creates the panel and clears earlier custom views; a sheet
    // ignores the call.
    if (!panel_ || style_ != Style::Alert) return;
    for (const auto& old : {contentView_, backgroundView_})
        if (old) old->removeFromSuperview();
    contentView_ = content;
    backgroundView_ = background;
    if (background) {
        background->userInteractionEnabled = false;
        // Beneath the panel's text, fields and buttons; with interaction off it can't take touches
        // meant for the panel.
        panel_->insertSubview(background, 0);
    }
    if (content) panel_->addSubview(content);
    setNeedsLayout();
}

Ref<UIButton> AlertPanelView::buttonAtIndex(long index) const {
    return index >= 0 && index < static_cast<long>(buttonViews_.size()) ? buttonViews_[index] : nullptr;
}

Ref<UIView> AlertPanelView::addSeparator(const Ref<UIView>& to, CGRect frame) {
    auto line = make<UIView>(frame);
    line->setBackgroundColor(alertSeparatorColor());
    line->userInteractionEnabled = false;
    to->addSubview(line);
    separators_.push_back(line);
    return line;
}

void AlertPanelView::layoutSubviews() {
    UIView::layoutSubviews();
    if (!panel_) return;
    // Separator positions depend on the layout, so the lines are made anew each time; without this
    // removal they would pile up.
    for (auto& s : separators_) s->removeFromSuperview();
    separators_.clear();
    refreshEnabled();
    if (style_ == Style::Alert) layoutAlert();
    else layoutSheet();
}

void AlertPanelView::refreshEnabled() {
    // With no isEnabled callback every button is enabled.
    for (long i = 0; i < static_cast<long>(buttonViews_.size()); ++i) buttonViews_[i]->setEnabled(!isEnabled || isEnabled(i));
}

Ref<UIView> AlertPanelView::hitTest(CGPoint point, const Ref<UIEvent>& event) {
    // A touch may arrive after the owner's answer changed without a new layout, so the buttons are
    // brought up to date before one is hit.
    if (event) refreshEnabled();
    return UIView::hitTest(point, event);
}

// Stacks title and message and returns the y below the last one, or 0 when there is no text, which
// the callers read as no header. The gap goes only between the two: with top 20, gap 4 and heights
// 21 and 32, the title sits at 20, the message at 45, and 77 is returned.
CGFloat AlertPanelView::layoutText(CGFloat top, CGFloat width, CGFloat gap) {
    if (!titleLabel_ && !messageLabel_) return 0;
    CGFloat y = top;
    for (auto& label : {titleLabel_, messageLabel_}) {
        if (!label) continue;
        if (y > top) y += gap;
        CGFloat h = labelHeight(label, width);
        label->setFrame(CGRectMake(kAlertSidePadding, y, width, h));
        y += h;
    }
    return y;
}

void AlertPanelView::layoutAlert() {
    const CGSize custom = contentView_ ? contentView_->frame().size : CGSizeZero;
    // A custom view with a width sets the panel's: 300 points leave 268 inside the side padding.
    const CGFloat width = custom.width > 0 ? custom.width : kAlertWidth, inner = width - 2 * kAlertSidePadding;
    CGFloat y = layoutText(kAlertTextPadding, inner, kAlertTitleGap);
    // The owner's view brings its own margins: nothing is added below it unless fields follow.
    bool padBelow = y > 0;
    if (contentView_) {
        if (y > 0) y += kAlertTitleGap;
        contentView_->setFrame(CGRectMake(0, y, custom.width, custom.height));
        y += custom.height;
        padBelow = false;
    }
    bool anyField = false;
    for (auto& field : fields_) {
        if (!field) continue;
        // The first field keeps a gap to whatever is above it, or the top padding if nothing is;
        // further fields follow without a gap. After text ending at 77, two fields lie at 93 and
        // 118, and the bottom padding brings y to 163.
        if (!anyField) y += y > 0 ? kAlertFieldGap : kAlertTextPadding;
        anyField = true;
        field->setFrame(CGRectMake(kAlertSidePadding, y, inner, kAlertFieldHeight));
        y += kAlertFieldHeight;
        padBelow = true;
    }
    if (padBelow) y += kAlertTextPadding;

    // Of two buttons, the cancel one goes on the left; otherwise one per row, cancel last.
    const long count = static_cast<long>(buttonViews_.size());
    std::vector<long> order;
    for (long i = 0; i < count; ++i)
        if (buttons_[i].kind != ButtonKind::Cancel) order.push_back(i);
    // For OK, Cancel the order becomes 1, 0, putting Cancel on the left; for Cancel, A, B it
    // becomes 1, 2, 0, putting it last.
    for (long i = 0; i < count; ++i)
        if (buttons_[i].kind == ButtonKind::Cancel) order.insert(count == 2 ? order.begin() : order.end(), i);
    const CGFloat line = hairline();
    if (count == 2) {
        addSeparator(panel_, CGRectMake(0, y, width, line));
        addSeparator(panel_, CGRectMake(width / 2, y, line, kAlertButtonHeight));
        buttonViews_[order[0]]->setFrame(CGRectMake(0, y, width / 2, kAlertButtonHeight));
        buttonViews_[order[1]]->setFrame(CGRectMake(width / 2, y, width / 2, kAlertButtonHeight));
        y += kAlertButtonHeight;
    } else {
        for (long i : order) {
            addSeparator(panel_, CGRectMake(0, y, width, line));
            buttonViews_[i]->setFrame(CGRectMake(0, y, width, kAlertButtonHeight));
            y += kAlertButtonHeight;
        }
    }
    CGRect area = bounds();
    // Centred, but a panel taller than the area starts at the top edge rather than above it. In an
    // area 667 high, a panel of 207 starts at 230.
    CGFloat top = std::max<CGFloat>(0, (area.size.height - y) / 2);
    panel_->setFrame(CGRectMake(onPixels((area.size.width - width) / 2), onPixels(top), width, y));
    if (backgroundView_) backgroundView_->setFrame(panel_->bounds());
}

void AlertPanelView::layoutSheet() {
    CGRect area = bounds();
    const CGFloat width = area.size.width - 2 * kSheetInset, inner = width - 2 * kAlertSidePadding;
    CGFloat y = layoutText(kSheetHeaderPadding, inner, kSheetHeaderGap);
    if (y > 0) y += kSheetHeaderPadding;
    const CGFloat line = hairline();
    for (long i = 0; i < static_cast<long>(buttonViews_.size()); ++i) {
        auto& button = buttonViews_[i];
        if (button->superview() != panel_) continue;
        // No line is drawn above the first row when there is no header.
        if (y > 0) addSeparator(panel_, CGRectMake(0, y, width, line));
        button->setFrame(CGRectMake(0, y, width, kSheetRowHeight));
        y += kSheetRowHeight;
    }
    // Stacked upward from the bottom edge: the cancel group takes the lowest row, then the panel
    // ends one inset above it.
    CGFloat bottom = area.size.height - kSheetInset;
    if (cancelGroup_) {
        cancelGroup_->setFrame(CGRectMake(kSheetInset, bottom - kSheetRowHeight, width, kSheetRowHeight));
        for (auto& s : cancelGroup_->subviews()) s->setFrame(CGRectMake(0, 0, width, kSheetRowHeight));
        bottom -= kSheetRowHeight + kSheetInset;
    }
    // The height is zero when there is neither text nor an ordinary row, as in a sheet holding
    // just a cancel button.
    panel_->setHidden(y <= 0);
    panel_->setFrame(CGRectMake(kSheetInset, bottom - y, width, y));
}

void AlertPanelView::buttonTapped(const Ref<UIButton>& sender) {
    auto it = std::find(buttonViews_.begin(), buttonViews_.end(), sender);
    if (it == buttonViews_.end()) return;
    long index = it - buttonViews_.begin();
    // Asked again at the press, as the answer may have changed since the button's state was last
    // set.
    if (isEnabled && !isEnabled(index)) return;
    // The owner may take this view away while it hears the press.
    auto keep = self<AlertPanelView>();
    if (onPress) onPress(index);
}

void AlertPanelView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIView::touchesEnded(touches, event);
    // A negative backdropTapIndex turns backdrop taps off, and an alert ignores them whatever the
    // index is.
    if (style_ != Style::Sheet || backdropTapIndex < 0 || touches.empty()) return;
    // A tap that lands on the dimmed area, not on the rows, counts as the cancel row's.
    CGPoint p = touches.front()->locationInView(self<UIView>());
    if (panel_ && !panel_->isHidden() && CGRectContainsPoint(panel_->frame(), p)) return;
    if (cancelGroup_ && CGRectContainsPoint(cancelGroup_->frame(), p)) return;
    auto keep = self<AlertPanelView>();
    if (onPress) onPress(backdropTapIndex);
}
