/*
 * Shows one name from a list and, when there are several, steps through the first of them on a
 * repeating timer. A new list goes through setModel to reloadModels, which stops the old timer and
 * flip, puts the first name up and starts a timer for two names or more. A tick moves index on,
 * and startAnimation squeezes the label, swaps in the name at index and opens it out again.
 * isAnimation keeps two flips from overlapping. didInit makes the label, so it must run before a
 * model arrives.
 */
#include "video/channel/cells/QVLTodayLiveCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

namespace {
// A flip is two halves of 0.4 seconds, so it is over after 0.8 of the 4 seconds between ticks.
constexpr double kTickSeconds = 4, kFlipSeconds = 0.4;
}  // namespace

QVLTodayLiveCell::~QVLTodayLiveCell() {
    // The run loop holds a scheduled timer too, so dropping the cell's own reference would not
    // stop it.
    if (timer) timer->invalidate();
}

void QVLTodayLiveCell::didInit() {
    QVLChannelTouchCell::didInit();
    setupView();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
}

void QVLTodayLiveCell::setupView() {
    iconImageView = make<UIImageView>(UIImage::imageNamed("ic_video_live_n@2x"));
    iconImageView->setBackgroundColor(UIColor::clearColor());
    iconImageView->contentMode = UIViewContentModeScaleAspectFit;
    titleLabel = make<UILabel>();
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->setBackgroundColor(UIColor::clearColor());
    arrowImageView = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n"));
    arrowImageView->contentMode = UIViewContentModeCenter;
    for (auto& v : {Ref<UIView>(iconImageView), Ref<UIView>(titleLabel), Ref<UIView>(arrowImageView)})
        contentView()->addSubview(v);
    setClipsToBounds(true);
}

void QVLTodayLiveCell::layoutSubviews() {
    QVLChannelTouchCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    iconImageView->setFrame(CGRectMake(10, 0, 20, b.size.height));
    const auto arrow = arrowImageView->image();
    // Without an arrow image the width is 0 and the title gains the room: in a row 320 wide the
    // arrow sits at 310 and the title runs from 35 for 310 - 8 - 35 = 267.
    const CGFloat arrowWidth = arrow ? arrow->size().width : 0;
    arrowImageView->setFrame(CGRectMake(b.size.width - 10 - arrowWidth, 0, arrowWidth, b.size.height));
    // The title keeps its frame while a flip squeezes it; the transform does the squeezing.
    const CGFloat x = CGRectGetMaxX(iconImageView->frame()) + 5;
    const CGRect title = CGRectMake(x, 0, std::max<CGFloat>(0, CGRectGetMinX(arrowImageView->frame()) - 8 - x), b.size.height);
    // Bounds and center do not depend on the transform, while a frame does: setting a frame 44
    // high during a squeeze to 0.1 would make the bounds 440 high.
    titleLabel->setBounds(CGRectMake(0, 0, title.size.width, title.size.height));
    titleLabel->setCenter(CGPointMake(CGRectGetMidX(title), CGRectGetMidY(title)));
}

void QVLTodayLiveCell::updateWithViewModel(const QVLChannelCellViewModel& model) {
    // The channel hands a fresh copy of the same names on every display: equal names are the
    // same model and leave the ticker running.
    auto* names = std::get_if<std::vector<std::string>>(&model);
    // hasModel_ lets a first list through even when it is empty and so equals the initial model_.
    // A value of another kind changes nothing.
    if (names && (!hasModel_ || *names != model_)) setModel(*names);
}

void QVLTodayLiveCell::setModel(const std::vector<std::string>& names) {
    model_ = names;
    hasModel_ = true;
    // With a count of 5 and three names the count drops to 3, so index runs 0, 1, 2, 0 and stays
    // inside the list. An empty list leaves the count alone.
    if (!names.empty() && long(names.size()) < scrollCount_) scrollCount_ = long(names.size());
    reloadModels();
}

void QVLTodayLiveCell::setScrollCount(long count) {
    scrollCount_ = count;
    // Before the first model the count is only stored, and setModel fits it to the list later. A
    // count the list can fill takes effect at the next tick, with no restart.
    if (hasModel_ && long(model_.size()) < count) {
        scrollCount_ = long(model_.size());
        reloadModels();
    }
}

void QVLTodayLiveCell::reloadModels() {
    if (timer) timer->invalidate();
    timer.reset();
    if (isAnimation) {
        contentView()->layer()->removeAllAnimations();
        // A flip that is cut short does not reach the step that clears isAnimation, so the label's
        // look and the flag are put back by hand. Left set, the flag would keep timerTask from
        // starting another flip.
        titleLabel->setAlpha(1);
        titleLabel->layer()->setTransform(CATransform3DIdentity);
        isAnimation = false;
    }
    titleLabel->layer()->removeAllAnimations();
    if (model_.empty()) {
        titleLabel->setText(std::string());
        return;
    }
    titleLabel->setText(model_.front());
    if (model_.size() > 1) fireTimer();
}

void QVLTodayLiveCell::fireTimer() {
    if (timer) timer->invalidate();
    // The cell holds the timer and the timer holds this block, so a strong reference would keep
    // the cell alive and its destructor from running.
    Weak<QVLTodayLiveCell> weak = self<QVLTodayLiveCell>();
    timer = NSTimer::scheduledTimerWithTimeInterval(kTickSeconds, true, [weak](const Ref<NSTimer>& fired) {
        if (auto me = weak.lock()) me->timerTask();
        else fired->invalidate();
    });
}

void QVLTodayLiveCell::timerTask() {
    if (model_.empty()) {
        titleLabel->setText(std::string());
        if (timer) timer->invalidate();
        timer.reset();
        return;
    }
    // A zero count (set from outside) would divide by zero; it ticks on the first name.
    index = scrollCount_ > 0 ? (index + 1) % scrollCount_ : 0;
    // index has moved on even if a flip is still running. That flip reads index at its midpoint
    // and shows whichever name is current then.
    if (!isAnimation) startAnimation();
}

void QVLTodayLiveCell::startAnimation() {
    isAnimation = true;
    Weak<QVLTodayLiveCell> weak = self<QVLTodayLiveCell>();
    UIView::animateWithDuration(
        kFlipSeconds, 0, UIViewAnimationOptions(0),
        [weak] {
            if (auto me = weak.lock()) {
                me->titleLabel->setAlpha(0);
                me->titleLabel->layer()->setTransform(CATransform3DMakeScale(1, 0.1, 1));
            }
        },
        [weak](bool finished) {
            // A restart removed the flip and shows its own first name: the old flip stops here.
            auto me = weak.lock();
            if (!me || !finished) return;
            // index is checked against the list as it is now. Outside it, the old text stays and
            // the label still opens out.
            if (me->index >= 0 && size_t(me->index) < me->model_.size()) me->titleLabel->setText(me->model_[size_t(me->index)]);
            UIView::animateWithDuration(
                kFlipSeconds, 0, UIViewAnimationOptions(0),
                [weak] {
                    if (auto again = weak.lock()) {
                        again->titleLabel->setAlpha(1);
                        again->titleLabel->layer()->setTransform(CATransform3DMakeScale(1, 1, 1));
                    }
                },
                [weak](bool finished) {
                    // The flag falls only after the second half, so a tick during either half
                    // starts no new flip.
                    if (auto again = weak.lock(); again && finished) again->isAnimation = false;
                });
        });
}
