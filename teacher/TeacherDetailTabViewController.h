#pragma once
// What the three tabs of the teacher detail page share: a scroll view that carries the page's
// header in its top inset and hands its scroll events to the page.

#include "teacher/TeacherDetailSubVCProtocol.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherDetailTabViewController : public BaseViewController,
                                       public TeacherDetailSubVCProtocol,
                                       public virtual UIScrollViewDelegate {
public:
    void setHeadView(const Weak<TeacherDetailBHeadView>& headView) override { headView_ = headView; }
    Ref<UIScrollView> getScrollView() override;
    void setScrollViewOffset() override;
    void loadHeadView() override;
    Weak<UIScrollViewDelegate> scrollViewDelgate() const override { return scrollDelegate_; }
    void setScrollViewDelgate(const Weak<UIScrollViewDelegate>& delegate) override { scrollDelegate_ = delegate; }
    void setAd_info(const Json& adInfo) override { ad_info = adInfo; }
    void reloadData(bool now) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    Json ad_info;
    bool needsReload = false;
    int reloads = 0;  // how many times the content was rebuilt

protected:
    // Fills the scroll view from the tab's data; called on load and on every reload.
    virtual void reloadContent() {}
    Ref<UIScrollView> scrollView_;
    Weak<TeacherDetailBHeadView> headView_;
    Weak<UIScrollViewDelegate> scrollDelegate_;
};
