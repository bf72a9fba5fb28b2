#pragma once
// The video course catalogue "视频课": one tab per video-course category the server sends; a
// category's kind picks its page (its course list, the recommendation page or the hot list).

#include <vector>

#include "app/Base/Model/MintorCategroyModel.h"
#include "network/api/APIClient.h"
#include "ui/base/screens/PageBaseViewController.h"

class Response;
class VXSegmentStyle3ScrollView;

class VideoCourseBViewController : public PageBaseViewController {
public:
    static constexpr double kTabBarHeight = 40;
    static constexpr long kDividerIndex = 3;
    static constexpr long kHighlightIndexes[] = {4, 5};
    // The kinds of category page.
    enum PageKind : long { kCourseList = 1, kRecommendation = 2, kHotList = 3 };

    ~VideoCourseBViewController() override;

    Ref<VXSegmentStyle3ScrollView> segmentControl;
    std::vector<Ref<MintorCategroyModel>> itemsArray;
    APIOperation op;
    Json resultDic;  // the last good category reply

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    Ref<UIViewController> generateViewControllerOfPage(long page) override;
    void didScrollToPage(long page, bool animated) override;

private:
    void handleReply(const Ref<Response>& reply);
    void segmentChanged(const Ref<NSObject>& sender);
    bool requested_ = false;
};
