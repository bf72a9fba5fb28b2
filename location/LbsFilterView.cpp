#include "location/LbsFilterView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Dispatch.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "ui/base/ScreenRegistry.h"
#include "ui/widgets/UIImage+utils.h"

namespace {
Ref<UIColor> rgb(int r, int g, int b, CGFloat a = 1) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, a); }
// The filter screens of the crowd, lesson-way and teaching-time rows, by name.
const char* filterScreen(long row) {
    switch (row) {
    case LbsFilters::kTeacher: return "TeacherCrowdFilterViewController";
    case LbsFilters::kApproach: return "TeacherTeachMethodViewController";
    case LbsFilters::kDate: return "TeacherTeachTimesViewController";
    default: return nullptr;
    }
}
}  // namespace

LbsFilterView::LbsFilterView(CGRect frame, const Weak<UIViewController>& parent) : UIControl(frame), parentVC(parent) {}

void LbsFilterView::didInit() {
    UIControl::didInit();
    filters = make<LbsFilters>();
    setUpView();
}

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
    for (CGFloat x : {w / 2 - 0.5, w - 0.5}) {
        auto line = make<UIView>(CGRectMake(x, (h - 20) / 2, 0.5, 20));
        line->setBackgroundColor(rgb(229, 229, 229));
        addSubview(line);
    }
    auto bottom = make<UIView>(CGRectMake(0, h - 0.5, w, 0.5));
    bottom->setBackgroundColor(rgb(229, 229, 229));
    addSubview(bottom);
}

Ref<FilterLbsButton> LbsFilterView::subjectButton() { return cast<FilterLbsButton>(viewWithTag(kSubjectTag)); }
Ref<FilterLbsButton> LbsFilterView::filterButton() { return cast<FilterLbsButton>(viewWithTag(kFilterTag)); }

void LbsFilterView::setResultStr(const std::string& text) {
    if (auto b = subjectButton()) b->setFilterTypeKindName(text);
}

void LbsFilterView::filtBtnRefresh() {
    if (auto b = filterButton()) b->setFilterTypeKindName(filters->isDefaultValue() ? "不限" : "条件");
}

void LbsFilterView::reloadDataView() {
    if (tableView) tableView->reloadData();
    filtBtnRefresh();
}

CGFloat LbsFilterView::panelHeight(CGFloat H, CGFloat B) {
    const double rows = std::trunc((H - B - kHeaderHeight) / kRowHeight);
    return std::min(rows * kRowHeight + kHeaderHeight, 6 * kRowHeight + kHeaderHeight + kFooterHeight);
}

