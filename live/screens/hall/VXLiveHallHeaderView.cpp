/*
 * Shows a row of day buttons with a slider under the chosen one, and reports a change of day to
 * the delegate. The titles come from a time stamp, the buttons and their measured widths from the
 * titles, and the frames from those widths. slideViewChange reads the button frames, so it has to
 * follow layoutButtons. Taps end in setSelectIndex, which restyles the buttons, calls the delegate
 * and moves the slider.
 */
#include "live/screens/hall/VXLiveHallHeaderView.h"

#include <numeric>

#include "app/Base/NSString+utils.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kHallSliderHeight = 2;
}

// The count is raised to at least 1, so there is a title for today even for a count of 0.
// timeStamp_ repeats the stamp last given, while shownStamp_ is the one the titles are built from.
VXLiveHallHeaderView::VXLiveHallHeaderView(int64_t count, double timeStamp)
    : dateCount(std::max<int64_t>(1, count)),
      timeStamp_(timeStamp),
      shownStamp_(timeStamp) {}

void VXLiveHallHeaderView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    setupViews();
}

// Returns the cached titles while their number matches dateCount, which is public and may change.
// For a stamp on 30 April and a count of 3 it builds "今日", "05月01日", "05月02日".
const std::vector<std::string>& VXLiveHallHeaderView::dateArrays() {
    if (!dateArrays_.empty() && static_cast<int64_t>(dateArrays_.size()) == dateCount) return dateArrays_;
    dateArrays_.clear();
    auto calendar = NSCalendar::calendarWithIdentifier(NSCalendarIdentifierGregorian);
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("MM月dd日");
    const NSDate day = NSDate::dateWithTimeIntervalSince1970(shownStamp_);
    for (int64_t i = 0; i < dateCount; ++i) {
        if (i == 0) {
            dateArrays_.push_back("今日");
            continue;
        }
        // Adding calendar days carries over month ends and stays right on days that don't have 24
        // hours, unlike adding 86400 seconds. A failed date still pushes an empty title, so the
        // indexes keep matching the days.
        auto date = calendar->dateByAddingUnit(NSCalendarUnitDay, static_cast<long>(i), day, 0);
        dateArrays_.push_back(date ? formatter->stringFromDate(*date) : std::string());
    }
    return dateArrays_;
}

Ref<UIView> VXLiveHallHeaderView::sliderView() {
    if (!sliderView_) {
        sliderView_ = make<UIView>();
        sliderView_->setBackgroundColor(UIColor::orangeColor());
    }
    return sliderView_;
}

Ref<UIView> VXLiveHallHeaderView::lineView() {
    if (!lineView_) {
        lineView_ = make<UIView>();
        lineView_->setBackgroundColor(vx_grey_200());
    }
    return lineView_;
}

// The slider goes in last so that it lies over the line and the buttons.
void VXLiveHallHeaderView::setupViews() {
    createButtons();
    addSubview(lineView());
    addSubview(sliderView());
}

// May run again: the old buttons leave the view first, and buttonArrays and widths_ are cleared
// and refilled together because the layout reads both by the same index.
void VXLiveHallHeaderView::createButtons() {
    for (auto& button : buttonArrays) button->removeFromSuperview();
    buttonArrays.clear();
    widths_.clear();
    const auto& titles = dateArrays();
    auto measure = UIFont::systemFontOfSize(13);
    for (size_t i = 0; i < titles.size(); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setTitle(titles[i], UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::boldSystemFontOfSize(13));
        button->setBackgroundColor(UIColor::clearColor());
        button->setTitleColor(vx_grey_400(), UIControlStateNormal);
        button->tag = static_cast<long>(i);
        button->addTarget(self<VXLiveHallHeaderView>(), &VXLiveHallHeaderView::buttonAction, UIControlEventTouchUpInside);
        addSubview(button);
        buttonArrays.push_back(button);
        widths_.push_back(NSString_utils::stringLengthWithFont(titles[i], measure));
    }
    const double total = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    // The 20 stands for 10 points at either end, and a quarter of the rest suits the four gaps
    // between five titles. On a screen 375 wide with titles adding up to 195, the margin is (375 -
    // 195 - 20) / 4 = 40.
    buttonMargin = (UIScreen::mainScreen()->bounds().size.width - total - 20) * 0.25;
    // Gives the chosen day its look again after a rebuild, as the new buttons start out
    // unselected.
    if (selectIndex_ >= 0 && selectIndex_ < static_cast<int64_t>(buttonArrays.size())) {
        buttonArrays[static_cast<size_t>(selectIndex_)]->setTitleColor(vx_grey_500(), UIControlStateNormal);
        buttonArrays[static_cast<size_t>(selectIndex_)]->titleLabel()->setFont(UIFont::boldSystemFontOfSize(14));
    }
    setNeedsLayout();
}

