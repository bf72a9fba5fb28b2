#pragma once
// The page under the search bar while the search text is edited: hot words and the style's
// history for an empty text, the server's suggestions (topped by a direct-hit card) otherwise.
// At most one suggestion request runs; a tap hands the word and its origin to the delegate.

#include <optional>
#include <string>
#include <vector>

#include "network/api/APIClient.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "search/entry/HotSearchKeyTableViewCell.h"
#include "search/entry/SearchHistoryModel.h"
#include "search/entry/SearchListOrganizationView.h"
#include "search/entry/TableViewController.h"
#include "search/entry/UIViewController+SearchDisplayControllerSupport.h"
#include "ui/base/screens/BaseViewController.h"

class SearchHistoryViewController;

class SearchHistoryViewControllerDelegate {
public:
    virtual ~SearchHistoryViewControllerDelegate() = default;
    // Taken over the three-argument form when it answers true.
    virtual bool searchHistoryVC_didSelected(const Ref<SearchHistoryViewController>& vc, const std::string& word) {
        (void)vc, (void)word;
        return false;
    }
    // Origin: 0 a suggestion, 1 a hot word, 2 a history entry.
    virtual void searchHistoryVC_didSelected_type(const Ref<SearchHistoryViewController>& vc, const std::string& word,
                                                  long type) {
        (void)vc, (void)word, (void)type;
    }
    virtual void cancelSearchHistoryVC(const Ref<SearchHistoryViewController>& vc) { (void)vc; }
    virtual void didSelectOrganizationAction_withUrl(const Ref<SearchHistoryViewController>& vc, const std::string& url) {
        (void)vc, (void)url;
    }
};

class SearchHistoryViewController : public BaseViewController,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate,
                                    public HotSearchCellDelgate,
                                    public SearchListOrganizationViewDelegate,
                                    public TableViewController,
                                    public SearchDisplayControllerSupport {
public:
    ~SearchHistoryViewController() override;

    unsigned long type() const { return type_; }
    void setType(unsigned long type) { type_ = type; }
    const std::string& searchKey() const { return searchKey_; }
    // Stores the text trimmed; once the view is loaded a non-empty one asks for suggestions with
    // the text as typed, an empty one shows the history.
    void setSearchKey(const std::string& key);
    void setDelegate(const Weak<SearchHistoryViewControllerDelegate>& d) { delegate = d; }
    Weak<SearchHistoryViewControllerDelegate> delegate;
    void handleKeyBoardChange(double height);
    void switchHistoryVCModel(unsigned long type, bool animation);

    bool isHistory = true;
    std::vector<Ref<SearchHistoryModel>> hisKeyArray;
    Json directDic;
    APIOperation operation;
    Ref<UITableView> tableView;
    Ref<UIButton> clearBtn;
    Ref<SearchListOrganizationView> organizationView;
    Ref<UITableView> searchResultsTableView() const override { return tableView; }

    // The request source of a picked word's origin code: "sug", "hot", "history"; none for others.
    static std::optional<std::string> sourceForOrigin(long origin);
    // The hot words of the on-line parameters.
    static Json hotWords();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void requestSeachSuggestion(const std::string& key);
    void clearBtnFun();
    void tapGest();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override {
        (void)tableView;
        return 2;
    }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    bool gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer, const Ref<UITouch>& touch) override;

    void hotSearchKeyTableViewCell_didSelectData(const Ref<HotSearchKeyTableViewCell>& cell, const Json& data) override;
    void didSelectOrganizationAction_withUrl(const Ref<SearchListOrganizationView>& view, const std::string& url) override;

private:
    void pick(const std::string& word, long origin);
    Json hotWords_;
    unsigned long type_ = 0;
    std::string searchKey_;
};
