/*
 * Builds a paging head, a grid of seven columns by three rows and a legend footer, and fills them
 * from the schedule reply. didInit makes these parts first and then asks for week 0 if a teacher
 * is set. A good reply is stored in dates, which the cells, the highlight check and the selection
 * callbacks read through dayPart. The two cursors from the same reply decide which head buttons
 * work and which week they ask for. Selecting a day part with lessons puts a list into the footer,
 * and layoutFooter carries the new height up to the view's own frame.
 */
#include "findteacher/Schedule/ScheduleView.h"

#include <cmath>
#include <limits>

#include "app/Base/NSDate+CategoryExt.h"
#include "app/Base/NSString+utils.h"
#include "findteacher/Schedule/ScheduleViewCell.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/Response.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"

namespace {

constexpr const char* kCell = "cell";
constexpr const char* kDays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
// Indexed by grid position modulo 3, as are the long names below, so both must keep the order of
// the parts within a day.
constexpr const char* kSlotNames[] = {"上", "下", "晚"};
constexpr const char* kDayPartNames[] = {"上午", "下午", "晚上"};

// The grid height is three cell heights, 3 * 46 = 138, which is what puts three day parts in a
// column; change one and the other must follow.
struct Layout {
    CGFloat headHeight = 50, dayRowHeight = 30, gridHeight = 138, cellHeight = 46, legendHeight = 22;
    CGSize pageButton{57, 28};
    CGFloat pageButtonInset = 10, weekButtonY = 3, weekButtonHeight = 20, titleHeight = 22;
};
constexpr Layout kLayout;

Ref<UIColor> rgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
Ref<UIColor> blue() { return rgb(67, 124, 190); }
Ref<UIColor> grey() { return rgb(156, 156, 156); }
Ref<UIColor> light() { return rgb(248, 248, 249); }
Ref<UIColor> line() { return rgb(229, 229, 229); }
Ref<UIColor> text() { return rgb(51, 51, 51); }

CGFloat sideMargin() {
    auto screen = UIScreen::mainScreen();
    const bool large = screen->scale() == 3 || (screen->scale() == 2 && std::fabs(screen->bounds().size.height - 667) <
                                                                            std::numeric_limits<double>::epsilon());
    return large ? 2 : 2.5;
}

Ref<UILabel> label(CGRect frame, const std::string& text_, CGFloat size, const Ref<UIColor>& colour) {
    auto l = make<UILabel>(frame);
    l->setText(text_);
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = colour;
    l->textAlignment = NSTextAlignmentCenter;
    return l;
}

}  // namespace

