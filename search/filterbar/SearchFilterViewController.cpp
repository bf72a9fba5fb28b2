#include "search/filterbar/SearchFilterViewController.h"

#include <cmath>

#include "app/Base/Model/SubjectModel.h"
#include "ui/base/categories/UIScrollView+Extension.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

void SearchFilterViewController::updateWithNearbyOptions(const Json&, const Json&, const Json&) {
    viewAnimation(true, scrollView_.lock(), false);
}

void SearchFilterViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (!scrollView) return;
    double y = std::trunc(scrollView->contentOffset().y);
    if (y < 1) return;
    if (y + scrollView->frame().size.height + 80 > scrollView->contentSize().height) return;
    if (y - lastPosition_ > 20) {
        lastPosition_ = y;
        viewAnimation(false, scrollView, true);
    } else if (lastPosition_ - y > 20) {
        lastPosition_ = y;
        viewAnimation(true, scrollView, true);
    }
}

void SearchFilterViewController::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    viewAnimation(true, scrollView, true);
}

void SearchFilterViewController::adjustInsets(const Weak<UIScrollView>& scroll, double delta, double footerBottom) {
    auto list = scroll.lock();
    if (!list) return;
    using namespace UIScrollView_Extension;
    setContentInsetBottom(list, contentInsetBottom(list) + delta);
    setScrollIndicatorInsetBottom(list, scrollIndicatorInsetBottom(list) + delta);
    // A load running now puts back this inset when it ends, so the bar's change stays.
    if (auto footer = UIScrollView_VXRefresh::footer(list)) footer->scrollViewOriginalInset.bottom = footerBottom;
}

void SearchFilterViewController::viewAnimation(bool show, const Ref<UIScrollView>& scroll, bool animated) {
    if (scroll) scrollView_ = scroll;
    if (show == show_) return;
    show_ = show;
    auto bar = view();
    double height = bar->frame().size.height;
    double delta = show ? height : -height;
    double footerBottom = show ? height + kFooterRestoredMargin : kFooterRestoredMargin;
    Weak<UIScrollView> list = scroll;
    Weak<SearchFilterViewController> weak = weakSelf<SearchFilterViewController>();
    CGAffineTransform target = show ? CGAffineTransformIdentity : CGAffineTransformMakeTranslation(0, height);
    if (!animated) {
        bar->setTransform(target);
        adjustInsets(list, delta, footerBottom);
        return;
    }
    UIView::animateWithDuration(
        kAnimationTime, 0, UIViewAnimationOptionBeginFromCurrentState, [bar, target] { bar->setTransform(target); },
        [weak, list, delta, footerBottom](bool) {
            if (auto me = weak.lock()) me->adjustInsets(list, delta, footerBottom);
        });
}
