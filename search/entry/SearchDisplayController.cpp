/*
 * Takes the search bar's events, runs the results page over the contents screen, and hands each
 * event on to its own delegate with itself as sender. didInit does the wiring, after which the bar
 * calls in. The start of editing activates the controller, and cancel or an accepted search
 * deactivates it. Edits pass a length check before the delegate is asked. Bar, screens and
 * delegate are weak references locked on each use, so an event arriving after one of them is gone
 * skips that part.
 */
#include "search/entry/SearchDisplayController.h"

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/UIWindow.h"

SearchDisplayController::SearchDisplayController(const Ref<SearchBar>& bar, const Ref<BaseViewController>& contents,
                                                 const Ref<BaseViewController>& results)
    : searchBar(bar),
      searchContentsController(contents),
      searchResultsViewController(results) {}

// The wiring is done here and not in the constructor because it hands out a shared pointer to this
// object, which does not exist while the constructor runs.
void SearchDisplayController::didInit() {
    NSObject::didInit();
    auto me = self<SearchDisplayController>();
    if (auto bar = searchBar.lock()) bar->delegate = std::static_pointer_cast<SearchBarDelegate>(me);
    auto contents = searchContentsController.lock();
    auto results = searchResultsViewController.lock();
    // The cast finds out whether a screen supports being linked to this controller; a screen that
    // does not, or a null one, is passed over.
    if (auto* support = dynamic_cast<SearchDisplayControllerSupport*>(contents.get())) {
        support->displayController = me;
        support->searchResultsViewController = results;
    }
    if (auto* support = dynamic_cast<SearchDisplayControllerSupport*>(results.get())) support->displayController = me;
}

SearchDisplayController::~SearchDisplayController() {
    searchBar.reset();
    searchContentsController.reset();
    searchResultsViewController.reset();
}

// Null when the results page is gone or does not implement TableViewController, so callers test
// the result.
Ref<UITableView> SearchDisplayController::resultsTable() const {
    auto results = searchResultsViewController.lock();
    auto* table = dynamic_cast<TableViewController*>(results.get());
    return table ? table->searchResultsTableView() : nullptr;
}

void SearchDisplayController::reloadResults() const {
    if (auto table = resultsTable()) table->reloadData();
}

// Repeating the current state does nothing. The second argument is ignored, so the change is never
// animated.
void SearchDisplayController::setActive(bool active, bool) {
    if (active == active_) return;
    // Set before the views are touched, so a nested call with the same value, for instance from a
    // delegate reacting to the end of editing, returns at once.
    active_ = active;
    auto contents = searchContentsController.lock();
    auto results = searchResultsViewController.lock();
    if (!active) {
        if (auto bar = searchBar.lock()) bar->resignFirstResponder();
        if (results) {
            // Asking for view() would load the page just to remove it, hence the test first.
            if (results->isViewLoaded()) results->view()->removeFromSuperview();
            results->removeFromParentViewController();
        }
        return;
    }
    auto bar = searchBar.lock();
    if (!bar || !bar->window() || !contents || !results) return;
    // The bar's rectangle is converted into the contents view's coordinates, because the results
    // page is laid over that view. Without a custom bar it stays zero and adds no inset.
    CGRect nav = contents->customNavBar
                     ? contents->customNavBar->convertRectToView(contents->customNavBar->bounds(), contents->view())
                     : CGRect{};
    // Only the first showing sets the frame and insets. The insets are added to what the table
    // has, so doing this on every activation would push the rows down further each time. A bar at
    // y 0 with height 64 turns a top inset of 0 into 64.
    if (!results->isViewLoaded()) {
        results->view()->setFrame(contents->view()->bounds());
        if (auto table = resultsTable()) {
            const CGFloat bottom = nav.origin.y + nav.size.height;
            UIEdgeInsets inset = table->contentInset();
            inset.top += bottom;
            table->setContentInset(inset);
            UIEdgeInsets indicator = table->scrollIndicatorInsets();
            indicator.top += bottom;
            table->setScrollIndicatorInsets(indicator);
        }
    }
    contents->view()->addSubview(results->view());
    contents->addChildViewController(results);
}

