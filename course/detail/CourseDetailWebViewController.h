#pragma once
// The evaluations tab of an institution's course: the institution's evaluation web page,
// loaded the first time the tab shows, with a back-to-top button once scrolled a screen down.

#include "course/detail/CourseDetailProtocol.h"
#include "routing/BaseWebViewController.h"

class CourseDetailWebViewController : public BaseWebViewController,
                                      public CourseDetailProtocol,
                                      public virtual UIScrollViewDelegate {
public:
    bool isLoaded = false;
    Ref<UIButton> popButton;

    void viewDidLoad() override;
    Ref<UIScrollView> getScrollView() override;
    bool courseDetailViewDidAppeared() override;
    Ref<CourseDetailViewModel> courseDetailModel() const override { return model_; }
    void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) override { model_ = model; }
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void popButtonAction(const Ref<NSObject>& sender);

private:
    Ref<CourseDetailViewModel> model_;
    bool popShown_ = false;
};
