/*
 * Runs two table views from one object that is data source and delegate to both. Each callback
 * that depends on the list compares the table it gets with the left one, answers for that one from
 * leftCount and leftName, and sends the rest to the subclass's right-hand hooks; taps fork the
 * same way. The title rows at the end keep their text in a field, put it on the label at layout,
 * and leave the chosen look to the subclass's showState.
 */
#include "search/pickers/CategoryColumnsView.h"

#include <cmath>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "search/pickers/NewClassCategoryLeftTableViewCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kLeftShareAtCreation = 0.27, kLeftShare = 0.28;
}

void CategoryColumnsView::didInit() {
    UIView::didInit();
    const CGRect b = bounds();
    auto me = self<CategoryColumnsView>();
    const CGFloat left = b.size.width * kLeftShareAtCreation;
    leftTableView = make<UITableView>(CGRectMake(0, 0, left, b.size.height), UITableViewStylePlain);
    rightTableView = make<UITableView>(CGRectMake(left, 0, b.size.width - left, b.size.height), UITableViewStylePlain);
    for (auto& table : {leftTableView, rightTableView}) {
        table->separatorStyle = UITableViewCellSeparatorStyleNone;
        // Weak, because this view owns both tables and strong references back would form a cycle.
        table->setDataSource(Weak<UITableViewDataSource>(me));
        table->setDelegate(Weak<UITableViewDelegate>(me));
        addSubview(table);
    }
    // The right list's cell class is the subclass's to register, before that list is first filled.
    leftTableView->registerClass<NewClassCategoryLeftTableViewCell>(kLeftCellId);
    leftTableView->setBackgroundColor(vx_grey_50());
    leftTableView->backgroundView = nullptr;
    rightTableView->setBackgroundColor(UIColor::whiteColor());
}

void CategoryColumnsView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect b = bounds();
    const CGFloat left = b.size.width * kLeftShare;
    leftTableView->setFrame(CGRectMake(0, 0, left, b.size.height));
    rightTableView->setFrame(CGRectMake(left, 0, b.size.width - left, b.size.height));
}

// Checks against the table's own counts, so −1 or a row past the end does nothing. As in UIKit,
// selecting from code does not call the did-select callback, so this never leads to leftTapped.
void CategoryColumnsView::selectRow(const Ref<UITableView>& table, const NSIndexPath& indexPath, bool animated, bool middle) {
    if (indexPath.section < 0 || indexPath.section >= table->numberOfSections() || indexPath.row < 0 ||
        indexPath.row >= table->numberOfRowsInSection(indexPath.section))
        return;
    table->selectRowAtIndexPath(indexPath, animated, middle ? UITableViewScrollPositionMiddle : UITableViewScrollPositionNone);
}

long CategoryColumnsView::numberOfSectionsInTableView(const Ref<UITableView>& table) {
    return table == leftTableView ? 1 : rightSectionCount();
}

long CategoryColumnsView::tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) {
    return table == leftTableView ? leftCount() : rightRowCount(section);
}

std::optional<CGFloat> CategoryColumnsView::tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                                              const NSIndexPath& indexPath) {
    return table == leftTableView ? kLeftRowHeight : rightRowHeight(indexPath);
}

std::optional<CGFloat> CategoryColumnsView::tableView_heightForHeaderInSection(const Ref<UITableView>& table, long section) {
    return table == leftTableView ? 0 : rightHeaderHeight(section);
}

std::optional<CGFloat> CategoryColumnsView::tableView_heightForFooterInSection(const Ref<UITableView>&, long) { return 0; }

Ref<UITableViewCell> CategoryColumnsView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                          const NSIndexPath& indexPath) {
    if (table != leftTableView) return rightCell(indexPath);
    auto cell = cast<NewClassCategoryLeftTableViewCell>(table->dequeueReusableCellWithIdentifier(kLeftCellId, indexPath));
    cell->setTitle(leftName(indexPath.row));
    return cell;
}

void CategoryColumnsView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    // A tap may end in a delegate closing the screen; this holds the view until the call returns.
    auto keep = self<CategoryColumnsView>();
    if (table == leftTableView) {
        // leftTapped may index its data with the row unchecked; rightTapped gets its path as it
        // comes.
        if (indexPath.row >= 0 && indexPath.row < leftCount()) leftTapped(indexPath.row);
    } else {
        rightTapped(indexPath);
    }
}

// --- rows

CategoryTitleCell::CategoryTitleCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}

void CategoryTitleCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::clearColor());
    titleLabel = make<UILabel>();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setFont(UIFont::systemFontOfSize(13));
    titleLabel->textColor = vx_grey_600();
    contentView()->addSubview(titleLabel);
    for (auto* line : {&topLine, &bottomLine}) {
        *line = make<UIView>();
        (*line)->setBackgroundColor(vx_grey_200());
        contentView()->addSubview(*line);
    }
    // Last, because showState touches both hairlines, which must exist by now.
    showState(false);
}

// Only stores the text. The label is written in layoutSubviews, so without the layout request a
// reused row would go on showing its old title.
void CategoryTitleCell::setTitle(const std::string& text) {
    title = text;
    setNeedsLayout();
}

void CategoryTitleCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize s = bounds().size;
    // One physical pixel: half a point at scale 2, a third at scale 3.
    const CGFloat hairline = 1 / UIScreen::mainScreen()->scale(), x = lineInset();
    titleLabel->setText(title);
    titleLabel->setFrame(CGRectMake(15, 0, s.width - 30, s.height));
    topLine->setFrame(CGRectMake(x, 0, s.width, hairline));
    // Centred on the row's lower edge: at scale 2 a 44-point row has it from 43.75 to 44.25.
    bottomLine->setFrame(CGRectMake(x, s.height - hairline / 2, s.width, hairline));
}

void CategoryTitleCell::setSelected(bool selected, bool animated) {
    UITableViewCell::setSelected(selected, animated);
    // Without a label didInit has not built the row yet, and showState would meet null hairlines.
    if (titleLabel) showState(selected);
}

void NewClassCategoryLeftTableViewCell::showState(bool selected) {
    // Clear lets the list's grey through; white joins the chosen row to the white list beside it.
    setBackgroundColor(selected ? UIColor::whiteColor() : UIColor::clearColor());
    topLine->setHidden(!selected);
    bottomLine->setHidden(!selected);
}
