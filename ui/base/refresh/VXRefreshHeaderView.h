#pragma once
// The pull-down header: sits right above the content; pulled past its height and let go it
// refreshes, holding its band open until the owner ends the refresh.

#include <optional>

#include "platform/foundation/time/NSDate.h"
#include "ui/base/refresh/VXRefreshBaseView.h"

class VXRefreshHeaderView : public VXRefreshBaseView {
public:
    using VXRefreshBaseView::VXRefreshBaseView;
    static Ref<VXRefreshHeaderView> header();

    const std::optional<NSDate>& lastUpdateTime() const { return lastUpdateTime_; }
    // Stores the time, writes it to the user defaults and updates the last-update label.
    void setLastUpdateTime(const NSDate& time);
    void updateTimeLabel();
    // An optional label for the last-update line; the header never makes one.
    Weak<UILabel> lastUpdateTimeLabel;

    void adjustStateWithContentOffset();
    void setState(int32_t state) override;
    void layoutSubviews() override;
    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;
    void didInit() override;

protected:
    void scrollViewContentOffsetDidChange() override;

private:
    std::optional<NSDate> lastUpdateTime_;
};
