#pragma once
// "学习头条": one tab per channel of the user over one article list per channel, and an add
// button that opens the channel editor. The channel header comes from news/header and is kept
// under "NewsCache2"; a screen opened with a cached header keeps those tabs for its life, and
// the edited order is sent to news/customChannel.

#include <vector>

#include "home/Model/ChannelModel.h"
#include "home/NewsCategoryViewController.h"
#include "home/NewsEditChannelsViewController.h"
#include "ui/base/screens/VXPageViewController.h"

class VXCNNetRequestOperation;

class NewsViewController : public BaseViewController,
                           public VXPageViewControllerDataSource,
                           public VXPageViewControllerDelegate,
                           public NewsEditChannelsViewControllerDelegate {
public:
    static constexpr const char* kHeaderCacheKey = "NewsCache2";
    static constexpr const char* kOldHeaderCacheKey = "NewsCache";
    ~NewsViewController() override;

    Ref<VXPageViewController> pageVC;
    bool isHaveCache = false;
    Json resultDic = Json::object();
    std::vector<Ref<ChannelModel>> channelArrays;
    std::vector<Ref<ChannelModel>> otherChannelArrays;
    std::vector<Ref<NewsCategoryViewController>> controllArrays;
    Ref<VXCNNetRequestOperation> requestObj;
    Ref<UIButton> addButton;

    void requestServer() override;
    void setUpView() override;
    void handleDataToUpdateView() override;
    void editChannel();
    void disEnableHeadScrollView();
    void enableHeadScrollView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppealedFistHangdle() override;

    long numberOfPages(const Ref<VXPageViewController>& controller) override;
    std::string pageViewController_titleForPageIndex(const Ref<VXPageViewController>& controller, long index) override;
    Ref<UIViewController> pageViewController_viewControllerForPageIndex(const Ref<VXPageViewController>& controller,
                                                                        long index) override;
    std::optional<long> widthOfButtonMargin(const Ref<VXPageViewController>&) override { return 20; }
    void pageViewController_willDisplayController_forRowAtIndexPath(const Ref<VXPageViewController>& controller,
                                                                    const Ref<UIViewController>& page, long index) override;
    void newsEditChannelsViewController_didSelectWithChannel(const Ref<NewsEditChannelsViewController>& editor,
                                                             const Ref<ChannelModel>& channel) override;
    void newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(
        const Ref<NewsEditChannelsViewController>& editor, const std::vector<Ref<ChannelModel>>& added,
        const std::vector<Ref<ChannelModel>>& toAdd, long selectedIndex) override;

private:
    void buildPages();
    void makePages();
    bool pagerMade_ = false;
};
