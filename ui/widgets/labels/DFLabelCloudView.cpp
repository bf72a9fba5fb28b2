/*
 * Fills a band with drifting labels: a repeating timer started in didInit adds one label per tick
 * until kMaxLabels is reached. A label's index is its place in movingLabels_; it goes out with
 * each move and comes back in movingFinishedWithIndex, which sends the same label off again. Size,
 * height and move are set in that order, as the later steps read the frame the earlier ones left.
 */
#include "ui/widgets/labels/DFLabelCloudView.h"

#include <algorithm>

DFLabelCloudView::DFLabelCloudView(CGRect frame) : UIView(frame) {}

DFLabelCloudView::~DFLabelCloudView() {
    if (timer_) timer_->invalidate();
}

void DFLabelCloudView::didInit() {
    UIView::didInit();
    Weak<DFLabelCloudView> weak = weakSelf<DFLabelCloudView>();
    // The timer holds the view weakly: the view going stops it.
    timer_ = NSTimer::scheduledTimerWithTimeInterval(kTick, true, [weak](const Ref<NSTimer>& t) {
        if (auto me = weak.lock()) me->timerGoes(t);
        else t->invalidate();
    });
}

long DFLabelCloudView::randomBetween(long low, long high) {
    // Both ends are included. A high below low is raised to low, since the distribution requires
    // low <= high.
    return std::uniform_int_distribution<long>(low, std::max(low, high))(random_);
}

Ref<DFMovingLabel> DFLabelCloudView::movingLabelAtIndex(long index) const {
    if (index < 0 || static_cast<size_t>(index) >= movingLabels_.size()) return nullptr;
    return movingLabels_[static_cast<size_t>(index)];
}

void DFLabelCloudView::timerGoes(const Ref<NSTimer>&) {
    // The timer keeps ticking once the band is full; those ticks end here.
    if (movingLabels_.size() >= kMaxLabels) return;
    const long index = static_cast<long>(movingLabels_.size());
    auto label = make<DFMovingLabel>("String" + std::to_string(index));
    label->tag = index;
    label->delegate = std::static_pointer_cast<DFMovingLabelDelegate>(self<DFLabelCloudView>());
    // Stored before the three steps below, which find the label by its index and do nothing when
    // it is absent.
    movingLabels_.push_back(label);
    addSubview(label);
    makeSizeWithIndex(index);
    makeYWithIndex(index);
    makeMoveWithIndex(index);
}

void DFLabelCloudView::makeSizeWithIndex(long index) {
    auto label = movingLabelAtIndex(index);
    if (!label) return;
    long size = randomBetween(20, 40);
    label->setFont(UIFont::systemFontOfSize(static_cast<CGFloat>(size)));
    label->fixSizeWithFontSize(size);
    label->setNeedsDisplay();
}

// Anywhere from 50 down to where the label still ends inside the band; a band too low for the
// label keeps it at 50.
void DFLabelCloudView::makeYWithIndex(long index) {
    auto label = movingLabelAtIndex(index);
    if (!label) return;
    CGRect f = label->frame();
    // With a band 200 high and a label 60 high, y falls between 50 and 140.
    long lowest = static_cast<long>(bounds().size.height - f.size.height);
    f.origin.y = static_cast<CGFloat>(randomBetween(static_cast<long>(kTop), std::max(static_cast<long>(kTop), lowest)));
    label->setFrame(f);
}

void DFLabelCloudView::makeMoveWithIndex(long index) {
    auto label = movingLabelAtIndex(index);
    if (!label) return;
    CGRect f = label->frame();
    // Starts just outside the left edge and ends just past the right one: a label 130 wide runs
    // from x -130 to 320, 450 points in 2 to 10 whole seconds.
    label->startAnimationWithStartPostion_EndPostion_Index_AndDuration({-f.size.width, f.origin.y}, {kBandWidth, f.origin.y},
                                                                       index, static_cast<double>(randomBetween(2, 10)));
}

void DFLabelCloudView::movingFinishedWithIndex(long index) {
    makeSizeWithIndex(index);
    makeYWithIndex(index);
    makeMoveWithIndex(index);
}
