/*
 * Events travel from SearchBar through SearchDisplayController to SearchDisplayDelegate, which can
 * veto an edit, hold back a table reload or decide how the return key ends. The bar refers to the
 * controller weakly, and the controller refers weakly to bar, screens and delegate, so an owner
 * elsewhere has to keep each of them alive. One flag, changed through setActive, decides whether
 * the page is put up or taken away.
 */
#pragma once
// Ties a SearchBar to the screen showing it and to the page laid over that screen while the bar
// is edited (the history and suggestion page). It is the bar's delegate: it passes the bar's
// events on, refuses a text longer than 40 UTF-16 units, and shows or takes away the page.

#include "search/entry/SearchBar.h"
#include "search/entry/TableViewController.h"
#include "search/entry/UIViewController+SearchDisplayControllerSupport.h"
#include "ui/base/screens/BaseViewController.h"

class SearchDisplayController;

// The default answers match what the controller does with no delegate at all: edits pass, tables
// reload, and the return key ends the search mode. A screen overrides just what it needs.
class SearchDisplayDelegate {
public:
    virtual ~SearchDisplayDelegate() = default;
    using DC = Ref<SearchDisplayController>;
    // Sent when the bar asks whether editing may begin, before the page is put up.
    virtual void searchDisplayControllerWillBeginSearch(const DC& dc) { (void)dc; }
    // Sent once the controller is active.
    virtual void searchDisplayControllerDidBeginSearch(const DC& dc) { (void)dc; }
    virtual void searchDisplayControllerWillEndSearch(const DC& dc) { (void)dc; }
    virtual void searchDisplayControllerDidEndSearch(const DC& dc) { (void)dc; }
    virtual void searchDisplayControllerDidCancel(const DC& dc) { (void)dc; }
    // nullopt: not implemented (the controller then becomes inactive and answers NO to the bar).
    virtual std::optional<bool> searchDisplayControllerDidSearch(const DC& dc) {
        (void)dc;
        return std::nullopt;
    }
    // Asked only for edits that have passed the range and length checks; a lone line break is
    // accepted without asking.
    virtual bool searchDisplayController_shouldChangeTextInRange_replacementText(const DC& dc, NSRange range,
                                                                                 const std::string& text) {
        (void)dc, (void)range, (void)text;
        return true;
    }
    // True reloads the page's table at once with the rows it has now. A delegate whose rows arrive
    // later can answer false and reload then.
    virtual bool searchDisplayController_shouldReloadTableForSearchString(const DC& dc, const std::string& text) {
        (void)dc, (void)text;
        return true;
    }
    virtual bool searchDisplayController_shouldReloadTableForSearchScope(const DC& dc, unsigned long scope) {
        (void)dc, (void)scope;
        return true;
    }
    virtual void searchDisplayControllerScanButtonClicked(const DC& dc) { (void)dc; }
    virtual void searchDisplayControllerChatButtonClicked(const DC& dc) { (void)dc; }
    virtual void searchDisplayControllerLocateButtonClicked(const DC& dc) { (void)dc; }
};

class SearchDisplayController : public NSObject, public SearchBarDelegate {
public:
    // Inclusive: a text of exactly 40 units is accepted, 41 is refused.
    static constexpr unsigned long kMaxTextLength = 40;

    SearchDisplayController(const Ref<SearchBar>& bar, const Ref<BaseViewController>& contents,
                            const Ref<BaseViewController>& results);
    void didInit() override;
    ~SearchDisplayController() override;

    // Locked at each use, so a missing bar or screen makes the step that needs it do nothing.
    Weak<SearchBar> searchBar;
    Weak<BaseViewController> searchContentsController;
    Weak<BaseViewController> searchResultsViewController;
    Weak<SearchDisplayDelegate> delegate;

    // Tells the last state asked for through setActive, not whether the page is on screen.
    bool isActive() const { return active_; }
    // The animated flag has no effect on the change.
    void setActive(bool active, bool animated);
    void setActive(bool active) { setActive(active, false); }

    bool searchBarShouldBeginEditing(const Ref<SearchBar>& bar) override;
    void searchBarTextDidBeginEditing(const Ref<SearchBar>& bar) override;
    bool searchBarShouldEndEditing(const Ref<SearchBar>& bar) override;
    void searchBarTextDidEndEditing(const Ref<SearchBar>& bar) override;
    bool searchBar_shouldChangeTextInRange_replacementText(const Ref<SearchBar>& bar, NSRange range,
                                                           const std::string& text) override;
    void searchBar_textDidChange(const Ref<SearchBar>& bar, const std::string& text) override;
    bool searchBarSearchButtonClicked(const Ref<SearchBar>& bar) override;
    void searchBarCancelButtonClicked(const Ref<SearchBar>& bar) override;
    void searchBarChatButtonClicked(const Ref<SearchBar>& bar) override;
    void searchBarScanButtonClicked(const Ref<SearchBar>& bar) override;
    void searchBarLocateButtonClicked(const Ref<SearchBar>& bar) override;
    void searchBar_selectedScopeDidChange(const Ref<SearchBar>& bar, long scope) override;

private:
    // Needs a results page that implements TableViewController; otherwise null, and reloadResults
    // does nothing.
    Ref<UITableView> resultsTable() const;
    void reloadResults() const;
    bool active_ = false;
};
