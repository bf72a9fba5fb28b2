/*
 * Shows a counter out of a total as a ring with a centre label. The counter and total setters
 * rewrite the label at once and queue a redraw; drawRect() then paints slices, dividers and the
 * centre in that order, later ones over earlier ones. Two observers resize the label, one on the
 * ring's frame and one on the theme's thickness, and the second moves along when the theme is
 * replaced. didInit() creates the label, so it must run before progress or a theme is set.
 */
#include "ui/widgets/indicators/MDRadialProgressView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/views/UIAccessibility.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/views/UIView+FrameObserving.h"

MDRadialProgressView::MDRadialProgressView(CGRect frame) : MDRadialProgressView(frame, nullptr) {}

// A null theme becomes the standard one and setTheme() refuses null, so the drawing code uses
// `theme_` unchecked.
MDRadialProgressView::MDRadialProgressView(CGRect frame, Ref<MDRadialProgressTheme> theme)
    : UIView(frame),
      theme_(theme ? std::move(theme) : MDRadialProgressTheme::standardTheme()) {}

void MDRadialProgressView::didInit() {
    UIView::didInit();
    label_ = make<MDRadialProgressLabel>(bounds(), theme_);
    addSubview(label_);
    isAccessibilityElement = true;
    accessibilityLabel = NSLocalizedString("Progress");
    accessibilityTraits |= UIAccessibilityTraitUpdatesFrequently;
    setBackgroundColor(UIColor::clearColor());
    // The label follows the ring's frame and its theme's thickness.
    Weak<MDRadialProgressLabel> weakLabel = label_;
    Weak<MDRadialProgressView> weakRing = weakSelf<MDRadialProgressView>();
    UIView_FrameObserving::observeFrame(self<MDRadialProgressView>(), label_, [weakLabel, weakRing](CGRect frame) {
        auto label = weakLabel.lock();
        auto ring = weakRing.lock();
        if (label && ring) label->refit(frame, ring->theme_->thickness());
    });
    watchThickness();
}

void MDRadialProgressView::watchThickness() {
    Weak<MDRadialProgressLabel> weakLabel = label_;
    // The theme keeps this callback and the ring keeps the theme, so a strong reference to the
    // ring would form a cycle.
    Weak<MDRadialProgressView> weakRing = weakSelf<MDRadialProgressView>();
    theme_->observeThickness(label_, [weakLabel, weakRing] {
        auto label = weakLabel.lock();
        auto ring = weakRing.lock();
        if (label && ring) label->refit(ring->frame(), ring->theme_->thickness());
    });
}

MDRadialProgressView::~MDRadialProgressView() {
    UIView_FrameObserving::removeFrameObservers(this, label_.get());
    // The theme may outlive this ring, so the entry registered for the label is taken out here.
    if (theme_) theme_->removeThicknessObserver(label_.get());
}

void MDRadialProgressView::setTheme(const Ref<MDRadialProgressTheme>& theme) {
    if (!theme) return;
    if (theme_ != theme) {
        // Must come before the assignment, while `theme_` is still the old theme; otherwise its
        // thickness changes would go on refitting this label.
        theme_->removeThicknessObserver(label_.get());
        theme_ = theme;
        watchThickness();
        // "theme.thickness" changes with the theme itself.
        label_->refit(frame(), theme_->thickness());
    }
    // Runs for the same theme too, so setting it again shows colours edited in place.
    setNeedsDisplay();
}

void MDRadialProgressView::setProgressCounter(unsigned long counter) {
    // Not limited to the total. While the total is still 0, the built-in text reads as unrated.
    progressCounter_ = counter;
    updateLabel();
    queueRedraw();
}

void MDRadialProgressView::setProgressTotal(unsigned long total) {
    progressTotal_ = total;
    updateLabel();
    queueRedraw();
}

void MDRadialProgressView::queueRedraw() {
    Weak<MDRadialProgressView> weak = weakSelf<MDRadialProgressView>();
    // The redraw waits for the main queue, and the weak reference does not keep the ring alive
    // until then.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->setNeedsDisplay();
    });
}

std::string MDRadialProgressView::accessibilityValue() const { return label_ ? label_->text() : std::string(); }

