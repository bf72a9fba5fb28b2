/*
 * Draws a two-part bar and runs the filter panel that drops from its right half. A change of that
 * button's selection shows or hides the panel, which is built on first use and laid over the bar's
 * superview. Taps in the panel change the shared LbsFilters object at once or push a screen that
 * receives the element itself, while the delegate hears nothing until the confirm button is
 * pressed. Hiding collapses the list immediately, but the overlay leaves the superview when the
 * fade-out ends, so showing, hiding and the animation callback cooperate through isShow and
 * dissAnimation_.
 */
#include "location/nearby/filters/LbsFilterView.h"

#include <algorithm>
#include <cmath>

#include "location/nearby/filters/FilterFTableViewCell.h"
#include "location/nearby/filters/FilterSTableViewCell.h"
#include "location/nearby/filters/FilterTTableViewCell.h"
#include "location/nearby/filters/LbsFilterStyle.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/ScreenKeys.h"

using LbsFilterStyle::rgb;

namespace {
// The filter screens of the crowd, lesson-way and teaching-time rows, by their keys.
const ScreenKey<Ref<FilterItem>>* filterScreen(long row) {
    // Null means that the row has no screen to push, which the selection handler relies on for the
    // tick rows.
    switch (row) {
        case LbsFilters::kTeacher: return &kTeacherCrowdFilterViewController;
        case LbsFilters::kApproach: return &kTeacherTeachMethodViewController;
        case LbsFilters::kDate: return &kTeacherTeachTimesViewController;
        default: return nullptr;
    }
}
}  // namespace

LbsFilterView::LbsFilterView(CGRect frame, const Weak<UIViewController>& parent) : UIControl(frame), parentVC(parent) {}

// The filters object exists from here on. Showing, hiding, resetting and the table callbacks
// dereference it without a test, so none of them may run earlier.
void LbsFilterView::didInit() {
    UIControl::didInit();
    filters = make<LbsFilters>();
    setUpView();
}

// Each button takes half the width. The tags set here are how subjectButton and filterButton find
// them again, so they must stay unique within the bar.
void LbsFilterView::setUpView() {
    const CGFloat w = frame().size.width, h = frame().size.height;
    auto subject = make<FilterLbsButton>(CGRectMake(0, 0, w / 2, h));
    subject->tag = kSubjectTag;
    subject->hideArrow();
    subject->setFilterTypeName_typeKindName("科目", "全部");
    subject->setFilterNormalImage_SelectImage(UIImage::imageNamed("ic_lightgray_coursetype_noraml"),
                                              UIImage::imageNamed("ic_deepblue_coursetype_pressed"));
    // A tap falls through to the bar, which reports it as its own.
    subject->userInteractionEnabled = false;
    addSubview(subject);
    auto filter = make<FilterLbsButton>(CGRectMake(w / 2, 0, w / 2, h));
    filter->tag = kFilterTag;
    filter->setFilterTypeName_typeKindName("筛选", "不限");
    filter->setFilterNormalImage_SelectImage(UIImage::imageNamed("ic_lightgray_screening_noraml"),
                                             UIImage::imageNamed("ic_deepblue_screening_pressed"));
    filter->addTarget(self<LbsFilterView>(), &LbsFilterView::btnSelectChangedAction, UIControlEventValueChanged);
    addSubview(filter);
    // The separators are 20 points high, centred, and end at the right edge of each half: for a
    // 320 × 40 bar they stand at x 159.5 and 319.5, from y 10 to 30.
    for (CGFloat x : {w / 2 - 0.5, w - 0.5}) {
        auto line = make<UIView>(CGRectMake(x, (h - 20) / 2, 0.5, 20));
        line->setBackgroundColor(LbsFilterStyle::hairline());
        addSubview(line);
    }
    auto bottom = make<UIView>(CGRectMake(0, h - 0.5, w, 0.5));
    bottom->setBackgroundColor(LbsFilterStyle::hairline());
    addSubview(bottom);
}

// The lookup gives null until setUpView has added the button, hence the test at the call sites.
Ref<FilterLbsButton> LbsFilterView::subjectButton() { return cast<FilterLbsButton>(viewWithTag(kSubjectTag)); }
Ref<FilterLbsButton> LbsFilterView::filterButton() { return cast<FilterLbsButton>(viewWithTag(kFilterTag)); }

void LbsFilterView::setResultStr(const std::string& text) {
    if (auto b = subjectButton()) b->setFilterTypeKindName(text);
}

// The text tells only whether some filter carries a value, not which one. It has to be called
// after a change to the filters, as nothing here observes them.
void LbsFilterView::filtBtnRefresh() {
    if (auto b = filterButton()) b->setFilterTypeKindName(filters->isDefaultValue() ? "不限" : "条件");
}

void LbsFilterView::reloadDataView() {
    if (tableView) tableView->reloadData();
    filtBtnRefresh();
}

