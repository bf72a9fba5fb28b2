// UIAlertView, UIActionSheet and UIAlertController.

#include <algorithm>

#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/bars/UITabBar.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/bars/UIToolbar.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/detail/AlertPanelView.h"

namespace {
// The alerts and sheets shown now, oldest first, each filling a window of its own at alert
// level. Only the newest one's window is shown; the ones under it come back as it goes.
struct ShownAlert {
    // Owning reference: a shown alert or sheet stays alive through this entry even if the caller
    // keeps none of its own.
    Ref<UIView> alert;
    Ref<UIWindow> window;
};
// The list is a local static, built on first use, so it does not depend on the order in which
// other globals are initialised.
std::vector<ShownAlert>& alertStack() {
    static std::vector<ShownAlert> v;
    return v;
}

// Puts the alert in a new window and makes it the newest entry. With A shown and B arriving, A's
// window is hidden but A stays in the list, so removeFromAlertWindow can bring it back once B
// goes.
void showInAlertWindow(const Ref<UIView>& alert) {
    auto& stack = alertStack();
    if (!stack.empty()) stack.back().window->setHidden(true);
    auto window = make<UIWindow>(UIScreen::mainScreen()->bounds());
    window->windowLevel = UIWindowLevelAlert;
    alert->setFrame(window->bounds());
    // Both dimensions flex, so the alert goes on filling its window if the window changes size
    // after this.
    alert->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    window->addSubview(alert);
    stack.push_back({alert, window});
    window->setHidden(false);
}

// Works for an entry at any depth. With A, B and C stacked, removing C shows B again, while
// removing B changes nothing on screen because C is still the newest. An alert that is not in the
// list is ignored.
void removeFromAlertWindow(const UIView* alert) {
    auto& stack = alertStack();
    auto it = std::find_if(stack.begin(), stack.end(), [&](const ShownAlert& s) { return s.alert.get() == alert; });
    if (it == stack.end()) return;
    // Has to be worked out before the erase, which invalidates the iterator.
    bool wasDrawn = it + 1 == stack.end();
    // The copy holds the alert and its window past the erase; without it the calls below could
    // reach objects whose last reference went with the entry.
    ShownAlert gone = *it;
    stack.erase(it);
    gone.window->setHidden(true);
    gone.alert->removeFromSuperview();
    if (wasDrawn && !stack.empty()) stack.back().window->setHidden(false);
}

// Returns a snapshot of owning references, so callers can loop over it while alerts come and go
// from the stack itself.
template <class T> std::vector<Ref<T>> shownOfKind() {
    std::vector<Ref<T>> out;
    for (auto& s : alertStack())
        if (auto a = std::dynamic_pointer_cast<T>(s.alert)) out.push_back(a);
    return out;
}
// Forgets every shown one of a kind without touching the application (it may be gone).
template <class T> void forgetOfKind() {
    auto& stack = alertStack();
    for (auto it = stack.begin(); it != stack.end();) {
        if (!std::dynamic_pointer_cast<T>(it->alert)) {
            ++it;
            continue;
        }
        it->alert->removeFromSuperview();
        // Erasing hands back the next entry, which is why the iterator is advanced by hand only
        // for entries that are kept.
        it = stack.erase(it);
    }
}

// Fills a view with the panel the first time it is shown.
Ref<AlertPanelView> panelIn(UIView& host, Ref<AlertPanelView>& panel, AlertPanelView::Style style) {
    // The panel is stored through the reference into the caller's own field, so a second showing
    // reuses it, and the style counts only when it is first made.
    if (!panel) {
        panel = make<AlertPanelView>(style);
        host.addSubview(panel);
    }
    // Set on every showing, not only the first, because the host's bounds may have changed in
    // between.
    panel->setFrame(host.bounds());
    return panel;
}
}  // namespace

// --- alert view