void LbsFilterView::makePanel() {
    if (tableView || !superview()) return;
    filtContentView = make<UIView>();
    filtContentView->setBackgroundColor(UIColor::clearColor());
    filtBgContentView = make<UIView>();
    filtBgContentView->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    filtBgContentView->autoresizingMask = UIViewAutoresizingFlexibleHeight | UIViewAutoresizingFlexibleWidth;
    filtBgContentView->setAlpha(0);
    filtBgContentView->addGestureRecognizer(make<UITapGestureRecognizer>(self<LbsFilterView>(), &LbsFilterView::backdropTapped));
    filtContentView->addSubview(filtBgContentView);

    const CGFloat w = frame().size.width;
    tableView = make<UITableView>(CGRectMake(0, 0, w, 0), UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->bounces = false;
    tableView->setDataSource(weakSelf<LbsFilterView>());
    tableView->setDelegate(self<LbsFilterView>());
    auto header = make<UIView>(CGRectMake(0, 0, w, kHeaderHeight));
    auto strip = make<UIView>(CGRectMake(10, 0, w - 20, kHeaderHeight));
    strip->setBackgroundColor(rgb(240, 240, 240));
    auto title = make<UILabel>(CGRectMake(20, 0, w - 40, kHeaderHeight));
    title->setFont(UIFont::systemFontOfSize(12));
    title->textColor = rgb(156, 156, 156);
    title->setText("筛选");
    strip->addSubview(title);
    header->addSubview(strip);
    tableView->setTableHeaderView(header);
    auto footer = make<UIView>(CGRectMake(0, 0, w, kFooterHeight));
    footer->setClipsToBounds(true);
    auto card = make<UIView>(CGRectMake(10, -4, w - 20, 48));
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer()->cornerRadius = 4;
    footer->addSubview(card);
    auto sure = UIButton::buttonWithType(UIButtonTypeCustom);
    sure->setFrame(CGRectMake((w - 100) / 2, (kFooterHeight - 34) / 2, 100, 34));
    sure->layer()->cornerRadius = 4;
    sure->setClipsToBounds(true);
    sure->setTitle("确定", UIControlStateNormal);
    sure->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    sure->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    sure->setBackgroundImage(UIImage_utils::buttonImageFromColor(rgb(67, 124, 190), sure->bounds()), UIControlStateNormal);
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
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.1 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        if (me && me->tableView && me->filters->isDefaultValue())
            me->tableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), false, UITableViewScrollPositionNone);
    });
    if (isShow) {
        tableView->setFrame(CGRectMake(0, 0, w, height));
        tableView->reloadData();
        return;
    }
    isShow = true;
    filtContentView->setFrame(CGRectMake(0, B, w, H - B));
    filtBgContentView->setFrame(filtContentView->bounds());
    superview()->addSubview(filtContentView);
    filtContentView->addSubview(tableView);
    tableView->reloadData();
    tableView->setFrame(CGRectMake(0, 0, w, height));
    filtBgContentView->setAlpha(1);
}

void LbsFilterView::hideFilterList(bool) {
    reloadDataView();
    isShow = false;
    if (auto b = filterButton()) b->resertToNormal();
    if (!tableView) return;
    CGRect f = tableView->frame();
    f.size.height = 0;
    tableView->setFrame(f);
    filtBgContentView->setAlpha(0);
    tableView->removeFromSuperview();
    filtContentView->removeFromSuperview();
}

void LbsFilterView::reset() {
    filters->reset();
    actionDic.erase("filter");
    if (isShow) hideFilterList(true);
    reloadDataView();
}

void LbsFilterView::btnSelectChangedAction(const Ref<NSObject>&) {
    auto b = filterButton();
    if (b && b->isSelected()) showFilterList();
    else hideFilterList(true);
}

void LbsFilterView::sureBtnAction(const Ref<NSObject>&) {
    actionDic["filter"] = filters->toDictinary();
    hideFilterList(true);
    if (auto d = delegate.lock()) d->lbsFilterView_data(self<LbsFilterView>(), actionDic);
}

long LbsFilterView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(filters->filterItems.size());
}

Ref<UITableViewCell> LbsFilterView::tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& indexPath) {
    auto cell = make<UITableViewCell>(UITableViewCellStyleValue1, "FilterCell");
    const auto& item = filters->filterItems.at(static_cast<size_t>(indexPath.row));
    cell->textLabel()->setText(item->displayName.value_or(""));
    cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
    const long row = indexPath.row;
    if (row == LbsFilters::kVideo || row == LbsFilters::kHasClass) {
        cell->accessoryType = item->carriesValue() ? UITableViewCellAccessoryCheckmark : UITableViewCellAccessoryNone;
    } else if (row != LbsFilters::kNoLimit) {
        std::string shown = item->displayValue.value_or("");
        if (shown.empty()) shown = item->defaultDisplayValue.value_or("");
        cell->detailTextLabel()->setText(shown);
        cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
    }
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
        filters->reset();
        actionDic.erase("filter");
        table->reloadData();
    } else if (row == LbsFilters::kVideo || row == LbsFilters::kHasClass) {
        item->setValue(item->carriesValue() ? FilterValue() : FilterValue("1"));
        table->reloadData();
    } else if (const char* name = filterScreen(row)) {
        auto host = parentVC.lock();
        auto screen = ScreenRegistry::makeScreen<Ref<FilterItem>>(name, item);
        if (host && screen && host->navigationController()) host->navigationController()->pushViewController(screen, true);
    }
    filtBtnRefresh();
}