void MDRadialProgressView::updateLabel() {
    if (labelTextBlock) {
        label_->setText(labelTextBlock(self<MDRadialProgressView>()));
    } else {
        // No slices, no rate: a total of 0 reads as no rating rather than dividing by zero.
        float p = progressTotal_ == 0 ? 0.0f : 100.0f / static_cast<float>(progressTotal_) * static_cast<float>(progressCounter_);
        auto attributes = [](const Ref<UIFont>& font, const Ref<UIColor>& color) {
            TextAttributes a;
            a.font = font;
            a.foregroundColor = color;
            return a;
        };
        Ref<NSMutableAttributedString> text;
        // A counter of 0 ends here as well, so 0 of 10 shows the no-rating text and not 0%.
        if (p == 0.0f) {
            text = make<NSMutableAttributedString>("无评价");
            text->addAttributes(attributes(UIFont::systemFontOfSize(12), UIColor::colorWithWhite(0.4, 1)), {0, text->length()});
        } else {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.0f%%\n好评率", static_cast<double>(p));
            text = make<NSMutableAttributedString>(std::string(buf));
            unsigned long n = text->length();
            NSRange all{0, n};
            if (UIDevice::currentDevice()->systemVersion() == "7.0.4") {
                text->addAttributes(attributes(UIFont::systemFontOfSize(12), UIColor::colorWithWhite(0.2, 1)), all);
            } else {
                // 18-point number, bold 11-point "%\n好评率", dark grey with a mid-grey caption.
                text->addAttributes(attributes(UIFont::systemFontOfSize(18), nullptr), all);
                // Ranges count back from the end because the number's length varies: for 75% the
                // text has 7 units, so this one starts at the percent sign (unit 2) and the
                // caption colour below at the line break (unit 3).
                text->addAttributes(attributes(UIFont::boldSystemFontOfSize(11), nullptr), {n - 5, 5});
                text->addAttributes(attributes(nullptr, UIColor::colorWithWhite(0.2, 1)), all);
                text->addAttributes(attributes(nullptr, UIColor::colorWithWhite(0.4, 1)), {n - 4, 4});
            }
        }
        label_->setAttributedText(text);
    }
    // Posted after the text is set, because the value read is the label's own; setting the counter
    // and then the total announces twice.
    UIAccessibilityPostNotification(UIAccessibilityAnnouncementNotification,
                                    NSLocalizedString("Progress changed to:") + " " + accessibilityValue());
}

void MDRadialProgressView::drawRect(CGRect) {
    CGSize size = bounds().size;
    CGFloat m = std::min(size.width, size.height);
    CGFloat cx = size.width / 2, cy = size.height / 2;
    if (progressTotal_ > 0) {
        CGFloat s = 2 * M_PI / static_cast<CGFloat>(progressTotal_);
        // Slices count from 1: with a total of 4 each spans 90 degrees, and a starting slice of 2
        // turns the ring by 90.
        CGFloat base = (static_cast<CGFloat>(startingSlice) - 1) * s;
        drawSlices(cx, cy, m / 2 - static_cast<CGFloat>(internalPadding), s, base);
        if (!theme_->sliceDividerHidden) drawDividers(cx, cy, s);
    }
    drawCenter(cx, cy);
}

