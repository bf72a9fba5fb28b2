/*
 * Ends editing on a tap while the keyboard is up. Set-up creates one helper object per screen,
 * which holds the tap recogniser and two keyboard observers and is stored on the screen as an
 * associated value. The keyboard notifications add the recogniser to the screen's view or remove
 * it, and a tap goes through the helper to endEditing.
 */
#include "ui/base/categories/UIViewController+DismissKeyboard.h"

#include "foundation/common/detail/AssociatedValues.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSOperationQueue.h"
#include "platform/uikit/editing/UIKeyboard.h"

namespace UIViewController_DismissKeyboard {
namespace {

constexpr const char* kKey = "UIViewController_DismissKeyboard";

// What one set-up owns; kept with the screen and undone when the screen has gone.
class KeyboardDismissal : public NSObject {
public:
    // Weak because the screen owns this object; a strong reference back would form a cycle and
    // neither would be freed.
    Weak<UIViewController> screen;
    Ref<UITapGestureRecognizer> recognizer;
    Ref<NSObject> showToken, hideToken;

    ~KeyboardDismissal() override { stopObserving(); }

    // Can run more than once: each token is cleared after removal, so the destructor finds nothing
    // left to do if a notification already ended the observing.
    void stopObserving() {
        auto center = NSNotificationCenter::defaultCenter();
        if (showToken) center->removeObserver(showToken.get());
        if (hideToken) center->removeObserver(hideToken.get());
        showToken.reset();
        hideToken.reset();
    }

    void tapped(const Ref<UIGestureRecognizer>& sender) {
        if (auto vc = screen.lock()) tapAnywhereToDismissKeyboard(vc, sender);
    }
};

void keyboardWillChange(const Weak<KeyboardDismissal>& weak, bool showing) {
    auto me = weak.lock();
    if (!me) return;
    auto vc = me->screen.lock();
    if (!vc) {
        // The screen has gone: nothing is left to do here.
        me->stopObserving();
        return;
    }
    if (showing) vc->view()->addGestureRecognizer(me->recognizer);
    else vc->view()->removeGestureRecognizer(me->recognizer);
}

}  // namespace

void setupForDismissKeyboard(const Ref<UIViewController>& vc) {
    // The stored helper doubles as the mark that set-up was done, so a second call adds no further
    // observers.
    if (!vc || detail::associated<KeyboardDismissal>(vc, kKey)) return;
    auto dismissal = make<KeyboardDismissal>();
    dismissal->screen = vc;
    dismissal->recognizer = make<UITapGestureRecognizer>(dismissal, &KeyboardDismissal::tapped);
    // The observer blocks capture this weak reference. With a strong one, the notification centre
    // would keep the helper alive, and its destructor, which removes the observers, would not run.
    Weak<KeyboardDismissal> weak = dismissal;
    auto center = NSNotificationCenter::defaultCenter();
    // Delivery on the main queue matters because the handlers change the view's recognisers, which
    // UIKit allows on the main thread only.
    auto queue = NSOperationQueue::mainQueue();
    dismissal->showToken = center->addObserverForName(UIKeyboardWillShowNotification, nullptr, queue,
                                                      [weak](const NSNotification&) { keyboardWillChange(weak, true); });
    dismissal->hideToken = center->addObserverForName(UIKeyboardWillHideNotification, nullptr, queue,
                                                      [weak](const NSNotification&) { keyboardWillChange(weak, false); });
    detail::setAssociatedValue(vc, kKey, dismissal);
}

Ref<UITapGestureRecognizer> dismissKeyboardRecognizer(const Ref<UIViewController>& vc) {
    auto dismissal = vc ? detail::associated<KeyboardDismissal>(vc, kKey) : nullptr;
    return dismissal ? dismissal->recognizer : nullptr;
}

void tapAnywhereToDismissKeyboard(const Ref<UIViewController>& vc, const Ref<UIGestureRecognizer>&) {
    // Asking a controller for its view loads it, so the check keeps a screen that was not yet
    // displayed from building its view just to end editing.
    if (vc && vc->isViewLoaded()) vc->view()->endEditing(true);
}

}  // namespace UIViewController_DismissKeyboard
