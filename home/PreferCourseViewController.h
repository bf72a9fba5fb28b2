#pragma once
// "为你定制": courses the server picks from the user's role and interests, under a banner with
// the role's blurred picture, its name and the interest strip. The first page comes from
// teacher/coursePrefer on every appearance, later pages from recommend/coursePrefer by cursor;
// once the list runs out the footer offers the course search and, for users with fewer than
// four interests, a blue bar offers to pick them again. Nothing is cached. The loader's cursor
// is the later page asked next: 2 while only the first page is held.

#include <vector>

#include "home/Model/PreferCourseModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "ui/base/screens/ListLoader.h"

class VXCNNetRequestOperation;

class PreferCourseViewController : public BaseTableViewController, public ListLoader {
public:
    PreferCourseViewController();
    ~PreferCourseViewController() override;

    static constexpr CGFloat kHeadHeight = 180;
    static constexpr CGFloat kBlueBarHeight = 40;
    static constexpr int kBackgroundBlurRadius = 60;
    // The interest strip shows further interests only while its title stays under this many
    // UTF-16 units.
    static constexpr unsigned long kInterestTitleLimit = 18;

    std::vector<Ref<PreferCourseModel>> courses;
    bool isCanShowBlueBtn = false;
    Ref<UIImageView> headBackview;
    Ref<UIButton> headImage;
    Ref<UILabel> namelable;
    Ref<UIButton> myIntersetBtn;
    Ref<UIButton> blueBtn;
    Ref<UIButton> backBtn;
    // Whether more pages may load from the bottom of the list.
    bool infiniteScrollingEnabled() const { return infiniteScrolling_; }
    // The pending first-page request (nil when none).
    const Ref<VXCNNetRequestOperation>& op() const { return op_; }

    void requestServer() override;
    void requestServerReloadList();
    void updateHeadViewData(const Json& rolePrefer);
    void gotoPreferSubject();
    void gotoPreferVC();
    void blueBtnClick();
    void backBtnClick();
    void reloadMoreData(const Ref<NSObject>& sender);

    // --- platform answers
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override {
        (void)tableView;
        return 1;
    }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

private:
    void creatHeadView();
    void resetTableFrame(bool shortened = false);
    void showFailedView();
    void setInfiniteScrolling(bool on);
    void showList();
    void loadBackground(const std::string& url);
    std::string cityText() const;
    Ref<VXCNNetRequestOperation> op_;
    bool infiniteScrolling_ = true;
};
