// UIAlertView, UIActionSheet and UIAlertController.

#include <algorithm>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIAlertView.h"
#include "platform/uikit/UITabBar.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"

namespace {
// The list holds a reference to each alert on screen, so an alert outlives the caller's own
// reference until it is dismissed. It is created on first use.
std::vector<Ref<UIAlertView>>& shownAlerts() {
    static std::vector<Ref<UIAlertView>> v;
    return v;
}
std::vector<Ref<UIActionSheet>>& shownSheets() {
    static std::vector<Ref<UIActionSheet>> v;
    return v;
}
}  // namespace

// --- alert view

UIAlertView::UIAlertView(std::string title, std::string message, const Ref<UIAlertViewDelegate>& delegate,
                         std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : title(std::move(title)), message(std::move(message)), delegate(delegate) {
    // A cancel button takes index 0 and moves the others up by one: cancel "No" with others "Yes"
    // and "Later" gives 0, 1, 2. Sheets number theirs differently.
    if (cancelButtonTitle) {
        cancelButtonIndex = 0;
        buttons_.push_back(*cancelButtonTitle);
    }
    for (auto& t : otherButtonTitles) buttons_.push_back(t);
}

void UIAlertView::setAlertViewStyle(UIAlertViewStyle style) {
    style_ = style;
    // The fields are rebuilt on every call, so setting a style, even the same one, drops the old
    // fields and their text.
    fields_.clear();
    if (style == UIAlertViewStyleDefault) return;
    auto first = make<UITextField>();
    if (style == UIAlertViewStyleSecureTextInput) first->secureTextEntry = true;
    fields_.push_back(first);
    // Field 0 is the plain login field and field 1 the hidden password.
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
    // The new button is last, so its index is the count less one; existing indexes do not move.
    return static_cast<long>(buttons_.size()) - 1;
}
std::string UIAlertView::buttonTitleAtIndex(long index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[index] : "";
}
// Steps over the cancel button wherever it is: 1 when cancel is at 0, and -1 when there is no
// other button.
long UIAlertView::firstOtherButtonIndex() const {
    for (long i = 0; i < numberOfButtons(); ++i)
        if (i != cancelButtonIndex) return i;
    return -1;
}
// Without a delegate, or when the delegate gives no answer, the button counts as enabled.
bool UIAlertView::isFirstOtherButtonEnabled() {
    auto d = delegate.lock();
    if (!d) return true;
    return d->alertViewShouldEnableFirstOtherButton(self<UIAlertView>()).value_or(true);
}

void UIAlertView::show() {
    if (visible_) return;
    auto me = self<UIAlertView>();
    // The delegate is locked afresh for every call, because it may be released by what an earlier
    // callback did. The alert joins the visible list only after this first call.
    if (auto d = delegate.lock()) d->willPresentAlertView(me);
    visible_ = true;
    shownAlerts().push_back(me);
    if (auto d = delegate.lock()) d->didPresentAlertView(me);
}

void UIAlertView::pressButtonAtIndex(long index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) return;
    // A disabled first button swallows the press: no delegate call and no dismissal.
    if (index == firstOtherButtonIndex() && !isFirstOtherButtonEnabled()) return;
    auto me = self<UIAlertView>();
    if (auto d = delegate.lock()) d->alertView_clickedButtonAtIndex(me, index);
    // If the delegate already dismissed the alert in the click call, visible_ is false by now and
    // this does nothing, so the dismissal calls are not repeated.
    dismissWithClickedButtonIndex(index, true);
}

void UIAlertView::dismissWithClickedButtonIndex(long index, bool) {
    if (!visible_) return;
    // Keeps the alert alive to the end of the method, as the list may hold the last other
    // reference and drops it below.
    auto me = self<UIAlertView>();
    if (auto d = delegate.lock()) d->alertView_willDismissWithButtonIndex(me, index);
    visible_ = false;
    auto& v = shownAlerts();
    v.erase(std::remove(v.begin(), v.end(), me), v.end());
    if (auto d = delegate.lock()) d->alertView_didDismissWithButtonIndex(me, index);
}

// Returns a copy, so a caller can dismiss alerts while looping over the result.
std::vector<Ref<UIAlertView>> UIAlertView::visibleAlerts() { return shownAlerts(); }
// Only empties the list; no delegate hears of it.
void UIAlertView::resetVisibleAlerts() { shownAlerts().clear(); }

// --- action sheet

UIActionSheet::UIActionSheet(std::string title, const Ref<UIActionSheetDelegate>& delegate,
                             std::optional<std::string> cancelButtonTitle,
                             std::optional<std::string> destructiveButtonTitle,
                             std::vector<std::string> otherButtonTitles)
    : title(std::move(title)), delegate(delegate) {
    // Indexes run destructive, others, cancel: "Delete", "Copy", "Move" and "Cancel" get 0, 1, 2
    // and 3.
    if (destructiveButtonTitle) {
        destructiveButtonIndex = 0;
        buttons_.push_back(*destructiveButtonTitle);
    }
    for (auto& t : otherButtonTitles) buttons_.push_back(t);
    if (cancelButtonTitle) {
        cancelButtonIndex = static_cast<long>(buttons_.size());
        buttons_.push_back(*cancelButtonTitle);
        cancelLast_ = true;
    }
}

