/*
 * Lines a tab's scroll view up with the page header and decides when its content is rebuilt.
 * Loading the view sets the inset and offset, then fills the content through reloadContent; later
 * reloads run at once or wait in needsReload for the next appearance. The header is held weakly,
 * so both header methods do nothing once it is gone.
 */
#include "teacher/TeacherDetailTabViewController.h"

#include "teacher/View/head/TeacherDetailBHeadView.h"

Ref<UIScrollView> TeacherDetailTabViewController::getScrollView() {
    if (!scrollView_) {
        scrollView_ = make<UIScrollView>(CGRect{});
        scrollView_->alwaysBounceVertical = true;
        scrollView_->accessibilityIdentifier = "teacher-detail-tab";
    }
    return scrollView_;
}

void TeacherDetailTabViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto scroll = getScrollView();
    scroll->setFrame(view()->bounds());
    scroll->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    scroll->setBackgroundColor(UIColor::colorWithWhite(0.96, 1));
    view()->addSubview(scroll);
    setScrollViewOffset();
    reloadContent();
    ++reloads;
    // The delegate goes on last, so the offset and content changes above are not passed to the
    // page through it.
    scroll->setDelegate(std::dynamic_pointer_cast<UIScrollViewDelegate>(self<TeacherDetailTabViewController>()));
}

// A reload held back while the tab was off screen runs once it is on screen.
void TeacherDetailTabViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (needsReload) reloadData(true);
}

void TeacherDetailTabViewController::setScrollViewOffset() {
    auto head = headView_.lock();
    if (!head) return;
    auto scroll = getScrollView();
    UIEdgeInsets inset = scroll->contentInset();
    inset.top = head->frame().size.height;
    scroll->setContentInset(inset);
    // A 200-point header that loadHeadView placed at y = -200 gives inset 200 and offset -200,
    // which shows it in full.
    scroll->setContentOffset({0, head->frame().origin.y});
}

void TeacherDetailTabViewController::loadHeadView() {
    auto head = headView_.lock();
    if (!head) return;
    auto scroll = getScrollView();
    double h = head->frame().size.height;
    // The header sits above the content origin, inside the inset, and keeps its own width while
    // the scroll view has none.
    head->setFrame({0, -h, scroll->frame().size.width > 0 ? scroll->frame().size.width : head->frame().size.width, h});
    scroll->addSubview(head);
    UIEdgeInsets inset = scroll->contentInset();
    inset.top = h;
    scroll->setContentInset(inset);
}

void TeacherDetailTabViewController::reloadData(bool now) {
    if (!now || !isViewLoaded()) {
        needsReload = true;
        return;
    }
    needsReload = false;
    reloadContent();
    ++reloads;
}

void TeacherDetailTabViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (auto d = scrollDelegate_.lock()) d->scrollViewDidScroll(scrollView);
}
