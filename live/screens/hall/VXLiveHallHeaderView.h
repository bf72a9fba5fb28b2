#pragma once
// The live hall's row of day titles ("今日" and the next days as "MM月dd日") with the selection
// slider; a tap selects a day and tells the delegate.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"

class VXLiveHallHeaderView;

class VXLiveHallHeaderViewDelegate {
public:
    virtual ~VXLiveHallHeaderViewDelegate() = default;
    virtual void VXLiveHallHeaderView_selectIndexChange(const Ref<VXLiveHallHeaderView>& header, int64_t index) = 0;
};

class VXLiveHallHeaderView : public UIView {
public:
    // initWithCount:timeStamp: (seconds since 1970; the titles are built from it).
    VXLiveHallHeaderView(int64_t count, double timeStamp);

    Weak<VXLiveHallHeaderViewDelegate> delegate;
    int64_t selectIndex() const { return selectIndex_; }
    void setSelectIndex(int64_t index);
    double timeStamp() const { return timeStamp_; }
    // Follows the server's day: the titles are built again from it (a stamp of 0 keeps the device's day).
    void setTimeStamp(double stamp);
    int64_t dateCount = 5;
    const std::vector<std::string>& dateArrays();
    std::vector<Ref<UIButton>> buttonArrays;
    double buttonMargin = 0;
    Ref<UIView> sliderView();
    Ref<UIView> lineView();

    void buttonAction(const Ref<UIButton>& sender);
    void createButtons();
    void slideViewChange();
    void setupViews();

    void didInit() override;
    void layoutSubviews() override;

private:
    void layoutButtons();
    int64_t selectIndex_ = -1;
    double timeStamp_ = 0;
    double shownStamp_ = 0;
    std::vector<std::string> dateArrays_;
    std::vector<double> widths_;
    Ref<UIView> sliderView_, lineView_;
};
