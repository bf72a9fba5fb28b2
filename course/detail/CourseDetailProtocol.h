#pragma once
// The contract between the course detail page and its tab pages: every tab gives its vertical
// scroll view and takes the shared course; the course tab reports a pull past its end, the
// details tab its pull back down.

#include "platform/foundation/NSObject.h"

class CourseDetailViewModel;
class UIScrollView;
class UIViewController;

class CourseDetailProtocol {
public:
    virtual ~CourseDetailProtocol() = default;
    virtual Ref<UIScrollView> getScrollView() = 0;
    // The tab became the visible one; false when the tab does not answer it.
    virtual bool courseDetailViewDidAppeared() { return false; }
    virtual Ref<CourseDetailViewModel> courseDetailModel() const = 0;
    virtual void setCourseDetailModel(const Ref<CourseDetailViewModel>& model) = 0;
};

class CourseDetailAVCDelegate {
public:
    virtual ~CourseDetailAVCDelegate() = default;
    virtual void courseDetailAVC_didPull(const Ref<UIViewController>& tab, const Ref<UIScrollView>& scrollView) = 0;
};

class CourseDetailBVCDelegate {
public:
    virtual ~CourseDetailBVCDelegate() = default;
    virtual void courseDetailBVC_willPull(const Ref<UIViewController>& tab) = 0;
    virtual void courseDetailBVC_didPull(const Ref<UIViewController>& tab, const Ref<UIScrollView>& table) = 0;
};