// The width is read once from bounds and all frames follow from it, so the view needs its final
// width before this runs.
void ScheduleView::didInit() {
    UIView::didInit();
    auto me = self<ScheduleView>();
    setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(true);
    const CGFloat W = bounds().size.width, m = sideMargin();

    auto head = make<UIView>(CGRectMake(0, 0, W, kLayout.headHeight));
    head->setBackgroundColor(light());
    auto top = make<UIView>(CGRectMake(0, 0, W, 0.5));
    top->setBackgroundColor(line());
    head->addSubview(top);
    auto pageButton = [&](const std::string& title, CGFloat x, void (ScheduleView::*action)()) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setFrame(CGRectMake(x, (kLayout.headHeight - kLayout.pageButton.height) / 2, kLayout.pageButton.width,
                               kLayout.pageButton.height));
        b->setTitle(title, UIControlStateNormal);
        b->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        b->layer()->cornerRadius = 2;
        b->addTarget(me, action, UIControlEventTouchUpInside);
        head->addSubview(b);
        return b;
    };
    lastWeekBtn = pageButton("上周", kLayout.pageButtonInset, &ScheduleView::lastWeekAction);
    nextWeekBtn = pageButton("下周", W - kLayout.pageButtonInset - kLayout.pageButton.width, &ScheduleView::nextWeekAction);
    // The week button and the title share the gap between the page buttons, so those need their
    // frames first. At width 375 the gap runs from 67 to 308.
    const CGFloat middleX = CGRectGetMaxX(lastWeekBtn->frame()), middleW = nextWeekBtn->frame().origin.x - middleX;
    weekBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    weekBtn->setFrame(CGRectMake(middleX, kLayout.weekButtonY, middleW, kLayout.weekButtonHeight));
    weekBtn->setTitle("本周", UIControlStateNormal);
    // The selected state stands for being away from the current week; updateHead switches it and
    // the button then swaps title and colour by itself.
    weekBtn->setTitle("返回本周", UIControlStateSelected);
    weekBtn->setTitleColor(grey(), UIControlStateNormal);
    weekBtn->setTitleColor(blue(), UIControlStateSelected);
    weekBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    weekBtn->addTarget(me, &ScheduleView::thisWeekAction, UIControlEventTouchUpInside);
    head->addSubview(weekBtn);
    titleLabel = label(CGRectMake(middleX, CGRectGetMaxY(weekBtn->frame()), middleW, kLayout.titleHeight), "", 20, text());
    head->addSubview(titleLabel);
    addSubview(head);

    // Margin and column width are the same as for the grid cells, so each day name stands over its
    // own column.
    const CGFloat c = (W - 2 * m) / 7;
    for (long i = 0; i < 7; ++i) {
        auto day =
            label(CGRectMake(m + c * static_cast<CGFloat>(i), kLayout.headHeight, c, kLayout.dayRowHeight), kDays[i], 14, text());
        day->setBackgroundColor(UIColor::whiteColor());
        addSubview(day);
    }

    // A horizontally scrolling flow layout fills a column from top to bottom before it starts the
    // next. With three cells to a column the index is 3 * day + part, so 7 is 周三 下. Seven columns
    // and the two margins add up to one page width.
    auto layout = make<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirectionHorizontal;
    layout->itemSize = {c, kLayout.cellHeight};
    layout->sectionInset = {0, m, 0, m};
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 0;
    collectionView =
        make<UICollectionView>(CGRectMake(0, kLayout.headHeight + kLayout.dayRowHeight, W, kLayout.gridHeight), layout);
    collectionView->setBackgroundColor(UIColor::whiteColor());
    collectionView->pagingEnabled = true;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->registerClass<ScheduleViewCell>(kCell);
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(me));
    collectionView->setDelegate(me);
    addSubview(collectionView);

    footerView = make<UIView>(CGRectMake(0, CGRectGetMaxY(collectionView->frame()), W, kLayout.legendHeight));
    footerView->setBackgroundColor(light());
    legendView = make<UIView>(CGRectMake(0, 0, W, kLayout.legendHeight));
    auto font = UIFont::systemFontOfSize(12);
    // x walks along the legend: a dot at 10, its label at 25, and the next dot 10 points after the
    // measured end of that label.
    CGFloat x = 10;
    for (const auto& [name, colour] : {std::pair{"可约课", blue()}, std::pair{"不可约课", grey()}}) {
        auto dot = make<UIView>(CGRectMake(x, 6, 10, 10));
        dot->layer()->cornerRadius = 5;
        dot->setBackgroundColor(colour);
        legendView->addSubview(dot);
        auto l = label(CGRectMake(x + 15, 0, NSString_utils::stringLengthWithFont(name, font), kLayout.legendHeight), name, 12,
                       text());
        legendView->addSubview(l);
        x = CGRectGetMaxX(l->frame()) + 10;
    }
    footerView->addSubview(legendView);
    addSubview(footerView);
    // The cursors still hold their starting values here, so 上周 begins disabled, 下周 enabled, and
    // the middle button reads 本周.
    updateHead();
    // Asked for last, because the reply writes to the title, the head buttons and the grid made
    // above.
    if (teacher_id_ != -1) requestDataWithWeek(0);
}

void ScheduleView::setTeacher_id(int64_t teacherId) {
    teacher_id_ = teacherId;
    requestDataWithWeek(nextCursor_);
}

void ScheduleView::requestDataWithWeek(long week) {
    // The callback holds the view weakly, so a pending request does not keep it alive and a late
    // reply finds nothing to update.
    Weak<ScheduleView> weak = self<ScheduleView>();
    APIClient::networkGetTeacherScheduleWithTeacherid(
        Json(teacher_id_), Json(week),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            // A failed or malformed reply changes nothing: the old week, its cursors and an open
            // lesson list stay as they are.
            if (!me || !response || response->code != 1 || !response->result.is_object()) return;
            me->dates = response->result;
            me->nextCursor_ = jsonLong(me->dates, "next_cursor");
            // A reply without a previous cursor counts as having no earlier week, since -1 is the
            // value that turns 上周 off.
            me->previousCursor_ = jsonLong(me->dates, "previous_cursor", -1);
            me->titleLabel->setText(jsonString(jsonValue(me->dates, "week_info"), "title"));
            // This reads both cursors, so it must come after them. The open list belongs to the
            // week just replaced and is closed, and the reload makes the cells read the new dates.
            me->updateHead();
            me->hideDetailDetailView();
            me->collectionView->reloadData();
        },
        nullptr);
}

