#include "ui/base/refresh/VXRefreshHeaderView.h"

#include <algorithm>

#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/storage/NSUserDefaults.h"

Ref<VXRefreshHeaderView> VXRefreshHeaderView::header() { return make<VXRefreshHeaderView>(); }

void VXRefreshHeaderView::didInit() {
    VXRefreshBaseView::didInit();
    setPullToRefreshText(VXRefreshHeaderPullToRefresh);
    setReleaseToRefreshText(VXRefreshHeaderReleaseToRefresh);
    setRefreshingText(VXRefreshHeaderRefreshing);
}

void VXRefreshHeaderView::layoutSubviews() {
    VXRefreshBaseView::layoutSubviews();
    CGSize size = bounds().size;
    statusLabel()->setFrame({35, 20, size.width, 0.3 * size.height});
    if (auto label = lastUpdateTimeLabel.lock()) label->setFrame({0, 0.3 * size.height, size.width, 0.3 * size.height});
}

void VXRefreshHeaderView::willMoveToSuperview(const Ref<UIView>& newSuperview) {
    VXRefreshBaseView::willMoveToSuperview(newSuperview);
    if (!scrollView()) return;
    CGRect f = frame();
    f.origin.y = -f.size.height;
    setFrame(f);
}

void VXRefreshHeaderView::scrollViewContentOffsetDidChange() {
    if (state_ == VXRefreshStateRefreshing) return;
    adjustStateWithContentOffset();
}

void VXRefreshHeaderView::adjustStateWithContentOffset() {
    auto sv = scrollView();
    if (!sv) return;
    CGFloat y = sv->contentOffset().y;
    CGFloat top = scrollViewOriginalInset.top;
    if (y >= -top) return;
    if (sv->isDragging()) {
        CGFloat threshold = -top - kViewHeight;
        if (y >= threshold) {
            CGFloat scale = std::max(y / threshold, 0.6);
            arrowImage()->setTransform(CGAffineTransformMakeScale(scale, scale));
        }
        if (y < threshold && state_ == VXRefreshStateIdle) setState(VXRefreshStateReleaseToRefresh);
        else if (state_ == VXRefreshStateReleaseToRefresh && y >= threshold) setState(VXRefreshStateIdle);
    } else if (state_ == VXRefreshStateReleaseToRefresh) {
        setState(VXRefreshStateRefreshing);
    }
}

void VXRefreshHeaderView::setState(int32_t state) {
    if (state == state_) return;
    int32_t old = state_;
    auto sv = scrollView();
    if (old != VXRefreshStateRefreshing && sv) scrollViewOriginalInset = sv->contentInset();
    VXRefreshBaseView::setState(state);
    if (!sv) return;
    UIEdgeInsets saved = scrollViewOriginalInset;
    if (state == VXRefreshStateRefreshing) {
        UIView::animateWithDuration(0.25, [sv, saved] {
            UIEdgeInsets inset = sv->contentInset();
            inset.top = saved.top + kViewHeight;
            sv->setContentInset(inset);
            sv->setContentOffset({sv->contentOffset().x, -(saved.top + kViewHeight)});
        });
    } else if (state == VXRefreshStateIdle && old == VXRefreshStateRefreshing) {
        arrowImage()->setTransform(CGAffineTransformIdentity);
        setLastUpdateTime(NSDate::date());
        UIView::animateWithDuration(0.4, [sv, saved] {
            UIEdgeInsets inset = sv->contentInset();
            inset.top = saved.top;
            sv->setContentInset(inset);
        });
    }
}

void VXRefreshHeaderView::setLastUpdateTime(const NSDate& time) {
    lastUpdateTime_ = time;
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setDate(time, VXRefreshHeaderTimeKey);
    defaults->synchronize();
    updateTimeLabel();
}

void VXRefreshHeaderView::updateTimeLabel() {
    if (!lastUpdateTime_) return;
    auto formatter = make<NSDateFormatter>();
    auto format = [&](const char* pattern, const NSDate& date) {
        formatter->setDateFormat(pattern);
        return formatter->stringFromDate(date);
    };
    NSDate now = NSDate::date();
    std::string pattern = "yyyy-MM-dd HH:mm";
    if (format("yyyy-MM-dd", *lastUpdateTime_) == format("yyyy-MM-dd", now)) pattern = "'今天' HH:mm";
    else if (format("yyyy", *lastUpdateTime_) == format("yyyy", now)) pattern = "MM-dd HH:mm";
    std::string text = "最后更新：" + format(pattern.c_str(), *lastUpdateTime_);
    if (auto label = lastUpdateTimeLabel.lock()) label->setText(text);
}
