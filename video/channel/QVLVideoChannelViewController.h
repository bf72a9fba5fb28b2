#pragma once
// The catalogue page of video courses ("视频课"): the channel's blocks in one table, laid out by
// the view model, with the search and study-record buttons in its bar. Every tap becomes a
// route (a link for the router or a pushed page) and a statistics event.

#include <vector>

#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "video/channel/QVLVideoChannelViewModel.h"

struct NSNotification;

// Where one back step from a channel or my-videos page lands, on the stack's page kinds from
// the bottom up: the index to pop back to, or none to pop one page. `returning` is the kind of
// the page asking (a chain of the two kinds is left in one step).
enum class VideoStackPage { Other, Channel, MyVideos };
std::optional<size_t> videoStackBackTarget(const std::vector<VideoStackPage>& stack, VideoStackPage returning);
// Pops a run of channel and my-videos pages in one step (to where videoStackBackTarget says).
void videoStackGoBack(const Ref<UINavigationController>& nav, VideoStackPage returning);

// The rank a recommended row's click log carries: (row mod 15) + 1, as text.
std::string channelClickRank(long row);

class QVLVideoChannelViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr double kStaleAfter = 1800;  // seconds since the last load start

    QVLVideoChannelViewController() : QVLVideoChannelViewController(make<QVLVideoChannelViewModel>()) {}
    explicit QVLVideoChannelViewController(Ref<QVLVideoChannelViewModel> model) : viewModel(std::move(model)) {}
    ~QVLVideoChannelViewController() override;
    void didInit() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Ref<QVLVideoChannelViewModel> viewModel;
    Ref<UITableView> tableView();
    Ref<UIBarButtonItem> searchButtonItem();
    Ref<UIBarButtonItem> playHistoryItem();

    void reloadData();
    void backAction(const Ref<NSObject>& sender) override;
    void showLoadingView();
    void hideLoadingView();
    void hideLoadingAndRefreshView();
    void applicationDidBecomeActive(const NSNotification& note);
    void networkReachableDidChanged(const NSNotification& note);

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                     const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;

private:
    void bindViewModel();
    Ref<UITableViewCell> makeCell(long dataSection, const std::string& identifier);
    std::optional<NSIndexPath> rowOf(const Ref<UITableViewCell>& cell);
    void route(const std::optional<std::string>& url);
    void searchAction();
    void playHistoryAction();
    void categoryTapped(const Ref<UITableViewCell>& cell, long index);
    void addCatalogueEntry(const Ref<UIView>& header);
    void catalogueAction();
    void moreCategories(const std::vector<Ref<QVLChannelCategoryViewModel>>& models);
    void bannerTapped(const Ref<UITableViewCell>& cell, unsigned long index);
    void todayLiveTapped(const Ref<UITableViewCell>& cell);
    void popularTapped(const Ref<UITableViewCell>& cell, long index);
    void boardTapped(const Ref<UITableViewCell>& cell);
    void recommendTapped(const Ref<UITableViewCell>& cell);
    Ref<UITableView> tableView_;
    Ref<UIBarButtonItem> searchButtonItem_, playHistoryItem_;
};