UIAlertView::UIAlertView(std::string title, std::string message, const Ref<UIAlertViewDelegate>& delegate,
                         std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : title(std::move(title)),
      message(std::move(message)),
      delegate(delegate) {
    // A cancel button given here takes index 0 and the others follow: cancel "No" with others
    // "Yes" and "Later" gives 0, 1 and 2. Delegates receive these indices, so the order must hold.
    if (cancelButtonTitle) {
        cancelButtonIndex = 0;
        buttons_.push_back(*cancelButtonTitle);
    }
    for (auto& t : otherButtonTitles) buttons_.push_back(t);
}

// Replaces the text fields outright, so anything typed into or set on the earlier ones is lost
// with them. The login style gives the plain field index 0 and the secure one index 1; the other
// styles that have fields give just one.
void UIAlertView::setAlertViewStyle(UIAlertViewStyle style) {
    style_ = style;
    fields_.clear();
    if (style == UIAlertViewStyleDefault) return;
    auto first = make<UITextField>();
    if (style == UIAlertViewStyleSecureTextInput) first->secureTextEntry = true;
    fields_.push_back(first);
    if (style == UIAlertViewStyleLoginAndPasswordInput) {
        auto password = make<UITextField>();
        password->secureTextEntry = true;
        fields_.push_back(password);
    }
}

Ref<UITextField> UIAlertView::textFieldAtIndex(long index) {
    // The platform raises for a field the style lacks; nil is the safe answer.
    if (index < 0 || index >= static_cast<long>(fields_.size())) return nullptr;
    return fields_[index];
}

long UIAlertView::addButtonWithTitle(const std::string& t) {
    buttons_.push_back(t);
    // The index of the button just added, the same number the delegate is later given for it.
    return static_cast<long>(buttons_.size()) - 1;
}
std::string UIAlertView::buttonTitleAtIndex(long index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[index] : "";
}
// Gives -1 when there is no button besides the cancel one. A press index is never negative by the
// time it is compared with this, so -1 matches no button.
long UIAlertView::firstOtherButtonIndex() const {
    for (long i = 0; i < numberOfButtons(); ++i)
        if (i != cancelButtonIndex) return i;
    return -1;
}
// The button counts as enabled both when there is no delegate and when the delegate gives no
// answer.
bool UIAlertView::isFirstOtherButtonEnabled() {
    auto d = delegate.lock();
    if (!d) return true;
    return d->alertViewShouldEnableFirstOtherButton(self<UIAlertView>()).value_or(true);
}

// Buttons, title and message are read only after willPresentAlertView, so changes the delegate
// makes there still reach the panel. The delegate is locked afresh for each call, since it is held
// weakly and may be gone by the later one. Showing a visible alert does nothing.
void UIAlertView::show() {
    if (visible_) return;
    auto me = self<UIAlertView>();
    if (auto d = delegate.lock()) d->willPresentAlertView(me);
    visible_ = true;
    // Must come before panelIn: this sets the alert's frame to the window's bounds, and panelIn
    // sizes the panel from the alert's own bounds.
    showInAlertWindow(me);
    std::vector<AlertPanelView::Button> shown;
    for (long i = 0; i < numberOfButtons(); ++i) {
        bool cancel = i == cancelButtonIndex;
        shown.push_back({buttons_[i], cancel ? AlertPanelView::ButtonKind::Cancel : AlertPanelView::ButtonKind::Default, cancel,
                         alertButtonTitleColor(i)});
    }
    auto panel = panelIn(*this, panel_, AlertPanelView::Style::Alert);
    panel->setContent(title, message, fields_, std::move(shown));
    panel->setCustomViews(alertContentView(), alertBackgroundView());
    // The alert owns the panel and the panel owns these callbacks, so capturing the alert strongly
    // would form a cycle and neither would be freed.
    Weak<UIAlertView> weak = me;
    panel->onPress = [weak](long index) {
        if (auto a = weak.lock()) a->pressButtonAtIndex(index);
    };
    // Only the first other button can be disabled. The delegate is asked each time the panel calls
    // this, so the answer can follow what has been typed into a field.
    panel->isEnabled = [weak](long index) {
        auto a = weak.lock();
        return !a || index != a->firstOtherButtonIndex() || a->isFirstOtherButtonEnabled();
    };
    if (auto d = delegate.lock()) d->didPresentAlertView(me);
}

void UIAlertView::pressButtonAtIndex(long index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) return;
    // Checked again here because this method can be called without going through the panel's own
    // enabled test.
    if (index == firstOtherButtonIndex() && !isFirstOtherButtonEnabled()) return;
    auto me = self<UIAlertView>();
    if (auto d = delegate.lock()) d->alertView_clickedButtonAtIndex(me, index);
    // Does nothing if the delegate already dismissed the alert from its clicked callback, since
    // visible_ is false by then.
    dismissWithClickedButtonIndex(index, true);
}

