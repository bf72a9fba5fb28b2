#pragma once
// The search entry: the search bar with its category switch over the history, hot-word and
// suggestion page. A submitted or picked word opens the search screen on the opener's outer
// stack with the category, the word, its origin and the opener's conditions, and the entry
// closes itself. It runs no search and writes no history itself.

#include <functional>
#include <optional>
#include <string>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "search/entry/SearchBar.h"
#include "search/entry/SearchHistoryViewController.h"
#include "ui/base/screens/BaseViewController.h"

class SearchTipViewController : public BaseViewController, public SearchBarDelegate, public SearchHistoryViewControllerDelegate {
public:
    explicit SearchTipViewController(const Ref<UINavigationController>& root) : rootViewController(root) {}
    ~SearchTipViewController() override;

    Weak<UINavigationController> rootViewController;
    unsigned long searchStyle() const { return searchStyle_; }
    void setSearchStyle(unsigned long style);
    Json defaultFilterConditions;
    void setDefaultFilterConditions(const Json& conditions) { defaultFilterConditions = conditions; }
    std::optional<std::string> source;
    void setSource(const std::optional<std::string>& s) { source = s; }
    Ref<SearchBar> searchBar;
    Ref<SearchHistoryViewController> historyViewController;
    UIStatusBarStyle statusBarStyle = UIStatusBarStyleDefault;

    void show();
    void dismiss();
    // Opens the search screen with the trimmed word; a blank one does nothing.
    void searchAction(const std::string& keyword, std::function<void()> finished);

    void viewDidLoad() override;
    void viewDidAppealedFistHangdle() override;

    bool searchBarShouldBeginEditing(const Ref<SearchBar>& bar) override;
    void searchBar_textDidChange(const Ref<SearchBar>& bar, const std::string& text) override;
    void searchBar_selectedScopeDidChange(const Ref<SearchBar>& bar, long scope) override;
    bool searchBarSearchButtonClicked(const Ref<SearchBar>& bar) override;
    void searchBarCancelButtonClicked(const Ref<SearchBar>& bar) override;

    void searchHistoryVC_didSelected_type(const Ref<SearchHistoryViewController>& vc, const std::string& word,
                                          long type) override;
    void cancelSearchHistoryVC(const Ref<SearchHistoryViewController>& vc) override;
    void didSelectOrganizationAction_withUrl(const Ref<SearchHistoryViewController>& vc, const std::string& url) override;

    void keyBordDidShow(const NSNotification& notification);
    void moveInputBarWithKeyboardHeight(CGFloat height, double duration);

    // The navigation controller a search screen is pushed on: the one holding the opener's
    // stack, or the opener's own when it has no outer one.
    Ref<UINavigationController> outerNavigationController() const;

private:
    void updateHistoryPage();
    unsigned long searchStyle_ = 0;
};
