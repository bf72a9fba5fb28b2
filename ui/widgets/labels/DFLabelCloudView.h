#pragma once
// A band of up to 15 glowing labels drifting across it, one more every 2 seconds; each label
// crosses again at a new size, height and speed whenever its move ends. The band is 320
// points wide whatever the view's width.

#include <random>
#include <vector>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/views/UIView.h"
#include "ui/widgets/labels/DFMovingLabel.h"

class DFLabelCloudView : public UIView, public DFMovingLabelDelegate {
public:
    static constexpr size_t kMaxLabels = 15;
    static constexpr double kTick = 2;
    static constexpr CGFloat kBandWidth = 320;
    static constexpr CGFloat kTop = 50;

    explicit DFLabelCloudView(CGRect frame = CGRectZero);
    ~DFLabelCloudView() override;
    void didInit() override;

    const std::vector<Ref<DFMovingLabel>>& movingLabels() const { return movingLabels_; }
    Ref<DFMovingLabel> movingLabelAtIndex(long index) const;
    void makeSizeWithIndex(long index);
    void makeYWithIndex(long index);
    void makeMoveWithIndex(long index);
    void movingFinishedWithIndex(long index) override;

    void timerGoes(const Ref<NSTimer>& timer);
    const Ref<NSTimer>& timer() const { return timer_; }

private:
    long randomBetween(long low, long high);
    std::vector<Ref<DFMovingLabel>> movingLabels_;
    Ref<NSTimer> timer_;
    std::mt19937 random_{std::random_device{}()};
};
