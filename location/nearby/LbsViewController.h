#pragma once
// One subject's nearby teachers: the filter bar under the navigation bar and, below it, the
// list or the map, flipped by the right bar button. It owns the filter values both pages send,
// applies the bar's confirmed filters and changes the subject through the entry screen.

#include "location/nearby/filters/LbsFilterView.h"
#include "location/nearby/LbsListViewController.h"
#include "location/nearby/LbsMapViewController.h"
#include "ui/base/screens/SegmentSwitchBaseViewController.h"

class LbsViewController : public SegmentSwitchBaseViewController,
                          public LbsFilterViewDelegate,
                          public NearTeacherSelectSubjectDelegate {
public:
    static constexpr double kFlipDuration = 0.6;

    Weak<NearTeacherViewController> parentVC;
    Ref<Json> filtDic = std::make_shared<Json>(Json::object());
    Ref<LbsListViewController> listVC;
    Ref<LbsMapViewController> mapVC;
    Ref<UIBarButtonItem> flipButton;
    Ref<LbsFilterView> filterView;
    bool transiting = false;

    unsigned long viewCategory() const { return viewCategory_; }
    void setViewCategory(unsigned long category);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void flipButtonPressed();
    void teacherTypeAction(const Ref<NSObject>& sender);
    void lbsFilterView_data(const Ref<LbsFilterView>& view, const Json& data) override;
    void didSelectSubject(const Ref<SubjectModel>& subject) override;
    // The map shows or hides a teacher card: the bar takes no touches while a card is shown.
    void teacherInfoShown(bool shown);

protected:
    double switchDuration() const override { return kFlipDuration; }
    UIViewAnimationOptions switchOptions() const override;

private:
    void retitleFlipButton();
    void reloadCurrent();
    unsigned long viewCategory_ = 0;
};