void MDRadialProgressView::drawSlices(CGFloat cx, CGFloat cy, CGFloat r, CGFloat s, CGFloat base) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    const auto& t = *theme_;
    // On screen (y down) the context's flag 0 sweeps clockwise.
    const int sweep = clockwise ? 0 : 1;
    if (progressCounter_ == 0 && t.drawIncompleteArcIfNoProgress) {
        CGContextSetStrokeColorWithColor(c, t.incompletedColor);
        CGContextSetLineWidth(c, t.inthickness);
        CGContextBeginPath(c);
        CGContextAddArc(c, cx, cy, r, 0, 2 * M_PI, 0);
        CGContextStrokePath(c);
        return;
    }
    if (!t.sliceDividerHidden && t.sliceDividerThickness != 0) {
        for (unsigned long i = 0; i < progressTotal_; ++i) {
            CGFloat a = base + s * static_cast<CGFloat>(i);
            // Subtracting 90 degrees moves angle 0 from three o'clock to twelve; counter-clockwise
            // mirrors the offset around that point.
            CGFloat from = clockwise ? a - M_PI / 2 : -M_PI / 2 - a;
            CGFloat to = clockwise ? from + s : from - s;
            CGContextBeginPath(c);
            // Starting at the centre gives a full wedge, which relies on drawCenter() to cut the
            // hole of the ring.
            CGContextMoveToPoint(c, cx, cy);
            CGContextAddArc(c, cx, cy, r, from, to, sweep);
            CGContextClosePath(c);
            CGContextSetFillColorWithColor(c, i < progressCounter_ ? t.completedColor : t.incompletedColor);
            CGContextFillPath(c);
        }
        return;
    }
    // Without visible dividers two strokes are enough: 3 of 4 sweeps 270 degrees as completed and
    // leaves 90 for the rest.
    CGFloat sweepAngle = s * static_cast<CGFloat>(progressCounter_);
    CGFloat start = clockwise ? base - M_PI / 2 : -M_PI / 2 - base;
    CGFloat end = clockwise ? start + sweepAngle : start - sweepAngle;
    if (progressCounter_ > 0) {
        CGContextSetStrokeColorWithColor(c, t.completedColor);
        CGContextSetLineWidth(c, t.thickness());
        CGContextBeginPath(c);
        CGContextAddArc(c, cx, cy, r, start, end, sweep);
        CGContextStrokePath(c);
    }
    if (progressCounter_ < progressTotal_) {
        // From the end on in the same direction back to the start: the rest of the circle,
        // and nothing when nothing is completed (the two angles are equal).
        CGContextSetStrokeColorWithColor(c, t.incompletedColor);
        CGContextSetLineWidth(c, t.inthickness);
        CGContextBeginPath(c);
        CGContextAddArc(c, cx, cy, r, end, start, sweep);
        CGContextStrokePath(c);
    }
}

void MDRadialProgressView::drawDividers(CGFloat cx, CGFloat cy, CGFloat s) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    const auto& t = *theme_;
    CGSize size = bounds().size;
    CGFloat M = std::floor(std::min(size.width, size.height));
    CGFloat r1 = M / 2 - static_cast<CGFloat>(internalPadding);
    CGFloat r2 = std::floor(M - t.thickness()) / 2;
    CGContextSetLineWidth(c, static_cast<CGFloat>(t.sliceDividerThickness));
    CGContextSetStrokeColorWithColor(c, t.sliceDividerColor);
    for (unsigned long i = 0; i < progressTotal_; ++i) {
        // Laid out clockwise from twelve o'clock whatever the ring's direction: a whole-number
        // starting slice shifts by full slices, so the boundaries fall in the same places.
        CGFloat a0 = s * static_cast<CGFloat>(i) - M_PI / 2, a1 = s * static_cast<CGFloat>(i + 1) - M_PI / 2;
        CGContextBeginPath(c);
        CGContextAddArc(c, cx, cy, r1, a0, a1, 0);
        // Returning along the inner arc adds a straight line at `a1`, which is the visible
        // divider; the path can stay open because the slice before it draws the edge at `a0`.
        CGContextAddArc(c, cx, cy, r2, a1, a0, 1);
        CGContextStrokePath(c);
    }
}

void MDRadialProgressView::drawCenter(CGFloat cx, CGFloat cy) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    CGSize size = bounds().size;
    // A side of 100 with thickness 15 leaves a hole 70 across; once the thickness uses up the side
    // there is none.
    CGFloat d = std::floor(std::min(size.width, size.height) - 2 * theme_->thickness());
    if (d <= 0) return;
    CGRect square = CGRectMake(cx - d / 2, cy - d / 2, d, d);
    CGContextSaveGState(c);
    CGContextBeginPath(c);
    CGContextAddEllipseInRect(c, square);
    CGContextClip(c);
    // Clearing comes first because filling with the default clear colour alone would leave the
    // wedges showing; restoring the state afterwards lifts the clip.
    CGContextClearRect(c, square);
    CGContextSetFillColorWithColor(c, theme_->centerColor);
    CGContextFillRect(c, square);
    CGContextRestoreGState(c);
}