// x walks along the titles' edges, and each frame is a title plus half a margin on both sides, so
// neighbours touch. With widths 30 and 40 and a margin of 40, the first button spans -10 to 60 and
// the second 60 to 140.
void VXLiveHallHeaderView::layoutButtons() {
    const CGFloat height = bounds().size.height;
    double x = 10;
    for (size_t i = 0; i < buttonArrays.size(); ++i) {
        x += widths_[i] / 2 + (i > 0 ? buttonMargin : 0);
        // The margin on either side keeps the bold, larger title of the chosen day whole.
        const double w = widths_[i] + buttonMargin;
        buttonArrays[i]->setFrame(CGRectMake(x - w / 2, 0, w, height));
        x += widths_[i] / 2;
    }
    const CGFloat pixel = 1 / UIScreen::mainScreen()->scale();
    lineView()->setFrame(CGRectMake(0, height - pixel, bounds().size.width, pixel));
}

void VXLiveHallHeaderView::slideViewChange() {
    if (selectIndex_ < 0 || selectIndex_ >= static_cast<int64_t>(buttonArrays.size())) return;
    const CGRect frame = buttonArrays[static_cast<size_t>(selectIndex_)]->frame();
    const double titleWidth = widths_[static_cast<size_t>(selectIndex_)];
    // Narrows the wide button frame back to the title itself, around the same centre.
    const CGRect button = CGRectMake(CGRectGetMidX(frame) - titleWidth / 2, frame.origin.y, titleWidth, frame.size.height);
    const CGFloat height = bounds().size.height, width = bounds().size.width;
    CGRect slider;
    // The end days' sliders run out to the view's edge: a title of 30 with a margin of 40 gives 30
    // + 20 + 10 = 60, just where the first button ends. With a single day this branch wins over
    // the last-day one.
    if (selectIndex_ == 0) {
        const CGFloat w = button.size.width + buttonMargin / 2 + 10;
        slider = CGRectMake(0, height - kHallSliderHeight, w, kHallSliderHeight);
    } else if (selectIndex_ == dateCount - 1) {
        const CGFloat w = button.size.width + buttonMargin / 2 + 10;
        slider = CGRectMake(width - w, height - kHallSliderHeight, w, kHallSliderHeight);
    } else {
        const CGFloat w = button.size.width + buttonMargin;
        slider = CGRectMake(CGRectGetMidX(button) - w / 2, height - kHallSliderHeight, w, kHallSliderHeight);
    }
    sliderView()->setFrame(slider);
}

void VXLiveHallHeaderView::layoutSubviews() {
    UIView::layoutSubviews();
    layoutButtons();
    slideViewChange();
}

// Out-of-range indexes and the day already chosen are ignored, so a second tap on the same day
// doesn't call the delegate.
void VXLiveHallHeaderView::setSelectIndex(int64_t index) {
    if (index < 0 || index >= dateCount || index == selectIndex_) return;
    auto me = self<VXLiveHallHeaderView>();
    const size_t at = static_cast<size_t>(index);
    if (at < buttonArrays.size()) {
        buttonArrays[at]->setTitleColor(vx_grey_500(), UIControlStateNormal);
        buttonArrays[at]->titleLabel()->setFont(UIFont::boldSystemFontOfSize(14));
    }
    const int64_t old = selectIndex_;
    if (old >= 0 && static_cast<size_t>(old) < buttonArrays.size()) {
        buttonArrays[static_cast<size_t>(old)]->setTitleColor(vx_grey_400(), UIControlStateNormal);
        buttonArrays[static_cast<size_t>(old)]->titleLabel()->setFont(UIFont::boldSystemFontOfSize(13));
    }
    // Stored before the delegate is called, so a delegate that reads selectIndex() gets the new
    // day.
    selectIndex_ = index;
    if (auto d = delegate.lock()) d->VXLiveHallHeaderView_selectIndexChange(me, index);
    // The first selection has no earlier place to slide from, so the slider is put there without
    // animation.
    if (old < 0) {
        slideViewChange();
        layoutIfNeeded();
        return;
    }
    // Marks the layout as due, so that layoutIfNeeded moves the slider inside the animation block;
    // without it there might be nothing to lay out or animate.
    setNeedsLayout();
    UIView::animateWithDuration(0.5, [me] { me->layoutIfNeeded(); });
}

void VXLiveHallHeaderView::setTimeStamp(double stamp) {
    timeStamp_ = stamp;
    if (stamp != 0) shownStamp_ = stamp;
    // The cache check compares counts alone and wouldn't notice a new day, so the titles are
    // dropped by hand. The buttons stay and just get new text, which keeps the selection.
    dateArrays_.clear();
    const auto& titles = dateArrays();
    for (size_t i = 0; i < buttonArrays.size() && i < titles.size(); ++i)
        buttonArrays[i]->setTitle(titles[i], UIControlStateNormal);
}

// Finds the day by the button's identity; a sender that isn't in the row is ignored.
void VXLiveHallHeaderView::buttonAction(const Ref<UIButton>& sender) {
    for (size_t i = 0; i < buttonArrays.size(); ++i)
        if (buttonArrays[i] == sender) return setSelectIndex(static_cast<int64_t>(i));
}