long UIActionSheet::addButtonWithTitle(const std::string& t) {
    // Buttons added later go after the others (and after a cancel given at creation, as
    // the platform numbers them).
    buttons_.push_back(t);
    // With a cancel button at 3 from creation, the next button gets 4 and the cancel index stays
    // at 3.
    return static_cast<long>(buttons_.size()) - 1;
}
std::string UIActionSheet::buttonTitleAtIndex(long index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[index] : "";
}
// Gives -1 when the sheet has only cancel and destructive buttons.
long UIActionSheet::firstOtherButtonIndex() const {
    for (long i = 0; i < numberOfButtons(); ++i)
        if (i != cancelButtonIndex && i != destructiveButtonIndex) return i;
    return -1;
}

// All the show methods end here. The source and view are stored before the delegate's first call,
// so they are already set when it runs. A sheet that is already up is left as it is.
void UIActionSheet::present(const std::string& from, const Ref<UIView>& view) {
    if (visible_) return;
    auto me = self<UIActionSheet>();
    shownFrom_ = from;
    shownIn_ = view;
    if (auto d = delegate.lock()) d->willPresentActionSheet(me);
    visible_ = true;
    shownSheets().push_back(me);
    if (auto d = delegate.lock()) d->didPresentActionSheet(me);
}
void UIActionSheet::showInView(const Ref<UIView>& view) { present("view", view); }
void UIActionSheet::showFromTabBar(const Ref<UITabBar>& tabBar) {
    present("tabBar", cast<UIView>(tabBar));
}
void UIActionSheet::showFromToolbar(const Ref<UIToolbar>& toolbar) {
    present("toolbar", cast<UIView>(toolbar));
}
// The sheet records only that it came from a bar button item; no view is stored.
void UIActionSheet::showFromBarButtonItem(const Ref<UIBarButtonItem>&, bool) { present("barButtonItem", nullptr); }
void UIActionSheet::showFromRect(CGRect rect, const Ref<UIView>& view, bool) {
    // Stored before present so that the delegate's first call already finds the rectangle in
    // place.
    shownRect_ = rect;
    present("rect", view);
}

void UIActionSheet::pressButtonAtIndex(long index) {
    if (!visible_ || index < 0 || index >= numberOfButtons()) return;
    auto me = self<UIActionSheet>();
    if (auto d = delegate.lock()) d->actionSheet_clickedButtonAtIndex(me, index);
    // As with alerts, a sheet that the delegate dismissed during the click call is not dismissed
    // twice.
    dismissWithClickedButtonIndex(index, true);
}

void UIActionSheet::dismissWithClickedButtonIndex(long index, bool) {
    if (!visible_) return;
    // Holds the sheet through the last delegate call, after the list has let go of it.
    auto me = self<UIActionSheet>();
    if (auto d = delegate.lock()) d->actionSheet_willDismissWithButtonIndex(me, index);
    visible_ = false;
    auto& v = shownSheets();
    v.erase(std::remove(v.begin(), v.end(), me), v.end());
    if (auto d = delegate.lock()) d->actionSheet_didDismissWithButtonIndex(me, index);
}

std::vector<Ref<UIActionSheet>> UIActionSheet::visibleSheets() { return shownSheets(); }
void UIActionSheet::resetVisibleSheets() { shownSheets().clear(); }

// --- alert controller

void UIAlertController::setTitle(const std::string& t) {
    // The title is kept twice, in the base controller and in alertTitle, so changes must go
    // through here to keep the two equal.
    UIViewController::setTitle(t);
    alertTitle = t;
}

void UIAlertController::addAction(const Ref<UIAlertAction>& action) {
    if (!action) return;
    // Only one cancel action is kept: the first stays and later ones are dropped without notice.
    // Other styles may repeat.
    if (action->style == UIAlertActionStyleCancel)
        for (auto& a : actions_)
            if (a->style == UIAlertActionStyleCancel) return;
    actions_.push_back(action);
}

void UIAlertController::addTextFieldWithConfigurationHandler(std::function<void(const Ref<UITextField>&)> configure) {
    // Only the alert style takes text fields; an action sheet ignores the call, and the
    // configuration handler does not run.
    if (preferredStyle != UIAlertControllerStyleAlert) return;
    auto field = make<UITextField>();
    textFields_.push_back(field);
    if (configure) configure(field);
}

void UIAlertController::pressAction(const Ref<UIAlertAction>& action) {
    if (!action || !action->enabled) return;
    // An action that was never added to this controller is ignored, even if it is enabled.
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return;
    // Holds the controller while it is being dismissed, since the presenter may have had the last
    // reference. The closure below copies the action for the same reason.
    auto keep = self<UIAlertController>();
    // The handler runs once the alert has gone, as the platform runs it.
    auto run = [action] {
        if (action->handler) action->handler(action);
    };
    // A controller that is not presented has nothing to wait for, so its handler runs at once.
    if (presentingViewController()) dismissViewControllerAnimated(false, run);
    else run();
}

// The first action with this title wins. True means that a title matched, not that a handler ran:
// a disabled action also gives true.
bool UIAlertController::pressActionWithTitle(const std::string& t) {
    for (auto& a : actions_)
        if (a->title == t) {
            pressAction(a);
            return true;
        }
    return false;
}