// The index goes to the delegate as given, without a range check, and the animation flag is
// ignored. The delegate's willDismiss call runs while the alert still counts as visible, its
// didDismiss call after it has left the stack.
void UIAlertView::dismissWithClickedButtonIndex(long index, bool) {
    if (!visible_) return;
    // Leaving the stack may drop the last other reference to this alert; this one keeps it alive
    // until the final delegate call returns.
    auto me = self<UIAlertView>();
    if (auto d = delegate.lock()) d->alertView_willDismissWithButtonIndex(me, index);
    visible_ = false;
    removeFromAlertWindow(this);
    if (auto d = delegate.lock()) d->alertView_didDismissWithButtonIndex(me, index);
}

std::vector<Ref<UIAlertView>> UIAlertView::visibleAlerts() { return shownOfKind<UIAlertView>(); }
void UIAlertView::resetVisibleAlerts() {
    // The flags are cleared first, because shownOfKind can no longer find the alerts once they are
    // off the stack, and one left visible would make a later show() return at once. No delegate is
    // told.
    for (auto& a : shownOfKind<UIAlertView>()) a->visible_ = false;
    forgetOfKind<UIAlertView>();
}

// --- action sheet

UIActionSheet::UIActionSheet(std::string title, const Ref<UIActionSheetDelegate>& delegate,
                             std::optional<std::string> cancelButtonTitle, std::optional<std::string> destructiveButtonTitle,
                             std::vector<std::string> otherButtonTitles)
    : title(std::move(title)),
      delegate(delegate) {
    // Numbering runs destructive, others, cancel: "Delete", then "Copy" and "Move", then "Cancel"
    // gives 0, 1, 2 and 3. An alert view puts its cancel button first instead.
    if (destructiveButtonTitle) {
        destructiveButtonIndex = 0;
        buttons_.push_back(*destructiveButtonTitle);
    }
    for (auto& t : otherButtonTitles) buttons_.push_back(t);
    if (cancelButtonTitle) {
        // Taken before the push, when the size is still the index the cancel button is about to
        // get.
        cancelButtonIndex = static_cast<long>(buttons_.size());
        buttons_.push_back(*cancelButtonTitle);
        cancelLast_ = true;
    }
}

long UIActionSheet::addButtonWithTitle(const std::string& t) {
    // Buttons added later go after the others (and after a cancel given at creation, as
    // the platform numbers them).
    buttons_.push_back(t);
    return static_cast<long>(buttons_.size()) - 1;
}
std::string UIActionSheet::buttonTitleAtIndex(long index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[index] : "";
}
// Skips both special buttons, so "Delete", "Copy", "Cancel" gives 1; -1 when there are no others.
long UIActionSheet::firstOtherButtonIndex() const {
    for (long i = 0; i < numberOfButtons(); ++i)
        if (i != cancelButtonIndex && i != destructiveButtonIndex) return i;
    return -1;
}

