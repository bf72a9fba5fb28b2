// Switch, slider, page control and segmented control.

#include <algorithm>

#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/controls/UIProgressView.h"
#include "platform/uikit/controls/UISegmentedControl.h"
#include "platform/uikit/controls/UISlider.h"
#include "platform/uikit/controls/UISwitch.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/events/UITouch.h"

// Flips on any release inside the bounds, wherever the finger went in between; a release outside
// leaves the value alone. The value changes before the send, so actions read the new one.
void UISwitch::endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) {
    if (!pointInside(touch->locationInView(self<UIView>()), event)) return;
    on_ = !on_;
    setNeedsDisplay();
    sendActionsForControlEvents(UIControlEventValueChanged);
}
void UISwitch::drawRect(CGRect) {
    CGRect b = bounds();
    CGFloat radius = b.size.height / 2;
    if (on_) {
        UIGraphicsSetFillColor(onTintColor ? onTintColor : UIColor::colorWithRed(0.3, 0.85, 0.39, 1));
        UIGraphicsFillPath(UIBezierPath::bezierPathWithRoundedRect(b, radius));
    } else {
        UIGraphicsSetFillColor(UIColor::colorWithWhite(0.9, 1));
        UIGraphicsFillPath(UIBezierPath::bezierPathWithRoundedRect(b, radius));
        UIGraphicsSetFillColor(UIColor::whiteColor());
        // Painting white 1.5 points inside the grey shape leaves a grey rim of that width. The
        // radius shrinks by the same amount to keep the rim even around the ends.
        UIGraphicsFillPath(UIBezierPath::bezierPathWithRoundedRect(CGRectInset(b, 1.5, 1.5), radius - 1.5));
    }
    // The knob keeps a margin of 2 points on each side. In bounds of 51 by 31 it is 27 across,
    // with x = 2 when off and 51 - 27 - 2 = 22 when on.
    CGFloat knob = b.size.height - 4;
    CGRect knobRect = CGRectMake(on_ ? b.size.width - knob - 2 : 2, 2, knob, knob);
    UIGraphicsSetFillColor(UIColor::colorWithWhite(0.8, 1));
    // A grey oval half a point larger on each side shows as an outline, so it has to be painted
    // before the knob itself.
    UIGraphicsFillPath(UIBezierPath::bezierPathWithOvalInRect(CGRectInset(knobRect, -0.5, -0.5)));
    UIGraphicsSetFillColor(thumbTintColor ? thumbTintColor : UIColor::whiteColor());
    UIGraphicsFillPath(UIBezierPath::bezierPathWithOvalInRect(knobRect));
}

void UIProgressView::drawRect(CGRect) {
    CGRect b = bounds();
    UIGraphicsSetFillColor(trackTintColor ? trackTintColor : UIColor::colorWithWhite(0.72, 1));
    UIGraphicsFillPath(UIBezierPath::bezierPathWithRect(b));
    // Painted over the full-width track from the left edge: a progress of 0.25 in a view 200 wide
    // covers 50.
    UIGraphicsSetFillColor(progressTintColor ? progressTintColor : tintColor());
    UIGraphicsFillPath(UIBezierPath::bezierPathWithRect(CGRectMake(0, 0, b.size.width * progress_, b.size.height)));
}

