#pragma once
// The live channel's header: the strip of category titles from the server and, under it, the
// secondary filter bar, which slides up behind the strip while a list scrolls down and back
// when it scrolls up. It owns the filter the bar edits.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/Base/Model/MintorCategroyModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "search/filterbar/LiveCourseFilter.h"
#include "search/filterbar/SearchFilterOptionModel.h"

class LiveCourseFilterMinorView;
class Response;
class SubjectModel;
class VXSegmentStyle3ScrollView;

class LiveCourseFilterViewController : public UIViewController, public UIScrollViewDelegate {
public:
    static constexpr double kStripHeight = 40;
    // How far a list scrolls before the bar hides or shows again.
    static constexpr int32_t kBarToggleDistance = 101;
    // The categories of the channel.
    static constexpr const char* kChannelPageType = "1";

    ~LiveCourseFilterViewController() override;
    void didInit() override;

    Ref<LiveCourseFilter> courseFilter;
    std::vector<Ref<MintorCategroyModel>> itemsArray;
    std::vector<Ref<SearchFilterOptionModel>> sortOptions;
    std::function<void(const Ref<LiveCourseFilter>&)> didFilterChangeBlock;
    std::function<void(long index)> itemChangeBlock;
    APIOperation op;
    int32_t lastPosition = 0;

    // Made on first use.
    Ref<VXSegmentStyle3ScrollView> segmentControl();
    Ref<LiveCourseFilterMinorView> filterMinorView();

    void viewDidLoad() override;
    void setUpView();
    void requestCategreyDataBlock(std::function<void(const std::vector<Ref<MintorCategroyModel>>&)> block);
    void handleDataToUpdateView();
    // The number of categories tagged above 1: the divider stands before that title.
    long getDivideLineIndex() const;
    void setDefaultFilterConditions(const Json& conditions);
    Json searchFilterDictionary() const;
    void setSubjectModel(const Ref<SubjectModel>& subject);
    void updateWithNearbyOptions_subjectOptions_sortOptions(const Json& nearby, const Json& subjects,
                                                            std::vector<Ref<SearchFilterOptionModel>> sorts);
    void reset();
    void dismissAllPopup();
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void minorViewAnimation(bool show);

private:
    void stripChanged(const Ref<NSObject>& sender);
    void handleCategories(const Ref<Response>& reply,
                          const std::function<void(const std::vector<Ref<MintorCategroyModel>>&)>& block);
    Ref<VXSegmentStyle3ScrollView> segmentControl_;
    Ref<LiveCourseFilterMinorView> filterMinorView_;
};