// Every show method ends up here. Where the sheet was shown from is recorded before the delegate
// is called but does not affect its position. The order of steps matters as in UIAlertView::show:
// the delegate first, then the window, then the panel sized from it.
void UIActionSheet::present(const std::string& from, const Ref<UIView>& view) {
    if (visible_) return;
    auto me = self<UIActionSheet>();
    shownFrom_ = from;
    shownIn_ = view;
    if (auto d = delegate.lock()) d->willPresentActionSheet(me);
    visible_ = true;
    // On the phone a sheet rises from the bottom of the screen whatever it was shown from.
    showInAlertWindow(me);
    std::vector<AlertPanelView::Button> shown;
    for (long i = 0; i < numberOfButtons(); ++i) {
        // Cancel is tested first, so a button whose index is set as both cancel and destructive is
        // treated as cancel.
        auto kind = i == cancelButtonIndex        ? AlertPanelView::ButtonKind::Cancel
                    : i == destructiveButtonIndex ? AlertPanelView::ButtonKind::Destructive
                                                  : AlertPanelView::ButtonKind::Default;
        shown.push_back({buttons_[i], kind, kind == AlertPanelView::ButtonKind::Cancel, nullptr});
    }
    auto panel = panelIn(*this, panel_, AlertPanelView::Style::Sheet);
    panel->setContent(title, std::nullopt, {}, std::move(shown));
    // If this is not a real button's index, a press reported with it is dropped by the range check
    // in pressButtonAtIndex.
    panel->backdropTapIndex = cancelButtonIndex;
    Weak<UIActionSheet> weak = me;
    panel->onPress = [weak](long index) {
        if (auto s = weak.lock()) s->pressButtonAtIndex(index);
    };
    if (auto d = delegate.lock()) d->didPresentActionSheet(me);
}
void UIActionSheet::showInView(const Ref<UIView>& view) { present("view", view); }
void UIActionSheet::showFromTabBar(const Ref<UITabBar>& tabBar) { present("tabBar", cast<UIView>(tabBar)); }
void UIActionSheet::showFromToolbar(const Ref<UIToolbar>& toolbar) { present("toolbar", cast<UIView>(toolbar)); }
// The item is not kept; the sheet records only the kind of origin, with no view.
void UIActionSheet::showFromBarButtonItem(const Ref<UIBarButtonItem>&, bool) { present("barButtonItem", nullptr); }
void UIActionSheet::showFromRect(CGRect rect, const Ref<UIView>& view, bool) {
    shownRect_ = rect;
    present("rect", view);
}

// Has no enabled check, unlike the alert view's, as sheets give their panel no isEnabled test. The
// clicked call comes before the dismissal and its two calls.
void UIActionSheet::pressButtonAtIndex(long index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) return;
    auto me = self<UIActionSheet>();
    if (auto d = delegate.lock()) d->actionSheet_clickedButtonAtIndex(me, index);
    dismissWithClickedButtonIndex(index, true);
}

void UIActionSheet::dismissWithClickedButtonIndex(long index, bool) {
    if (!visible_) return;
    // Holds the sheet through the last delegate call, as its stack entry may be the only other
    // owner.
    auto me = self<UIActionSheet>();
    if (auto d = delegate.lock()) d->actionSheet_willDismissWithButtonIndex(me, index);
    visible_ = false;
    removeFromAlertWindow(this);
    if (auto d = delegate.lock()) d->actionSheet_didDismissWithButtonIndex(me, index);
}

std::vector<Ref<UIActionSheet>> UIActionSheet::visibleSheets() { return shownOfKind<UIActionSheet>(); }
void UIActionSheet::resetVisibleSheets() {
    // Cleared while the sheets can still be found on the stack; a flag left set would make
    // present() ignore them from then on.
    for (auto& s : shownOfKind<UIActionSheet>()) s->visible_ = false;
    forgetOfKind<UIActionSheet>();
}

// --- alert controller

void UIAlertController::setTitle(const std::string& t) {
    UIViewController::setTitle(t);
    // The panel takes its heading from alertTitle, so both copies are set together.
    alertTitle = t;
}