void UISlider::setValue(float value, bool) {
    // std::clamp is undefined when its lower bound exceeds the upper, so the limits are ordered
    // first; a slider running from 10 down to 0 still works. No event is sent from here, which
    // leaves callers free to set the value without triggering actions.
    float lo = std::min(minimumValue, maximumValue), hi = std::max(minimumValue, maximumValue);
    value_ = std::clamp(value, lo, hi);
    setNeedsDisplay();
}
// Only the highlighted bit is looked at: any mask containing it sets the highlighted image, and
// every other state sets the ordinary one.
void UISlider::setThumbImage(const Ref<UIImage>& image, UIControlState state) {
    (state & UIControlStateHighlighted ? highlightedThumbImage : thumbImage) = image;
    setNeedsDisplay();
}
Ref<UIImage> UISlider::currentThumbImage() const {
    return isHighlighted() && highlightedThumbImage ? highlightedThumbImage : thumbImage;
}
// The thumb image can depend on the highlight, so a change of highlight needs a redraw.
void UISlider::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    setNeedsDisplay();
}
CGRect UISlider::trackRectForBounds(CGRect bounds) const {
    return CGRectMake(bounds.origin.x, bounds.origin.y + (bounds.size.height - kTrackHeight) / 2, bounds.size.width,
                      kTrackHeight);
}
CGRect UISlider::thumbRectForBounds(CGRect bounds, CGRect trackRect, float value) const {
    auto thumb = currentThumbImage();
    CGSize size = thumb ? thumb->size() : CGSizeMake(kDefaultThumbSide, kDefaultThumbSide);
    float span = maximumValue - minimumValue;
    // A zero span would divide by zero, so the thumb then rests at the start. A reversed range
    // works because both signs flip: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    double fraction = span != 0 ? std::clamp(double(value - minimumValue) / span, 0.0, 1.0) : 0.0;
    // The thumb travels the track width less its own width, so it stays within the ends. At half
    // of a track 200 wide, a 20 wide thumb sits at 0.5 * 180 = 90, with its centre at 100.
    CGFloat x = trackRect.origin.x + fraction * (trackRect.size.width - size.width);
    return CGRectMake(x, bounds.origin.y + (bounds.size.height - size.height) / 2, size.width, size.height);
}
CGRect UISlider::minimumValueImageRectForBounds(CGRect) const { return CGRectZero; }
CGRect UISlider::maximumValueImageRectForBounds(CGRect) const { return CGRectZero; }
void UISlider::drawRect(CGRect) {
    CGRect b = bounds(), track = trackRectForBounds(b), thumb = thumbRectForBounds(b, track, value_);
    // The two track colours meet under the middle of the thumb. The clamp matters when the thumb
    // is more than twice as wide as the track: its centre can then fall outside, and one part
    // would get a negative width.
    CGFloat split = std::clamp(thumb.origin.x + thumb.size.width / 2, track.origin.x, track.origin.x + track.size.width);
    CGRect low = CGRectMake(track.origin.x, track.origin.y, split - track.origin.x, track.size.height);
    CGRect high = CGRectMake(split, track.origin.y, track.origin.x + track.size.width - split, track.size.height);
    if (minimumTrackImage) {
        UIGraphicsDrawImage(minimumTrackImage, low);
    } else {
        UIGraphicsSetFillColor(minimumTrackTintColor ? minimumTrackTintColor : UIColor::blueColor());
        UIRectFill(low);
    }
    UIGraphicsSetFillColor(maximumTrackTintColor ? maximumTrackTintColor : UIColor::lightGrayColor());
    UIRectFill(high);
    // The thumb is drawn last so that it covers the joint between the two parts.
    if (auto image = currentThumbImage()) {
        UIGraphicsDrawImage(image, thumb);
    } else {
        UIGraphicsSetFillColor(thumbTintColor ? thumbTintColor : UIColor::whiteColor());
        UIGraphicsFillPath(UIBezierPath::bezierPathWithOvalInRect(thumb));
    }
}
// Maps the touch's x linearly onto the range: x = 50 in a view 200 wide with a range of 0 to 10
// gives 2.5. Positions past either edge are held at the ends, and a view without width is skipped
// to avoid dividing by zero.
void UISlider::track(const Ref<UITouch>& touch, bool send) {
    CGFloat w = bounds().size.width;
    if (w <= 0) return;
    CGFloat x = std::clamp(touch->locationInView(self<UIView>()).x / w, 0.0, 1.0);
    float old = value_;
    setValue(minimumValue + static_cast<float>(x) * (maximumValue - minimumValue));
    // Compared after setValue has clamped, so dragging on beyond an end sends no repeated events.
    if (send && old != value_) sendActionsForControlEvents(UIControlEventValueChanged);
}
bool UISlider::beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>&) {
    // When continuous is false the value and thumb still follow the finger, but the event waits
    // for the release.
    track(touch, continuous);
    return true;
}
bool UISlider::continueTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>&) {
    track(touch, continuous);
    return true;
}
void UISlider::endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>&) {
    // A continuous slider sends its last change here, if there is one. Otherwise the next line
    // sends a single event on release, even when the value ended where it began.
    track(touch, continuous);
    if (!continuous) sendActionsForControlEvents(UIControlEventValueChanged);
}

