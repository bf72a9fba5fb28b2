#pragma once
// The second tab, "全部科目": the top subjects on the left; on the right the chosen one's
// second-level subjects as sections, each a grid of third-level subjects, under an optional
// banner. The tree shows from the cache at once; a fresh one is stored for the next start.

#include <map>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/widgets/AsynImageView.h"

class CategoriesViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr const char* kCacheKey = "CategoryApiCacheKey";
    static constexpr CGFloat kLeftWidth = 75;

    std::vector<Ref<SubjectModel>> subjectDataArray;
    std::map<int64_t, Json> banners;
    Ref<UITableView> leftTableView, rightTableView;
    Ref<UIView> bannerView;
    Ref<AsynImageView> bannerImageView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void setUpView() override;
    void requestServer1();
    void requestServerForBanner();
    void updateBannerView() { updateBannerView(true); }
    void updateBannerView(bool refresh);
    void clickBanner();
    void search();
    // Grid lines of a section: expanded, all its subjects by three; collapsed, at most four.
    static long cellNumberForHeight(const Ref<SubjectModel>& section);
    // The cached tree; empty when none.
    static std::vector<Ref<SubjectModel>> cachedTree();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<SubjectModel> currentTopSubject();
    void showTree();
    Ref<UIView> rightHeaderView(const std::string& title);
};
