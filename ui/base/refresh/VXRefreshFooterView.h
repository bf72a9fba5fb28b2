#pragma once
// The load-more footer: sits right under the content (or at the bottom of the visible area
// when the content is shorter); pulled up past its height and let go it loads the next page.

#include "ui/base/refresh/VXRefreshBaseView.h"

class VXRefreshFooterView : public VXRefreshBaseView {
public:
    static constexpr CGFloat kFooterHeight = 44;

    using VXRefreshBaseView::VXRefreshBaseView;
    static Ref<VXRefreshFooterView> footer();

    bool autoLoadMore() const { return autoLoadMore_; }
    void setAutoLoadMore(bool autoLoadMore);
    bool hasNoMoreData() const { return hasNoMoreData_; }
    void setHasNoMoreData(bool hasNoMoreData);
    bool fastLoad() const { return fastLoad_; }
    void setFastLoad(bool fastLoad) { fastLoad_ = fastLoad; }
    int32_t lastRefreshCount = 0;

    void adjustFrameWithContentSize();
    void adjustStateWithContentOffset();
    // How far the content reaches beyond the visible area (negative when shorter).
    CGFloat heightForContentBreakView() const;
    // The offset past which the footer shows.
    CGFloat happenOffsetY() const;
    // Rows of a table, items of a collection view, 0 for any other scroll view.
    long totalDataCountInScrollView() const;

    void setState(int32_t state) override;
    void layoutSubviews() override;
    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;
    void didInit() override;

protected:
    void scrollViewContentOffsetDidChange() override;

private:
    bool autoLoadMore_ = false;
    bool hasNoMoreData_ = true;
    bool fastLoad_ = false;
};