// Derives the whole head from the cursors. With previous -1 and next 1, only 下周 is blue and the
// middle reads 本周; with previous 6 and next 8, only 上周 is blue and the middle offers 返回本周. The
// colours follow isEnabled, so they are set after it.
void ScheduleView::updateHead() {
    lastWeekBtn->setEnabled(previousCursor_ != -1);
    nextWeekBtn->setEnabled(nextCursor_ != kLastWeek);
    for (const auto& b : {lastWeekBtn, nextWeekBtn}) b->setBackgroundColor(b->isEnabled() ? blue() : grey());
    weekBtn->setSelected(previousCursor_ != -1);
}

void ScheduleView::lastWeekAction() {
    if (previousCursor_ != -1) requestDataWithWeek(previousCursor_);
}

// Does not check the cursor itself; it relies on updateHead having disabled the button at
// kLastWeek.
void ScheduleView::nextWeekAction() {
    requestDataWithWeek(nextCursor_);
    if (auto d = delegate.lock()) d->scheduleViewDidSelectNextButton(self<ScheduleView>());
}

// Writes straight to the grid, so it may be called only once didInit has made it.
void ScheduleView::setMutableSelected(bool mutableSelected) { collectionView->allowsMultipleSelection = mutableSelected; }

void ScheduleView::thisWeekAction() {
    collectionView->setContentOffset({0, 0}, true);
    requestDataWithWeek(0);
    weekBtn->setSelected(!weekBtn->isSelected());
}

long ScheduleView::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) { return kSlots; }

Ref<UICollectionViewCell> ScheduleView::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                              const NSIndexPath& indexPath) {
    // Cells are reused, so each colour and switch below is set for the open and the closed case
    // alike; otherwise a cell would keep the look of the day part it showed before.
    auto cell = cast<ScheduleViewCell>(view->dequeueReusableCellWithReuseIdentifier(kCell, indexPath));
    if (!cell) return nullptr;
    const long i = indexPath.row;
    // The double modulo keeps the name index within 0 to 2 even for a negative row: -1 % 3 is -1
    // in C++, and adding 3 gives 2.
    cell->setText(kSlotNames[((i % 3) + 3) % 3]);
    const bool open = jsonBool(dayPart(i), "flags");
    cell->setIsShowHightLight(open);
    cell->setTextColor(open ? blue() : grey());
    cell->setTextHightLightColor(open ? UIColor::whiteColor() : grey());
    cell->setBackgroundHightLightColor(open ? blue() : UIColor::whiteColor());
    cell->userInteractionEnabled = open;
    return cell;
}

// Returns a copy of the entry, so the caller's value is not changed when a later reply replaces
// dates.
Json ScheduleView::dayPart(long index) const {
    const Json& slots = jsonValue(dates, "usabletime");
    // A week with fewer than 21 day parts shows the missing ones as not bookable.
    if (!slots.is_array() || index < 0 || static_cast<size_t>(index) >= slots.size()) return Json::object();
    return slots[static_cast<size_t>(index)];
}

// A collection view selects a tapped item only if it was allowed to highlight it, so refusing here
// also keeps taps on closed parts away from the selection callback.
bool ScheduleView::collectionView_shouldHighlightItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& p) {
    return jsonBool(dayPart(p.row), "flags");
}

// A part without lessons closes the list an earlier tap opened. The delegate is called last, when
// the view already has its new height.
void ScheduleView::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& p) {
    const Json part = dayPart(p.row);
    const Json& lessons = jsonValue(part, "reserve_info");
    if (lessons.is_array() && !lessons.empty()) setupDetailView_WithTimeStr(lessons, kDayPartNames[((p.row % 3) + 3) % 3]);
    else hideDetailDetailView();
    if (auto d = delegate.lock()) d->scheduleView_didSelected_weekInfo(self<ScheduleView>(), part, jsonValue(dates, "week_info"));
}