// Fits whole rows into the space below the bar, capped at six rows plus header and footer, 336
// points. With H 400 and B 108, (400 - 108 - 28) / 44 gives 6 rows and a height of 292, so the
// 44-point footer is reached by scrolling. With H 568 the quotient 9.8 is cut to 9, and 424 is
// capped to 336.
CGFloat LbsFilterView::panelHeight(CGFloat H, CGFloat B) {
    const double rows = std::trunc((H - B - kHeaderHeight) / kRowHeight);
    return std::min(rows * kRowHeight + kHeaderHeight, 6 * kRowHeight + kHeaderHeight + kFooterHeight);
}

void LbsFilterView::makePanel() {
    // Built once and then reused. Without a superview there is nowhere to put the panel, so
    // tableView stays null and showFilterList gives up.
    if (tableView || !superview()) return;
    filtContentView = make<UIView>();
    filtContentView->setBackgroundColor(UIColor::clearColor());
    filtBgContentView = make<UIView>();
    filtBgContentView->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    filtBgContentView->autoresizingMask = UIViewAutoresizingFlexibleHeight | UIViewAutoresizingFlexibleWidth;
    filtBgContentView->setAlpha(0);
    // A tap on the backdrop closes the panel without telling the delegate, and choices already
    // made stay in the filters.
    filtBgContentView->addGestureRecognizer(make<UITapGestureRecognizer>(self<LbsFilterView>(), &LbsFilterView::backdropTapped));
    filtContentView->addSubview(filtBgContentView);

    const CGFloat w = frame().size.width;
    tableView = make<UITableView>(CGRectMake(0, 0, w, 0), UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->bounces = false;
    tableView->setDataSource(weakSelf<LbsFilterView>());
    tableView->setDelegate(self<LbsFilterView>());
    // These identifiers must match the ones dequeued in tableView_cellForRowAtIndexPath, since
    // dequeuing with an index path needs a registered class.
    tableView->registerClass<FilterFTableViewCell>("FilterFTableViewCell");
    tableView->registerClass<FilterTTableViewCell>("FilterTTableViewCell");
    tableView->registerClass<FilterSTableViewCell>("FilterSTableViewCell");
    auto header = make<UIView>(CGRectMake(0, 0, w, kHeaderHeight));
    auto strip = make<UIView>(CGRectMake(10, 0, w - 20, kHeaderHeight));
    strip->setBackgroundColor(rgb(240, 240, 240));
    auto title = make<UILabel>(CGRectMake(20, 0, w - 40, kHeaderHeight));
    title->setFont(UIFont::systemFontOfSize(12));
    title->textColor = LbsFilterStyle::grey();
    title->setText("筛选");
    strip->addSubview(title);
    header->addSubview(strip);
    tableView->setTableHeaderView(header);
    auto footer = make<UIView>(CGRectMake(0, 0, w, kFooterHeight));
    footer->setClipsToBounds(true);
    // The card starts 4 points above the footer and ends at -4 + 48 = 44, its lower edge. Clipping
    // cuts off the upper rounded corners, so the card continues the rows and is rounded only at
    // the bottom.
    auto card = make<UIView>(CGRectMake(10, -4, w - 20, 48));
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer()->cornerRadius = 4;
    footer->addSubview(card);
    auto sure = LbsFilterStyle::confirmButton(CGRectMake((w - 100) / 2, (kFooterHeight - 34) / 2, 100, 34));
    sure->addTarget(self<LbsFilterView>(), &LbsFilterView::sureBtnAction, UIControlEventTouchUpInside);
    footer->addSubview(sure);
    tableView->setTableFooterView(footer);
}

void LbsFilterView::showFilterList() {
    makePanel();
    if (!tableView) return;
    reloadDataView();
    const CGFloat w = frame().size.width, H = superview()->bounds().size.height, B = CGRectGetMaxY(frame());
    const CGFloat height = panelHeight(H, B);
    Weak<LbsFilterView> weak = weakSelf<LbsFilterView>();
    // Reloading a table drops its selection, so the no-limit row is selected after the reloads
    // below have been made. The filters are tested when the block runs, not when it is queued, and
    // the weak reference keeps the delay from extending the view's life.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (me && me->tableView && me->filters->isDefaultValue())
            me->tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), false, UITableViewScrollPositionNone);
    });
    // When the panel is already up, only the list's height and rows are renewed; the fade is not
    // played again.
    if (isShow) {
        tableView->setFrame(CGRectMake(0, 0, w, height));
        tableView->reloadData();
        return;
    }
    isShow = true;
    filtContentView->setFrame(CGRectMake(0, B, w, H - B));
    filtBgContentView->setFrame(filtContentView->bounds());
    superview()->addSubview(filtContentView);
    // The list is added after the backdrop and so lies above it. This is repeated on each opening
    // because the end of a fade-out removes the list.
    filtContentView->addSubview(tableView);
    tableView->reloadData();
    tableView->setFrame(CGRectMake(0, 0, w, height));
    // Forgetting a fade-out still running keeps its late end from removing the panel that has just
    // been shown.
    dissAnimation_ = nullptr;
    // The layer's own value is set before the animation, so the backdrop keeps it once the
    // animation is gone.
    filtBgContentView->setAlpha(1);
    fadeBackdrop(0, 1, nullptr);
}

