#pragma once
// The live-course list "直播课": one tab per live-course category, each a page of recommended
// live courses.

#include <vector>

#include "app/Base/Model/MintorCategroyModel.h"
#include "network/api/APIClient.h"
#include "ui/base/screens/PageBaseViewController.h"

class Response;
class VXSegmentStyle3ScrollView;

class LocalCourseViewController : public PageBaseViewController {
public:
    static constexpr double kTabBarHeight = 40;
    // The tab a divider stands before, and the tabs in the bar's highlight colour.
    static constexpr long kDividerIndex = 3;
    static constexpr long kHighlightIndexes[] = {4, 5};

    ~LocalCourseViewController() override;

    Ref<VXSegmentStyle3ScrollView> segmentControl;
    std::vector<Ref<MintorCategroyModel>> itemsArray;
    APIOperation op;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void requestServer() override;
    Ref<UIViewController> generateViewControllerOfPage(long page) override;
    void didScrollToPage(long page, bool animated) override;

private:
    void handleReply(const Ref<Response>& reply);
    void buildTabs();
    void segmentChanged(const Ref<NSObject>& sender);
    bool requested_ = false;
};
