#pragma once
// One round mark per colour group present among a day part's lessons (grey, blue, orange, in
// that order) on a strip 15 × marks + 5 wide, centred in the view.

#include <vector>

#include "platform/uikit/views/UIView.h"

class MyScheduleModel;

class MultContaionView : public UIView {
public:
    using UIView::UIView;

    const std::vector<Ref<MyScheduleModel>>& data() const { return data_; }
    // A missing list (nullopt) changes nothing.
    void setData(const std::optional<std::vector<Ref<MyScheduleModel>>>& data);
    static bool hasGray(const std::vector<Ref<MyScheduleModel>>& lessons);
    static bool hasBlue(const std::vector<Ref<MyScheduleModel>>& lessons);
    static bool hasOrg(const std::vector<Ref<MyScheduleModel>>& lessons);

    void layoutSubviews() override;
    Ref<UIView> strip() const { return strip_; }

private:
    void redraw();
    std::vector<Ref<MyScheduleModel>> data_;
    Ref<UIView> strip_;
};
