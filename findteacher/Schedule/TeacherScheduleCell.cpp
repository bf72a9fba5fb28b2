/*
 * Shows a compact week: a date line, day names, a three-row grid, a legend and a button. didInit
 * stacks these once at fixed heights. setDic stores the week and getDatesArray unpacks its per-day
 * bit masks into dates, one flag per grid index, which the cell callback reads to choose its
 * colours.
 */
#include "findteacher/Schedule/TeacherScheduleCell.h"

#include <cmath>
#include <limits>

#include "app/Base/NSString+utils.h"
#include "findteacher/Schedule/ScheduleViewCell.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"

namespace {

constexpr const char* kScheduleCellId = "cell";
constexpr const char* kCellDays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
constexpr const char* kCellSlotNames[] = {"上", "下", "晚"};

Ref<UIColor> cellRgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
Ref<UIColor> bookable() { return cellRgb(67, 124, 190); }
Ref<UIColor> unbookable() { return cellRgb(156, 156, 156); }
Ref<UIColor> hairline() { return cellRgb(229, 229, 229); }
Ref<UIColor> cellGrey() { return UIColor::colorWithWhite(0.2, 1); }

}  // namespace

// Both margins can leave whole column widths: (375 - 11) / 7 = 52 at width 375 and (320 - 12) / 7
// = 44 at width 320.
CGFloat TeacherScheduleCell::sideMargin() {
    auto screen = UIScreen::mainScreen();
    const bool large = screen->scale() == 3 || (screen->scale() == 2 && std::fabs(screen->bounds().size.height - 667) <
                                                                            std::numeric_limits<double>::epsilon());
    return large ? 5.5 : 6;
}

// The bands end at 44 for the date, 74.5 for the day names, 182.5 for the grid, 216.5 for the
// legend and 260.5 for the button. The width is read once, so it must be set before this runs.
void TeacherScheduleCell::didInit() {
    UIView::didInit();
    const CGFloat W = bounds().size.width, m = sideMargin();
    // Rounded to float once and used for day names and cells alike, so the two stay in line.
    const CGFloat c = static_cast<float>((W - 2 * m) / 7);

    dateLabel = make<UILabel>(CGRectMake(0, 0, W, 44));
    dateLabel->setBackgroundColor(UIColor::clearColor());
    dateLabel->textColor = bookable();
    dateLabel->setFont(UIFont::systemFontOfSize(14));
    dateLabel->textAlignment = NSTextAlignmentCenter;
    addSubview(dateLabel);
    auto top = make<UIView>(CGRectMake(m, 44, W - 2 * m, 0.5));
    top->setBackgroundColor(hairline());
    addSubview(top);
    for (long i = 0; i < 7; ++i) {
        auto day = make<UILabel>(CGRectMake(m + c * static_cast<CGFloat>(i), 44.5, c, 30));
        day->setBackgroundColor(UIColor::whiteColor());
        day->textAlignment = NSTextAlignmentCenter;
        day->textColor = cellGrey();
        day->setFont(UIFont::systemFontOfSize(14));
        day->setText(kCellDays[i]);
        addSubview(day);
    }

    // Three cells of 36 fill the grid height of 108, so the layout goes down one day before
    // starting the next, and the index 3 * day + part matches the order of dates.
    auto layout = make<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirectionHorizontal;
    layout->itemSize = {c, 36};
    layout->sectionInset = {0, m, 0, m};
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 0;
    collectView = make<UICollectionView>(CGRectMake(0, 74.5, W, 108), layout);
    collectView->setBackgroundColor(UIColor::whiteColor());
    collectView->showsHorizontalScrollIndicator = false;
    collectView->pagingEnabled = true;
    collectView->registerClass<ScheduleViewCell>(kScheduleCellId);
    auto me = self<TeacherScheduleCell>();
    collectView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(me));
    collectView->setDelegate(me);
    addSubview(collectView);

    // Must follow the grid, whose bottom edge places the legend, and come before the line and
    // button, which hang from the legend's bottom.
    setupFooterView();
    const CGFloat legendBottom = CGRectGetMaxY(footerView->frame());
    auto bottom = make<UIView>(CGRectMake(m, legendBottom, W - 2 * m, 0.5));
    bottom->setBackgroundColor(hairline());
    addSubview(bottom);
    checkMoreBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    checkMoreBtn->setFrame(CGRectMake(0, legendBottom, W, 44));
    checkMoreBtn->setTitle("查看详细授课时间", UIControlStateNormal);
    checkMoreBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    checkMoreBtn->setTitleColor(cellGrey(), UIControlStateNormal);
    addSubview(checkMoreBtn);
}

