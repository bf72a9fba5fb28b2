#pragma once
// The search screen: the search bar in the navigation bar and one of the teacher, course and
// institution result pages under it. It owns the keyword, category, subject, origin and the
// opener's conditions, hands them to the visible page, lays the history and suggestion page
// over it while the bar is edited, and records every search in the category's history.

#include <optional>
#include <string>

#include "app/Base/Model/SubjectModel.h"
#include "search/entry/SearchBar.h"
#include "search/results/SearchContentViewControllerProtocol.h"
#include "search/entry/SearchDisplayController.h"
#include "search/entry/SearchHistoryViewController.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"

class SearchViewController : public SegmentSwitchBaseViewController,
                             public SearchHistoryViewControllerDelegate,
                             public SearchDisplayDelegate,
                             public SearchDisplayControllerSupport {
public:
    ~SearchViewController() override;
    void didInit() override;

    const std::string& keyword() const { return keyword_; }
    // Also writes the bar's text.
    void setKeyword(const std::string& keyword);
    std::optional<std::string> source;
    void setSource(const std::optional<std::string>& s) { source = s; }
    unsigned long searchStyle = 0;
    void setSearchStyle(unsigned long style) { searchStyle = style > 2 ? 0 : style; }
    // A copy of the given subject; the pages share this one object.
    Ref<SubjectModel> subjectModel;
    void setSubjectModel(const Ref<SubjectModel>& subject);
    Json defaultFilterConditions;
    void setDefaultFilterConditions(const Json& conditions) { defaultFilterConditions = conditions; }

    Ref<SearchBar> searchBar;
    Ref<SearchHistoryViewController> historyViewController;
    Ref<BaseViewController> searchTeacher, searchCourse, searchOrganization;

    bool search(bool showBack);
    void searchForKeyword(const std::string& keyword);
    void switchToSearchBar();
    void switchToSegment();
    void segmentSearchStyle();
    void navlineViewChange();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillAppealedFistHangdle() override;

    void searchDisplayControllerWillBeginSearch(const DC& dc) override;
    std::optional<bool> searchDisplayControllerDidSearch(const DC& dc) override;
    void searchDisplayControllerDidCancel(const DC& dc) override;
    bool searchDisplayController_shouldChangeTextInRange_replacementText(const DC& dc, NSRange range,
                                                                         const std::string& text) override;
    bool searchDisplayController_shouldReloadTableForSearchString(const DC& dc, const std::string& text) override;
    bool searchDisplayController_shouldReloadTableForSearchScope(const DC& dc, unsigned long scope) override;
    void searchDisplayControllerChatButtonClicked(const DC& dc) override;

    void searchHistoryVC_didSelected_type(const Ref<SearchHistoryViewController>& vc, const std::string& word,
                                          long type) override;
    void cancelSearchHistoryVC(const Ref<SearchHistoryViewController>& vc) override;
    void didSelectOrganizationAction_withUrl(const Ref<SearchHistoryViewController>& vc, const std::string& url) override;

    void keyBordDidShow(const NSNotification& notification);
    void moveInputBarWithKeyboardHeight(CGFloat height, double duration);

    // The page at an index as the screen drives it (nil out of range).
    SearchContentViewControllerProtocol* page(long index) const;
    SearchContentViewControllerProtocol* currentPage() const { return page(currentSelectIndex()); }

private:
    void clearSubject();
    void updateHistoryPage();
    std::string keyword_;
};
