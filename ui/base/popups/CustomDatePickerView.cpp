/*
 * Dims a controller's view and slides a tool strip and a date picker up from its bottom edge.
 * didInit already adds the overlay to that view, transparent and with both parts parked at the
 * bottom, so show and dismiss only animate positions and alpha. Confirming and cancelling, from
 * the built-in toolbar or a custom tool view, lead to the same two handlers. These tell the
 * delegate first and then dismiss, and the overlay leaves its superview once the slide has
 * finished.
 */
#include "ui/base/popups/CustomDatePickerView.h"

#include "platform/foundation/time/NSCalendar.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "ui/base/detail/WidgetKit.h"

namespace {
constexpr double kDatePickerSlideSeconds = 0.4;

// Moves the present time by calendar years, negative for the past, and falls back on the present
// time if the calendar gives no date.
NSDate yearsFromNow(long years) {
    NSDate now = NSDate::date();
    return NSCalendar::currentCalendar()->dateByAddingUnit(NSCalendarUnitYear, years, now).value_or(now);
}

void setY(const Ref<UIView>& v, CGFloat y) {
    CGRect f = v->frame();
    f.origin.y = y;
    v->setFrame(f);
}
}  // namespace

// customTool_ records where the tool view came from, because didInit fills toolView_ with a
// toolbar when none was given and a null check would no longer tell.
CustomDatePickerView::CustomDatePickerView(const Ref<UIViewController>& target, const Ref<UIView>& customToolView, long yearsBack,
                                           long yearsAhead)
    : target_(target),
      toolView_(customToolView),
      customTool_(customToolView != nullptr),
      yearsBack_(yearsBack),
      yearsAhead_(yearsAhead) {}

CustomDatePickerView::CustomDatePickerView(const Ref<UIViewController>& target, long yearsBack, long yearsAhead)
    : CustomDatePickerView(target, nullptr, yearsBack, yearsAhead) {}

void CustomDatePickerView::didInit() {
    UIView::didInit();
    auto target = target_.lock();
    auto host = target ? target->view() : nullptr;
    // Without a live controller the overlay gets neither this frame nor a superview, but its parts
    // are still built.
    if (host) setFrame(host->bounds());
    setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    setAlpha(0);
    if (host) host->addSubview(self<UIView>());
    CGFloat W = bounds().size.width, H = bounds().size.height;

    auto me = self<CustomDatePickerView>();
    if (customTool_) {
        // A custom tool view takes part in confirming through a UIControl tagged kConfirmTag; if
        // there is none, no confirm action is connected. Cancelling is then the tap on the
        // overlay, as there is no cancel button from here.
        if (auto confirm = std::dynamic_pointer_cast<UIControl>(toolView_->viewWithTag(kConfirmTag)))
            confirm->addTarget(me, &CustomDatePickerView::submineBtnPressed, UIControlEventTouchUpInside);
        addGestureRecognizer(make<UITapGestureRecognizer>(me, &CustomDatePickerView::cancelTheView));
    } else {
        auto toolbar = make<UIToolbar>(CGRect{0, H - kPickerHeight - kToolbarHeight, W, kToolbarHeight});
        toolbar->barStyle = UIBarStyleDefault;
        toolbar->setBackgroundImage(UIImage::imageWithSize({W, kToolbarHeight}, 1, 0xffffffff), UIBarPositionAny,
                                    UIBarMetricsDefault);
        toolbar->setItems(
            {make<UIBarButtonItem>("取消", UIBarButtonItemStyleBordered, me, &CustomDatePickerView::cancleBtnPressed),
             make<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace), make<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace),
             make<UIBarButtonItem>("确认", UIBarButtonItemStyleDone, me, &CustomDatePickerView::doneBtnPressed)});
        toolView_ = toolbar;
    }
    // Parks either kind of tool view just below the visible area, replacing the toolbar's initial
    // y. A custom view keeps its own x, width and height.
    setY(toolView_, H);
    addSubview(toolView_);

    pickerView_ = make<UIDatePicker>(CGRect{0, H, W, kPickerHeight});
    // The limits are taken once, at creation: 5 years back and 10 ahead allow dates from five
    // years ago to ten years from now.
    pickerView_->setMinimumDate(yearsFromNow(-yearsBack_));
    pickerView_->setMaximumDate(yearsFromNow(yearsAhead_));
    pickerView_->setBackgroundColor(UIColor::whiteColor());
    addSubview(pickerView_);
}

void CustomDatePickerView::show() {
    auto me = self<CustomDatePickerView>();
    UIView::animateWithDuration(
        kDatePickerSlideSeconds, 0, 0,
        [me] {
            CGFloat H = me->bounds().size.height, W = me->bounds().size.width;
            // Subtracting the tool view's own height rests its lower edge on the picker's top
            // edge, whatever height a custom view has.
            setY(me->toolView_, H - kPickerHeight - me->toolView_->frame().size.height);
            me->pickerView_->setFrame({0, H - kPickerHeight, W, kPickerHeight});
            me->setAlpha(1);
        },
        nullptr);
}

void CustomDatePickerView::dismiss() {
    auto me = self<CustomDatePickerView>();
    UIView::animateWithDuration(
        kDatePickerSlideSeconds, 0, 0,
        [me] {
            CGFloat H = me->bounds().size.height;
            // Both parts return to the y that didInit gave them, so the overlay ends as it began.
            setY(me->toolView_, H);
            setY(me->pickerView_, H);
            me->setAlpha(0);
        },
        [me](bool finished) {
            // An animation that was cut short reports false, and the overlay then stays in its
            // superview.
            if (finished) me->removeFromSuperview();
        });
}

// The delegate is called before the slide out starts, while the picker is still in place. If the
// delegate is gone, the view just closes.
void CustomDatePickerView::doneBtnPressed() {
    if (auto d = delegate.lock()) d->custonDatePickerViewDoneBtnpressed(self<CustomDatePickerView>());
    dismiss();
}

void CustomDatePickerView::cancleBtnPressed() {
    if (auto d = delegate.lock()) d->custonDatePickerViewCancleBtnpressed(self<CustomDatePickerView>());
    dismiss();
}

void CustomDatePickerView::submineBtnPressed() { doneBtnPressed(); }
void CustomDatePickerView::cancelTheView() { cancleBtnPressed(); }

// The picker gets the same tag as the view. Before didInit there is no picker, and a tag set that
// early is not copied to it later.
void CustomDatePickerView::setTag(long value) {
    tag = value;
    if (pickerView_) pickerView_->tag = value;
}