void UIAlertController::addAction(const Ref<UIAlertAction>& action) {
    if (!action) return;
    // A second cancel action is dropped silently and the first one stays.
    if (action->style == UIAlertActionStyleCancel)
        for (auto& a : actions_)
            if (a->style == UIAlertActionStyleCancel) return;
    actions_.push_back(action);
}

void UIAlertController::addTextFieldWithConfigurationHandler(std::function<void(const Ref<UITextField>&)> configure) {
    // For an action sheet no field is made and the handler is never called.
    if (preferredStyle != UIAlertControllerStyleAlert) return;
    auto field = make<UITextField>();
    // Added before the handler runs, so the handler already finds the field in the controller's
    // list.
    textFields_.push_back(field);
    if (configure) configure(field);
}

void UIAlertController::loadView() {
    setView(make<AlertPanelView>(preferredStyle == UIAlertControllerStyleAlert ? AlertPanelView::Style::Alert
                                                                               : AlertPanelView::Style::Sheet));
}

// Rebuilds the panel's whole content on every appearance, so actions, fields and texts set after
// the view was loaded are still picked up. A view that is not an AlertPanelView is left alone.
void UIAlertController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    auto panel = std::dynamic_pointer_cast<AlertPanelView>(view());
    if (!panel) return;
    // The preferred action is the bold one; without it, the cancel action is.
    bool preferred = preferredAction && std::find(actions_.begin(), actions_.end(), preferredAction) != actions_.end();
    std::vector<AlertPanelView::Button> shown;
    long cancelIndex = -1;
    for (long i = 0; i < static_cast<long>(actions_.size()); ++i) {
        auto& a = actions_[i];
        auto kind = a->style == UIAlertActionStyleCancel        ? AlertPanelView::ButtonKind::Cancel
                    : a->style == UIAlertActionStyleDestructive ? AlertPanelView::ButtonKind::Destructive
                                                                : AlertPanelView::ButtonKind::Default;
        if (kind == AlertPanelView::ButtonKind::Cancel) cancelIndex = i;
        // The third value marks the emphasised button. With "Cancel" and "Save" and Save
        // preferred, only Save gets it; if the preferred action was never added, Cancel does.
        shown.push_back(
            {a->title, kind, preferred ? a == preferredAction : kind == AlertPanelView::ButtonKind::Cancel, a->titleTextColor});
    }
    panel->setContent(alertTitle, message, textFields_, std::move(shown));
    panel->backdropTapIndex = preferredStyle == UIAlertControllerStyleActionSheet ? cancelIndex : -1;
    // The panel is the controller's own view, so a strong capture in its callbacks would keep both
    // alive for good.
    Weak<UIAlertController> weak = self<UIAlertController>();
    panel->onPress = [weak](long index) {
        auto me = weak.lock();
        if (me && index >= 0 && index < static_cast<long>(me->actions_.size())) me->pressAction(me->actions_[index]);
    };
    panel->isEnabled = [weak](long index) {
        auto me = weak.lock();
        // Unknown indices count as enabled here, which is harmless because onPress checks the
        // range itself before acting.
        return !me || index < 0 || index >= static_cast<long>(me->actions_.size()) || me->actions_[index]->enabled;
    };
}

// Ignores actions that are null, disabled or not among this controller's own.
void UIAlertController::pressAction(const Ref<UIAlertAction>& action) {
    if (!action || !action->enabled) return;
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return;
    // Keeps the controller alive until this method returns, even if dismissal releases the
    // presenter's reference.
    auto keep = self<UIAlertController>();
    // The handler runs once the alert has gone, as the platform runs it.
    auto run = [action] {
        if (action->handler) action->handler(action);
    };
    // The handler is passed as the completion of the dismissal; a controller that nobody presents
    // has nothing to wait for, so it runs at once.
    if (presentingViewController()) dismissViewControllerAnimated(false, run);
    else run();
}