bool SearchDisplayController::searchBarShouldBeginEditing(const Ref<SearchBar>&) {
    if (auto d = delegate.lock()) d->searchDisplayControllerWillBeginSearch(self<SearchDisplayController>());
    return true;
}

// The page is put up first, so the delegate hears of the beginning with the controller already
// active.
void SearchDisplayController::searchBarTextDidBeginEditing(const Ref<SearchBar>&) {
    setActive(true);
    if (auto d = delegate.lock()) d->searchDisplayControllerDidBeginSearch(self<SearchDisplayController>());
}

bool SearchDisplayController::searchBarShouldEndEditing(const Ref<SearchBar>&) {
    if (auto d = delegate.lock()) d->searchDisplayControllerWillEndSearch(self<SearchDisplayController>());
    return true;
}

// The end of editing alone leaves the page in place; it goes when setActive(false) runs.
void SearchDisplayController::searchBarTextDidEndEditing(const Ref<SearchBar>&) {
    if (auto d = delegate.lock()) d->searchDisplayControllerDidEndSearch(self<SearchDisplayController>());
}

bool SearchDisplayController::searchBar_shouldChangeTextInRange_replacementText(const Ref<SearchBar>& bar, NSRange range,
                                                                                const std::string& text) {
    // The return key arrives as a line break and must pass even when the text is already at the
    // limit.
    if (text == "\n") return true;
    const std::string current = bar->text();
    const unsigned long length = NSString_length(current);
    // Testing the location first keeps the unsigned subtraction from wrapping round; a range
    // outside the text is refused.
    if (range.location > length || range.length > length - range.location) return false;
    // With 38 units in the field, replacing 3 by 5 gives 40 and passes, while replacing 3 by 6
    // gives 41 and is refused.
    const unsigned long after = length - range.length + NSString_length(text);
    if (after > kMaxTextLength) return false;
    auto d = delegate.lock();
    return d ? d->searchDisplayController_shouldChangeTextInRange_replacementText(self<SearchDisplayController>(), range, text)
             : true;
}

void SearchDisplayController::searchBar_textDidChange(const Ref<SearchBar>& bar, const std::string&) {
    auto d = delegate.lock();
    if (!d || d->searchDisplayController_shouldReloadTableForSearchString(self<SearchDisplayController>(), bar->text()))
        reloadResults();
}

// No answer ends the search mode and refuses the key, true ends it and accepts the key, and false
// refuses the key but leaves the page up for further typing.
bool SearchDisplayController::searchBarSearchButtonClicked(const Ref<SearchBar>&) {
    auto d = delegate.lock();
    std::optional<bool> searched = d ? d->searchDisplayControllerDidSearch(self<SearchDisplayController>()) : std::nullopt;
    if (!searched) {
        setActive(false);
        return false;
    }
    if (*searched) setActive(false);
    return *searched;
}

// The page is taken away before the delegate is told, so isActive is already false in its
// callback.
void SearchDisplayController::searchBarCancelButtonClicked(const Ref<SearchBar>&) {
    setActive(false);
    if (auto d = delegate.lock()) d->searchDisplayControllerDidCancel(self<SearchDisplayController>());
}

void SearchDisplayController::searchBarChatButtonClicked(const Ref<SearchBar>&) {
    if (auto d = delegate.lock()) d->searchDisplayControllerChatButtonClicked(self<SearchDisplayController>());
}

void SearchDisplayController::searchBarScanButtonClicked(const Ref<SearchBar>&) {
    if (auto d = delegate.lock()) d->searchDisplayControllerScanButtonClicked(self<SearchDisplayController>());
}

void SearchDisplayController::searchBarLocateButtonClicked(const Ref<SearchBar>&) {
    if (auto d = delegate.lock()) d->searchDisplayControllerLocateButtonClicked(self<SearchDisplayController>());
}

// As with text changes, the table reloads unless a delegate answers false.
void SearchDisplayController::searchBar_selectedScopeDidChange(const Ref<SearchBar>&, long scope) {
    auto d = delegate.lock();
    if (!d || d->searchDisplayController_shouldReloadTableForSearchScope(self<SearchDisplayController>(),
                                                                         static_cast<unsigned long>(scope)))
        reloadResults();
}
