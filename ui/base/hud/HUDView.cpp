/*
 * Draws a message box from public settings and fades it in and out. updateLayout turns the
 * settings into contents and frames, so after changing a field a caller runs it or waits for the
 * next layout pass. didInit builds the subviews once, at opacity 0; show and hide then move the
 * opacity, and done ends a hide. showSerial_ links the two: it goes up at each show, and the end
 * of a fade-out compares it to learn whether the HUD was shown again.
 */
#include "ui/base/hud/HUDView.h"

#include <algorithm>

#include "ui/base/detail/WidgetKit.h"

namespace {
constexpr CGFloat kPadding = 4;
constexpr CGFloat kCornerRadius = 10;
}  // namespace

HUDView::HUDView(CGRect frame) : UIView(frame) {}

void HUDView::didInit() {
    UIView::didInit();
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    setBackgroundColor(UIColor::clearColor());
    opaque = false;
    setAlpha(0);
    bezel_ = make<UIView>();
    bezel_->setBackgroundColor(UIColor::colorWithWhite(0, 0.8));
    bezel_->layer()->cornerRadius = kCornerRadius;
    addSubview(bezel_);
    indicator_ = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleWhiteLarge);
    bezel_->addSubview(indicator_);
    label_ = make<UILabel>();
    label_->textAlignment = NSTextAlignmentCenter;
    label_->setBackgroundColor(UIColor::clearColor());
    bezel_->addSubview(label_);
    detailsLabel_ = make<UILabel>();
    detailsLabel_->textAlignment = NSTextAlignmentCenter;
    detailsLabel_->setBackgroundColor(UIColor::clearColor());
    // 0 means no limit on lines, which the details text needs in order to wrap.
    detailsLabel_->setNumberOfLines(0);
    bezel_->addSubview(detailsLabel_);
}

// A nil view gives a HUD of zero size, which showHUDAddedTo then leaves without a host.
Ref<HUDView> HUDView::HUDWithView(const Ref<UIView>& view) { return make<HUDView>(view ? view->bounds() : CGRectZero); }

Ref<HUDView> HUDView::showHUDAddedTo(const Ref<UIView>& view, bool animated) {
    auto hud = HUDWithView(view);
    if (view) view->addSubview(hud);
    hud->show(animated);
    return hud;
}

void HUDView::show(bool animated) {
    shown_ = true;
    ++showSerial_;
    updateLayout();
    if (!animated) {
        setAlpha(1);
        return;
    }
    auto me = self<HUDView>();
    UIView::animateWithDuration(kFadeDuration, [me] { me->setAlpha(1); });
}

void HUDView::hide(bool animated) {
    if (!animated) {
        setAlpha(0);
        done();
        return;
    }
    auto me = self<HUDView>();
    // Remembered for the completion: if the fade starts at serial 3 and a show makes it 4, the
    // completion finds them different and skips done, so the HUD is not removed.
    uint64_t serial = showSerial_;
    UIView::animateWithDuration(
        kFadeDuration, [me] { me->setAlpha(0); },
        [me, serial](bool) {
            // A show during the fade keeps the HUD.
            if (me->showSerial_ == serial) me->done();
        });
}

void HUDView::hide(bool animated, double afterDelay) {
    auto me = self<HUDView>();
    // The block keeps the HUD alive until it fires. hide reads the serial only then, so a show
    // made during the delay does not stop this hide.
    performSelector("hideDelayed:", afterDelay, [me, animated] { me->hide(animated); });
}

void HUDView::done() {
    shown_ = false;
    if (removeFromSuperViewOnHide) removeFromSuperview();
}

void HUDView::layoutSubviews() {
    UIView::layoutSubviews();
    updateLayout();
}

void HUDView::updateLayout() {
    CGSize size = bounds().size;
    setBackgroundColor(dimBackground ? UIColor::colorWithWhite(0, 0.5) : UIColor::clearColor());
    // Two margins inside the box and two outside: a 320-pt HUD with margin 20 leaves 240 for text,
    // so a full-width text box is 280 wide.
    CGFloat maxWidth = std::max<CGFloat>(size.width - 4 * margin, 0);

    // Stopped first, so that just the indeterminate mode, which starts it again, shows a spinner.
    indicator_->stopAnimating();
    // Takes out the custom view of the last layout when the caller has set another one.
    if (shownCustomView_ && shownCustomView_ != customView) shownCustomView_->removeFromSuperview();
    shownCustomView_ = nullptr;
    Ref<UIView> top;
    if (mode == HUDViewModeIndeterminate) {
        indicator_->startAnimating();
        top = indicator_;
    } else if (mode == HUDViewModeCustomView && customView) {
        if (customView->superview() != bezel_) bezel_->addSubview(customView);
        shownCustomView_ = customView;
        top = customView;
    }

    label_->setFont(labelFont);
    label_->textColor = labelColor;
    label_->setText(labelText);
    label_->setHidden(labelText.empty());
    detailsLabel_->setFont(detailsLabelFont);
    detailsLabel_->textColor = detailsLabelColor;
    detailsLabel_->setText(detailsLabelText);
    detailsLabel_->setHidden(detailsLabelText.empty());

    // The height of one line holds the main text to a single row, whereas the details text below
    // may wrap freely.
    CGSize labelSize =
        labelText.empty() ? CGSizeZero : WidgetKit::stringSize(labelText, labelFont, {maxWidth, labelFont->lineHeight()});
    labelSize.width = std::min(labelSize.width, maxWidth);
    CGSize detailsSize =
        detailsLabelText.empty() ? CGSizeZero : WidgetKit::stringSize(detailsLabelText, detailsLabelFont, {maxWidth, 1e6});

    // The visible parts from top to bottom. Parts left out take no height and no gap; in text mode
    // there is no top part.
    std::vector<std::pair<Ref<UIView>, CGSize>> rows;
    if (top) rows.push_back({top, top->bounds().size});
    if (!labelText.empty()) rows.push_back({label_, labelSize});
    if (!detailsLabelText.empty()) rows.push_back({detailsLabel_, detailsSize});

    CGFloat width = 0, height = 0;
    for (auto& [view, s] : rows) {
        width = std::max(width, s.width);
        height += s.height;
    }
    // Gaps lie between rows only, so a single row gets none.
    if (rows.size() > 1) height += kPadding * CGFloat(rows.size() - 1);
    // A 37 x 37 spinner over a 100 x 20 text gives width 100 and height 37 + 20 + 4 = 61, so with
    // margin 20 the box is 140 x 101.
    CGSize box{width + 2 * margin, height + 2 * margin};
    bezel_->setFrame({(size.width - box.width) / 2, (size.height - box.height) / 2 + yOffset, box.width, box.height});
    CGFloat y = margin;
    for (auto& [view, s] : rows) {
        // Each row is centred by its own width. In that 140-wide box the spinner lands at (51.5,
        // 20) and the text at (20, 61).
        view->setFrame({(box.width - s.width) / 2, y, s.width, s.height});
        y += s.height + kPadding;
    }
}