void UIPageControl::setNumberOfPages(long pages) {
    pages_ = std::max(0L, pages);
    // Keeps the current page valid when pages go away: on page 4 of 5, dropping to 3 pages moves
    // it to 2. The inner max gives zero pages an upper bound of 0, as std::clamp needs bounds in
    // order.
    current_ = std::clamp(current_, 0L, std::max(0L, pages_ - 1));
}
void UIPageControl::setCurrentPage(long page) { current_ = std::clamp(page, 0L, std::max(0L, pages_ - 1)); }
// Steps one page per touch, forward from the right half and back from the left; at exactly half
// the width it goes forward. On the first or last page the clamp can leave the page unchanged, and
// then no event is sent.
void UIPageControl::endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>&) {
    CGPoint p = touch->locationInView(self<UIView>());
    long old = current_;
    setCurrentPage(current_ + (p.x >= bounds().size.width / 2 ? 1 : -1));
    if (old != current_) sendActionsForControlEvents(UIControlEventValueChanged);
}

// Each item becomes a title or an image segment. The initial frame allows 60 points per segment,
// so three items make it 180 by 29.
UISegmentedControl::UISegmentedControl(std::vector<std::variant<std::string, Ref<UIImage>>> items) {
    for (auto& i : items) {
        Segment s;
        if (auto t = std::get_if<std::string>(&i)) s.title = *t;
        else s.image = std::get<Ref<UIImage>>(i);
        segments_.push_back(s);
    }
    layer()->setFrame(CGRectMake(0, 0, 60.0 * segments_.size(), 29));
}
// Any index outside the segments clears the selection. Setting it in code sends no event.
void UISegmentedControl::setSelectedSegmentIndex(long index) {
    selected_ = index >= 0 && index < numberOfSegments() ? index : UISegmentedControlNoSegment;
}
std::string UISegmentedControl::titleForSegmentAtIndex(long index) const {
    return index >= 0 && index < numberOfSegments() ? segments_[index].title : "";
}
Ref<UIImage> UISegmentedControl::imageForSegmentAtIndex(long index) const {
    return index >= 0 && index < numberOfSegments() ? segments_[index].image : nullptr;
}
void UISegmentedControl::setTitle(const std::string& title, long index) {
    if (index >= 0 && index < numberOfSegments()) segments_[index].title = title;
}
void UISegmentedControl::insertSegmentWithTitle(const std::string& title, long index, bool) {
    // An index past the end appends and a negative one inserts at the front.
    index = std::clamp(index, 0L, numberOfSegments());
    segments_.insert(segments_.begin() + index, Segment{title, nullptr, true});
    // The selection stays with the same segment, not the same position: with segment 1 selected,
    // inserting at 0 makes it 2.
    if (selected_ >= index) ++selected_;
}
void UISegmentedControl::removeSegmentAtIndex(long index, bool) {
    if (index < 0 || index >= numberOfSegments()) return;
    segments_.erase(segments_.begin() + index);
    // Removing the selected segment leaves none selected, while removing one before it moves the
    // index down: with 2 selected, removing 0 gives 1.
    if (selected_ == index) selected_ = UISegmentedControlNoSegment;
    else if (selected_ > index) --selected_;
}
void UISegmentedControl::removeAllSegments() {
    segments_.clear();
    selected_ = UISegmentedControlNoSegment;
}
// Blocks later taps on the segment but leaves it selected if it already is.
void UISegmentedControl::setEnabled(bool enabled, long index) {
    if (index >= 0 && index < numberOfSegments()) segments_[index].enabled = enabled;
}
bool UISegmentedControl::isEnabledForSegmentAtIndex(long index) const {
    return index >= 0 && index < numberOfSegments() && segments_[index].enabled;
}
void UISegmentedControl::endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>&) {
    // With no segments, the width division below would divide by zero and the clamp would get an
    // upper bound of -1.
    if (segments_.empty()) return;
    CGPoint p = touch->locationInView(self<UIView>());
    if (!CGRectContainsPoint(bounds(), p)) return;
    // Segments share the width equally: with three in 180 points, x = 130 gives 130 / 60 = 2.17,
    // so index 2. The clamp after it catches rounding at the right edge, which could yield the
    // segment count.
    long index = static_cast<long>(p.x / (bounds().size.width / segments_.size()));
    index = std::clamp(index, 0L, numberOfSegments() - 1);
    if (!segments_[index].enabled) return;
    // Tapping the selected segment again sends nothing, except in a momentary control, where each
    // tap counts.
    if (!momentary && index == selected_) return;
    selected_ = index;
    sendActionsForControlEvents(UIControlEventValueChanged);
    // Cleared only after the send, so that actions can still read which segment was tapped.
    if (momentary) selected_ = UISegmentedControlNoSegment;
}