// Only reports the change; an open lesson list stays until another selection or a new week
// replaces or closes it.
void ScheduleView::collectionView_didDeselectItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& p) {
    if (auto d = delegate.lock())
        d->scheduleView_didDeselected_weekInfo(self<ScheduleView>(), dayPart(p.row), jsonValue(dates, "week_info"));
}

// The lessons must be a non-empty array, because the first entry supplies the date of the heading;
// the selection callback checks this before calling.
void ScheduleView::setupDetailView_WithTimeStr(const Json& lessons, const std::string& dayPartName) {
    const CGFloat W = bounds().size.width;
    // Built on first use and then kept, so later calls change only texts and frames.
    if (!detailView) {
        detailView = make<UIView>(CGRectMake(0, 0, W, 0));
        detailView->setBackgroundColor(UIColor::whiteColor());
        detailTitleLabel = make<UILabel>(CGRectMake(10, 15, W - 20, 16));
        detailTitleLabel->setFont(UIFont::systemFontOfSize(14));
        detailTitleLabel->textColor = grey();
        detailView->addSubview(detailTitleLabel);
        detailLessonsLabel = make<UILabel>(CGRectMake(10, CGRectGetMaxY(detailTitleLabel->frame()) + 3, W - 20, 0));
        detailLessonsLabel->setFont(UIFont::systemFontOfSize(14));
        detailLessonsLabel->textColor = text();
        detailLessonsLabel->setNumberOfLines(0);
        detailView->addSubview(detailLessonsLabel);
    }
    using namespace NSDate_CategoryExt;
    constexpr const char* kStamp = "yyyy-MM-dd HH:mm:ss";
    auto time = [&](const Json& lesson, const char* key) { return dateFromStr(jsonOptString(lesson, key), kStamp); };
    std::string day;
    // If the first start time cannot be read, the heading holds just a space and the day part
    // name.
    if (auto first = time(lessons.front(), "start_time")) day = strFromDate(*first, "yyyy年MM月dd日") + " " + weekDayStr(*first);
    detailTitleLabel->setText(day + " " + dayPartName);
    std::string lines;
    for (size_t i = 0; i < lessons.size(); ++i) {
        auto start = time(lessons[i], "start_time"), end = time(lessons[i], "end_time");
        // The break goes before every line but the first, so there is one line per lesson and no
        // empty one at the end. A time that cannot be read leaves its side of the ~ empty.
        if (i > 0) lines += "\n";
        lines += (start ? strFromDate(*start, "HH:mm") : "") + "~" + (end ? strFromDate(*end, "HH:mm") : "") +
                 jsonString(lessons[i], "course_name");
    }
    detailLessonsLabel->setText(lines);
    CGRect f = detailLessonsLabel->frame();
    // The label starts at 15 + 16 + 3 = 34, so three lessons of 20 points end at 94, and the list
    // is 104 high with the gap of 10 below.
    f.size.height = kLessonLineHeight * static_cast<CGFloat>(lessons.size());
    detailLessonsLabel->setFrame(f);
    detailView->setFrame(CGRectMake(0, 0, W, CGRectGetMaxY(f) + 10));
    // Being a child of footerView is what marks the list as open, so it must be attached before
    // layoutFooter looks.
    if (detailView->superview() != footerView) footerView->addSubview(detailView);
    layoutFooter();
}

void ScheduleView::hideDetailDetailView() {
    // Only an open list closes: the host's own height stands until a list has opened.
    if (!detailView || detailView->superview() != footerView) return;
    // The detailView member still holds the list, ready for the next tap.
    detailView->removeFromSuperview();
    layoutFooter();
}

// Works from the inside out, since each height comes from the frame set just before it. The footer
// starts at 50 + 30 + 138 = 218, so the view is 240 high when closed and 344 with a list of three
// lessons.
void ScheduleView::layoutFooter() {
    const bool open = detailView && detailView->superview() == footerView;
    CGRect legend = legendView->frame();
    legend.origin.y = open ? CGRectGetMaxY(detailView->frame()) : 0;
    legendView->setFrame(legend);
    CGRect footer = footerView->frame();
    footer.size.height = CGRectGetMaxY(legend);
    footerView->setFrame(footer);
    CGRect own = frame();
    own.size.height = CGRectGetMaxY(footer);
    setFrame(own);
}