void TeacherScheduleCell::setupFooterView() {
    const CGFloat W = bounds().size.width;
    footerView = make<UIView>(CGRectMake(0, CGRectGetMaxY(collectView->frame()), W, 34));
    footerView->setBackgroundColor(UIColor::clearColor());
    auto inner = make<UIView>(CGRectMake(0, 0, W, 28));
    inner->setBackgroundColor(UIColor::clearColor());
    footerView->addSubview(inner);
    auto font = UIFont::systemFontOfSize(12);
    // x moves past each label's measured width with 5 spare points, then 10 more to the next dot.
    CGFloat x = 10;
    for (const auto& [text, colour] : {std::pair{"可约课", bookable()}, std::pair{"不可约课", unbookable()}}) {
        auto dot = make<UIView>(CGRectMake(x, 12, 10, 10));
        dot->layer()->cornerRadius = 5;
        dot->setBackgroundColor(colour);
        inner->addSubview(dot);
        auto label = make<UILabel>(
            CGRectMake(CGRectGetMaxX(dot->frame()) + 5, 12, NSString_utils::stringLengthWithFont(text, font) + 5, 14));
        label->setText(text);
        label->setFont(font);
        label->textColor = cellGrey();
        label->textAlignment = NSTextAlignmentCenter;
        inner->addSubview(label);
        x = CGRectGetMaxX(label->frame()) + 10;
    }
    addSubview(footerView);
}

// Writes to dateLabel, so didInit must have run.
void TeacherScheduleCell::setDic(const Json& dic) {
    dic_ = dic;
    dateLabel->setText("本周" + jsonString(dic_, "title"));
    getDatesArray();
}

// All slots are cleared first, so a missing or short week leaves the unlisted days not bookable;
// entries past the seventh are ignored. The highest index written is 3 * 6 + 2 = 20, so kSlots
// must be at least 21.
void TeacherScheduleCell::getDatesArray() {
    dates.assign(kSlots, false);
    const Json& week = jsonValue(dic_, "date");
    if (!week.is_array()) return;
    for (size_t d = 0; d < 7 && d < week.size(); ++d) {
        // Bits 0, 1 and 2 stand for 上, 下 and 晚. A value of 5 on the third day (d = 2) sets
        // dates[6] and dates[8] and leaves dates[7] false. An entry that yields no number counts
        // as 0.
        const long bits = jsonAsLong(week[d]).value_or(0);
        for (size_t slot = 0; slot < 3; ++slot)
            if (bits & (1L << slot)) dates[3 * d + slot] = true;
    }
}

long TeacherScheduleCell::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) { return kSlots; }

Ref<UICollectionViewCell> TeacherScheduleCell::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                     const NSIndexPath& indexPath) {
    auto cell = cast<ScheduleViewCell>(view->dequeueReusableCellWithReuseIdentifier(kScheduleCellId, indexPath));
    if (!cell) return nullptr;
    const long i = indexPath.row;
    cell->setText(kCellSlotNames[i % 3]);
    const bool open = i >= 0 && i < kSlots && dates[static_cast<size_t>(i)];
    cell->setTextColor(open ? bookable() : unbookable());
    if (open) cell->setTextHightLightColor(UIColor::whiteColor());
    // With this off, the cell's setSelected returns before it touches the label, so a tapped day
    // part keeps the colours given above.
    cell->setIsShowHightLight(false);
    cell->userInteractionEnabled = true;
    return cell;
}
