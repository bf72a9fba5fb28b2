/*
 * Turns touches on a view into four kinds of report and hands them to a tap delegate. Both view
 * classes call install from didInit with a closure that looks up the view and its delegate at the
 * time of each gesture and picks the matching delegate method. If either is gone, the gesture is
 * dropped.
 */
#include "media/PictureBrowser/VXTapDetectingView.h"

#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace tap_detection {
namespace {
template <class R>
Ref<R> recognizer(Kind kind, const std::function<void(Kind, const Ref<UIGestureRecognizer>&)>& report, const Ref<UIView>& view) {
    auto r = make<R>();
    r->addAction(UITargetAction::block(view, [kind, report](NSObject* sender) {
        auto* g = dynamic_cast<UIGestureRecognizer*>(sender);
        if (!g) return;
        // A long press recogniser also fires when the finger moves and when it lifts; passing only
        // the Began state gives one report per press.
        if (kind == kLongPress && g->state() != UIGestureRecognizerStateBegan) return;
        report(kind, g->self<UIGestureRecognizer>());
    }));
    view->addGestureRecognizer(r);
    return r;
}
}  // namespace

void install(const Ref<UIView>& view, std::function<void(Kind, const Ref<UIGestureRecognizer>&)> report) {
    // Image views ignore touches by default, so without this their recognisers would never fire.
    view->userInteractionEnabled = true;
    auto single = recognizer<UITapGestureRecognizer>(kSingle, report, view);
    auto twice = recognizer<UITapGestureRecognizer>(kDouble, report, view);
    twice->numberOfTapsRequired = 2;
    auto triple = recognizer<UITapGestureRecognizer>(kTriple, report, view);
    triple->numberOfTapsRequired = 3;
    auto press = recognizer<UILongPressGestureRecognizer>(kLongPress, report, view);
    // Without this chain a double tap would also be reported as a single one. The price is that a
    // single tap is reported only after the longer gestures have been ruled out.
    single->requireGestureRecognizerToFail(twice);
    twice->requireGestureRecognizerToFail(triple);
    triple->requireGestureRecognizerToFail(press);
}
}  // namespace tap_detection

void VXTapDetectingImageView::didInit() {
    UIImageView::didInit();
    // The view owns its recognisers and they own this closure, so a strong reference would keep
    // the view alive for good.
    Weak<VXTapDetectingImageView> weak = weakSelf<VXTapDetectingImageView>();
    tap_detection::install(self<UIView>(), [weak](tap_detection::Kind kind, const Ref<UIGestureRecognizer>& r) {
        auto me = weak.lock();
        auto d = me ? me->tapDelegate.lock() : nullptr;
        if (!d) return;
        switch (kind) {
            case tap_detection::kSingle: d->imageView_singleTapDetected(me, r); break;
            case tap_detection::kDouble: d->imageView_doubleTapDetected(me, r); break;
            case tap_detection::kTriple: d->imageView_tripleTapDetected(me, r); break;
            case tap_detection::kLongPress: d->imageView_longPressDetected(me, r); break;
        }
    });
}

void VXTapDetectingView::didInit() {
    UIView::didInit();
    Weak<VXTapDetectingView> weak = weakSelf<VXTapDetectingView>();
    // Same wiring as for the image view, but with separate delegate methods, so one object can
    // serve both views and tell their taps apart.
    tap_detection::install(self<UIView>(), [weak](tap_detection::Kind kind, const Ref<UIGestureRecognizer>& r) {
        auto me = weak.lock();
        auto d = me ? me->tapDelegate.lock() : nullptr;
        if (!d) return;
        switch (kind) {
            case tap_detection::kSingle: d->view_singleTapDetected(me, r); break;
            case tap_detection::kDouble: d->view_doubleTapDetected(me, r); break;
            case tap_detection::kTriple: d->view_tripleTapDetected(me, r); break;
            case tap_detection::kLongPress: d->view_longPressDetected(me, r); break;
        }
    });
}
