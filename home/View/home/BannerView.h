#pragma once
// The home page's banner header: a paged scroll of banner pictures with a copy of the last
// banner before the first and of the first after the last, so it wraps both ways; it steps on
// by itself every 4 s, 3 s + 4 s after a drag, and can be paused while off screen.

#include <vector>

#include "app/Base/Model/BannerModel.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/scrolling/BannerCellView.h"

class BannerView;

class BannerViewDelegate {
public:
    virtual ~BannerViewDelegate() = default;
    virtual void bannerView_selectData(const Ref<BannerView>& view, const Ref<BannerModel>& data) { (void)view, (void)data; }
};

class BannerView : public UIView, public UIScrollViewDelegate, public BannerCellViewDelegate {
public:
    static constexpr double kStepSeconds = 4.0;
    static constexpr double kRestartAfterDragSeconds = 3.0;

    explicit BannerView(CGRect frame) : UIView(frame) {}
    void didInit() override;

    const std::vector<Ref<BannerModel>>& data() const { return data_; }
    const std::vector<Ref<BannerModel>>& dataArray() const { return dataArray_; }
    void setData(const std::optional<std::vector<Ref<BannerModel>>>& data);
    bool isNeedTitle() const { return isNeedTitle_; }
    void setIsNeedTitle(bool need);
    void reloadData();
    void pause();
    void awake();
    Weak<BannerViewDelegate> delegate;
    const Ref<UIPageControl>& pageControl() const { return pageControl_; }
    const Ref<UIScrollView>& scrollView() const { return scrollView_; }
    const Ref<UILabel>& titleLabel() const { return titleLabel_; }
    long currentPageIndex = 1;
    const Ref<NSTimer>& timer() const { return timer_; }

    void tick();
    void layoutSubviews() override;
    void bannerCellViewTapAction(const Ref<BannerModel>& model) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>& scrollView) override;

private:
    void initTimer();
    void dropTimer();
    void wrapAround();
    std::vector<Ref<BannerModel>> data_, dataArray_;
    bool hasData_ = false;
    bool isNeedTitle_ = false;
    Ref<UIScrollView> scrollView_;
    Ref<UIView> titleStrip_;
    Ref<UILabel> titleLabel_;
    Ref<UIPageControl> pageControl_;
    Ref<NSTimer> timer_;
    Ref<NSTimer> restartTimer_;
    bool paused_ = false;
};
