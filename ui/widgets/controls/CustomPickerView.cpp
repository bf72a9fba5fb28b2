/*
 * Builds a picker layer over a controller's view and slides its bar and wheel in and out.
 * Initialisation attaches the layer transparent, with both parts parked just below the bottom
 * edge; showing moves them up and dismissing moves them back. Either button tells the delegate and
 * then dismisses. The delegate and tag setters use the wheel without a check, so they must come
 * after initialisation.
 */
#include "ui/widgets/controls/CustomPickerView.h"

#include "platform/uikit/bars/UIToolbar.h"
#include "ui/widgets/categories/UIImage+utils.h"

void CustomPickerView::didInit() {
    UIView::didInit();
    auto target = target_.lock();
    auto host = target ? target->view() : nullptr;
    if (host) setFrame(host->bounds());
    const CGFloat W = frame().size.width, H = frame().size.height;
    // The dimming sits in the background colour, so bar and wheel stay opaque; the view's own
    // alpha of 0 hides everything until show.
    setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    setAlpha(0);
    if (host) host->addSubview(self<UIView>());

    // The default bar takes its width from this view's frame, so the frame must be set before
    // this.
    if (!toolView) setDefaultToolView();
    CGRect bar = toolView->frame();
    bar.origin.y = H;
    toolView->setFrame(bar);
    addSubview(toolView);

    pickerView_ = make<UIPickerView>(CGRect{0, H, W, kWheelHeight});
    pickerView_->setBackgroundColor(UIColor::whiteColor());
    addSubview(pickerView_);
}

void CustomPickerView::setDefaultToolView() {
    const CGFloat W = frame().size.width, H = frame().size.height;
    // This is the bar's raised position; didInit then lowers it to the bottom edge.
    auto bar = make<UIToolbar>(CGRect{0, H - kWheelHeight - kBarHeight, W, kBarHeight});
    auto white = UIImage_utils::buttonImageFromColor(UIColor::whiteColor(), CGRect{0, 0, 10, 10});
    bar->setBackgroundImage(white, UIBarPositionAny, UIBarMetricsDefault);
    bar->barStyle = UIBarStyleDefault;
    auto me = self<CustomPickerView>();
    bar->setItems({make<UIBarButtonItem>("取消", UIBarButtonItemStyleBordered, me, &CustomPickerView::cancleBtnPressed),
                   make<UIBarButtonItem>(UIBarButtonSystemItemFlexibleSpace),
                   make<UIBarButtonItem>("确认", UIBarButtonItemStyleDone, me, &CustomPickerView::doneBtnPressed)});
    toolView = bar;
}

void CustomPickerView::setDelegate(const Ref<CustomPickerViewDelegate>& d) {
    delegate_ = d;
    // The links are weak, so the caller must keep the delegate alive for as long as the wheel
    // needs rows.
    pickerView_->delegate = Weak<UIPickerViewDelegate>(std::static_pointer_cast<UIPickerViewDelegate>(d));
    pickerView_->dataSource = Weak<UIPickerViewDataSource>(std::static_pointer_cast<UIPickerViewDataSource>(d));
    pickerView_->reloadAllComponents();
}

void CustomPickerView::setTag(long t) {
    tag = t;
    pickerView_->tag = t;
}

void CustomPickerView::show() {
    const CGFloat W = frame().size.width, H = frame().size.height;
    UIView::animateWithDuration(
        kSlide, 0, 0,
        [me = self<CustomPickerView>(), W, H] {
            CGRect bar = me->toolView->frame();
            // In a view 667 high the default bar lands at 407 and the wheel at 451; a custom bar
            // keeps its own height.
            bar.origin.y = H - kWheelHeight - bar.size.height;
            me->toolView->setFrame(bar);
            me->pickerView_->setFrame({0, H - kWheelHeight, W, kWheelHeight});
            me->setAlpha(1);
        },
        nullptr);
}

void CustomPickerView::dismiss() {
    const CGFloat H = frame().size.height;
    Weak<CustomPickerView> weak = self<CustomPickerView>();
    UIView::animateWithDuration(
        kSlide,
        [me = self<CustomPickerView>(), H] {
            CGRect bar = me->toolView->frame();
            bar.origin.y = H;
            me->toolView->setFrame(bar);
            CGRect wheel = me->pickerView_->frame();
            wheel.origin.y = H;
            me->pickerView_->setFrame(wheel);
            me->setAlpha(0);
        },
        [weak](bool finished) {
            // An interrupted slide reports false and leaves the view attached.
            if (auto me = weak.lock(); me && finished) me->removeFromSuperview();
        });
}

void CustomPickerView::doneBtnPressed() {
    // A delegate that is gone is skipped, yet the picker still closes.
    if (auto d = delegate_.lock()) d->custonPickerViewDoneBtnpressed(self<CustomPickerView>());
    dismiss();
}

void CustomPickerView::cancleBtnPressed() {
    if (auto d = delegate_.lock()) d->custonPickerViewCancleBtnpressed(self<CustomPickerView>());
    dismiss();
}
