/*
 * Keeps several child screens ready and shows the selected one in a content view. The controllers
 * are handed over first; loading then adopts them as children and places the selected one, which
 * needs the content view made when the view loads. A later index change stores the index and runs
 * a container transition from the old child to the new one, and further index changes are turned
 * away until it ends.
 */
#include "ui/base/screens/SegmentSwitchBaseViewController.h"

#include "platform/uikit/drawing/UIColor.h"

void SegmentSwitchBaseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    edgesForExtendedLayout = UIRectEdgeNone;
    contentView_ = make<UIView>();
    contentView_->setBackgroundColor(UIColor::lightGrayColor());
    layoutContentView();
    view()->addSubview(contentView_);
    loadViewControllers();
}

// The content area starts at the bar's bottom edge and takes the rest of the view: a bar at y 0,
// 40 high, in a view 500 high gives y 40 and height 460. Without a bar it fills the view.
void SegmentSwitchBaseViewController::layoutContentView() {
    if (!contentView_) return;
    const CGFloat b = segmentControl_ ? segmentControl_->frame().origin.y + segmentControl_->frame().size.height : 0;
    const CGSize size = view()->frame().size;
    contentView_->setFrame(CGRect{0, b, size.width, size.height - b});
}

void SegmentSwitchBaseViewController::setSegmentControl(const Ref<UIView>& segmentControl) {
    if (!segmentControl) return;
    segmentControl_ = segmentControl;
    layoutContentView();
}

void SegmentSwitchBaseViewController::setViewControllers(const std::vector<Ref<UIViewController>>& controllers) {
    viewControllers_ = controllers;
    if (controllers.empty()) current_.reset();
}

void SegmentSwitchBaseViewController::loadViewControllers() {
    if (viewControllers_.empty() || !contentView_) return;
    auto me = self<UIViewController>();
    for (auto& controller : viewControllers_) {
        if (!controller || controller->parentViewController() == me) continue;
        addChildViewController(controller);
        controller->didMoveToParentViewController(me);
    }
    if (!inRange(currentSelectIndex_)) return;
    auto current = viewControllers_[static_cast<size_t>(currentSelectIndex_)];
    if (!current) return;
    current_ = current;
    current->view()->setFrame(contentView_->bounds());
    contentView_->addSubview(current->view());
}

void SegmentSwitchBaseViewController::setCurrentSelectIndex(long index, std::function<void(bool)> completion) {
    if (switching_ || index == currentSelectIndex_ || !inRange(index)) return;
    currentSelectIndex_ = index;
    // current_ is empty until a child is loaded, so an earlier call just stores the index that
    // loadViewControllers will show.
    if (current_.lock()) changeCurrentViewControllerWithCompletion(std::move(completion));
}

void SegmentSwitchBaseViewController::changeCurrentViewControllerWithCompletion(std::function<void(bool)> completion) {
    auto old = current_.lock();
    if (!old || !inRange(currentSelectIndex_)) return;
    auto next = viewControllers_[static_cast<size_t>(currentSelectIndex_)];
    if (!next || next == old) return;
    // The platform refuses a transition whose old view lies nowhere or between non-children.
    if (!old->view()->superview() || old->parentViewController().get() != this || next->parentViewController().get() != this)
        return;
    switching_ = true;
    next->view()->setFrame(old->view()->bounds());
    current_ = next;
    Weak<SegmentSwitchBaseViewController> weak = self<SegmentSwitchBaseViewController>();
    // The weak reference lets the screen go away during the transition; the completion still runs
    // then.
    auto finish = [weak, completion = std::move(completion)](bool finished) {
        if (auto me = weak.lock()) me->switching_ = false;
        if (completion) completion(finished);
    };
    transitionFromViewController(
        old, next, switchDuration(), switchOptions(), [] {}, finish);
}