void LbsFilterView::fadeBackdrop(double from, double to, const Ref<CAAnimationDelegate>& animationDelegate) {
    auto fade = CABasicAnimation::animationWithKeyPath("opacity");
    fade->fromValue = from;
    fade->toValue = to;
    fade->delegate = animationDelegate;
    // Only a fade to 0 is remembered, as its end is the one that takes the panel down.
    if (to == 0) dissAnimation_ = fade;
    filtBgContentView->layer()->addAnimation(fade, "alpha");
}

void LbsFilterView::animationDidStop_finished(const Ref<CAAnimation>& animation, bool finished) {
    // An interrupted fade, or one no longer remembered because the panel was reopened, must leave
    // the views in place.
    if (!finished || !animation || animation != dissAnimation_) return;
    dissAnimation_ = nullptr;
    if (tableView) tableView->removeFromSuperview();
    if (filtContentView) filtContentView->removeFromSuperview();
}

void LbsFilterView::hideFilterList(bool animated) {
    reloadDataView();
    isShow = false;
    if (auto b = filterButton()) b->resertToNormal();
    // Before the first opening there is no panel, but the state and the button have already been
    // put right above.
    if (!tableView) return;
    CGRect f = tableView->frame();
    f.size.height = 0;
    tableView->setFrame(f);
    filtBgContentView->setAlpha(0);
    if (animated) fadeBackdrop(1, 0, self<LbsFilterView>());
}

// Clears the choices, the pending request fields and both button texts. The delegate is not
// called.
void LbsFilterView::reset() {
    filters->reset();
    actionDic = Json::object();
    reloadDataView();
    if (auto b = filterButton()) b->setFilterTypeKindName("不限");
    if (auto b = subjectButton()) b->setFilterTypeKindName("全部");
}

void LbsFilterView::btnSelectChangedAction(const Ref<NSObject>&) {
    auto b = filterButton();
    if (b && b->isSelected()) showFilterList();
    else hideFilterList(true);
}

void LbsFilterView::sureBtnAction(const Ref<NSObject>&) {
    // The fields are stored before the delegate call, which passes the whole of actionDic.
    actionDic["filter"] = filters->toDictinary();
    hideFilterList(true);
    if (auto d = delegate.lock()) d->lbsFilterView_data(self<LbsFilterView>(), actionDic);
}

long LbsFilterView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(filters->filterItems.size());
}

// The cell class follows from the row's position, so the order of filterItems must agree with the
// LbsFilters indexes.
Ref<UITableViewCell> LbsFilterView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    const auto& item = filters->filterItems.at(static_cast<size_t>(indexPath.row));
    Ref<FilterOptionCell> cell;
    if (indexPath.row == LbsFilters::kNoLimit) {
        auto f = cast<FilterFTableViewCell>(table->dequeueReusableCellWithIdentifier("FilterFTableViewCell", indexPath));
        f->setFilterItem(item);
        cell = f;
    } else if (indexPath.row == LbsFilters::kVideo || indexPath.row == LbsFilters::kHasClass) {
        auto t = cast<FilterTTableViewCell>(table->dequeueReusableCellWithIdentifier("FilterTTableViewCell", indexPath));
        t->setFilterItem(item);
        cell = t;
    } else {
        auto s = cast<FilterSTableViewCell>(table->dequeueReusableCellWithIdentifier("FilterSTableViewCell", indexPath));
        s->setFilterItem(item);
        cell = s;
    }
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setCellStyle(2);
    return cell;
}

std::optional<CGFloat> LbsFilterView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kRowHeight;
}

void LbsFilterView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    const long row = indexPath.row;
    if (row < 0 || static_cast<size_t>(row) >= filters->filterItems.size()) return;
    const auto& item = filters->filterItems[static_cast<size_t>(row)];
    if (row == LbsFilters::kNoLimit) {
        // Resets the elements and drops the last confirmed fields. Rows 1 to 5 are then reloaded
        // to show the cleared values; row 0 is left out so that its new selection survives.
        filters->reset();
        actionDic.erase("filter");
        std::vector<NSIndexPath> others;
        for (long r = 1; r < static_cast<long>(filters->filterItems.size()); ++r)
            others.push_back(NSIndexPath::indexPathForRow(r, 0));
        table->reloadRowsAtIndexPaths(others, UITableViewRowAnimationNone);
    } else if (const auto* key = filterScreen(row)) {
        // (The tick rows 1 and 2 toggle in their cell as the finger lands; nothing more here.)
        auto host = parentVC.lock();
        auto screen = key->make(item);
        // Without a live host inside a navigation controller the tap opens nothing.
        if (host && screen && host->navigationController()) host->navigationController()->pushViewController(screen, true);
    }
    filtBtnRefresh();
}
