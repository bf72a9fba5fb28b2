#pragma once
// The page of one group: its header (picture, counts, join, check-in, post) and, pinned under
// it, the tabs "看帖", "精华" and "排行榜" over a sideways pager of the two thread tabs. The
// header rises with the shown list by at most its own height, so the tabs stay under the bar.
// The ranking tab is no page: it opens the group's ranking address through the host.

#include "forum/ui/screen/UIViewController+BBS.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forum/groups/cells/BBSGroupInfoView.h"
#include "forum/groups/pages/BBSGroupViewController.h"
#include "forum/post/BBSPostTopicViewController.h"
#include "forum/ui/SVScrollToolbar.h"
#include "ui/base/screens/BaseViewController.h"

class BBSGroupTabsViewController;

class BBSGroupTabsViewControllerDelegate {
public:
    virtual ~BBSGroupTabsViewControllerDelegate() = default;
    virtual void groupViewController_isJoined(const Ref<BBSGroupTabsViewController>&, bool) {}
};

class BBSGroupTabsViewController : public BaseViewController,
                                   public BBSGroupInfoDelegate,
                                   public SVScrollToolbarDelegate,
                                   public BBSPostTopicViewControllerDelegate {
public:
    // The forum's page log reports this screen while it is on.
    bool shouldReportPageStat() const override { return !UIViewController_BBS::bbs_logStatEnabled(); }
    static constexpr double kHeaderHeight = BBSGroupInfoView::kGroupHeight, kToolbarHeight = 44;
    static constexpr double kContainerHeight = kHeaderHeight + kToolbarHeight;

    BBSGroupTabsViewController() : BBSGroupTabsViewController(0, 0) {}
    BBSGroupTabsViewController(int64_t groupID, unsigned long contentType)
        : groupID(groupID),
          groupIdString(std::to_string(groupID)),
          contentType(contentType) {
        hidesBottomBarWhenPushed = true;
    }
    ~BBSGroupTabsViewController() override;

    int64_t groupID;
    std::string groupIdString;
    unsigned long contentType;  // kept; every opener passes 0
    Weak<BBSGroupTabsViewControllerDelegate> delegate;
    Ref<BBSGroupInfoView> groupInfoView;
    Ref<SVScrollToolbar> scrollToolbar;
    Ref<UIView> headerView;
    Ref<UIScrollView> currScrollView;
    Ref<BBSGroup> groupInfoModel;
    std::optional<Json> shareDic;
    Ref<UIButton> shareButton;
    std::vector<Ref<BBSGroupViewController>> subControllers;  // failed while no group was known
    Ref<UIScrollView> pagerScrollView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    Ref<BBSGroupViewController> groupTabViewControllerOfPage(long page) const;
    long currentPage() const { return currentPage_; }
    void updateHeaderViewWithGroup(const Ref<BBSGroup>& group);
    void syncContentOffsetToPage(long page);
    void updateHeaderViewPosition();
    void showErrorView();
    void showPromptViewWithContent(const std::string& text);
    void showRanklistPage();
    void headerIconClicked();
    void shareButtonTapped();
    void joinGroupButtonClicked(const Ref<UIButton>& button);
    void showAlertViewWith(const Ref<UIButton>& button);
    void joinGroupWith(const Ref<UIButton>& button);
    void quitGroupWith(const Ref<UIButton>& button);

    void clickCheckInButton_andGroupId(const Ref<UIButton>& button, const std::optional<std::string>&) override;
    void clickPublishTopicButton_andGroupId(const Ref<UIView>&, const std::optional<std::string>&) override;
    void postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&, bool success) override;

    void scrollToolbar_didGenerateButton_tag(const Ref<SVScrollToolbar>&, const Ref<UIButton>& button, long tag) override;
    std::optional<bool> scrollToolbar_shouldSelectItemWithTag(const Ref<SVScrollToolbar>&, long tag) override;
    void scrollToolbar_didSelectItemWithTag(const Ref<SVScrollToolbar>&, long tag) override;
    // The pager's movements: the neighbour tab reloads, and settling picks the shown list.
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    // Moves the pager to a page, creating its tab when needed.
    void showPage(long page, bool animated);

private:
    Ref<BBSGroupViewController> makePage(long page);
    void pagerSettled(long page, bool animated);
    void observe(const Ref<UIScrollView>& list);
    std::vector<Ref<BBSGroupViewController>> pages_{2};
    long currentPage_ = 0;
};
