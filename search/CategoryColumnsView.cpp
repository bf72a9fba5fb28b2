#include "search/CategoryColumnsView.h"

#include <cmath>

#include "platform/uikit/UIFont.h"
#include "platform/uikit/UITableViewCell.h"
#include "ui/widgets/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kColumnCellId = "CategoryColumnCell";
}

void CategoryColumnsView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    auto me = self<CategoryColumnsView>();
    for (auto* table : {&leftTableView, &rightTableView}) {
        *table = make<UITableView>(CGRectZero, UITableViewStylePlain);
        (*table)->separatorStyle = UITableViewCellSeparatorStyleNone;
        (*table)->registerClass<UITableViewCell>(kColumnCellId);
        (*table)->setDataSource(Weak<UITableViewDataSource>(me));
        (*table)->setDelegate(Weak<UITableViewDelegate>(me));
        addSubview(*table);
    }
    leftTableView->setBackgroundColor(vx_grey_100());
    emptyLabel = make<UILabel>();
    emptyLabel->setText("暂无可选科目");
    emptyLabel->setFont(UIFont::systemFontOfSize(14));
    emptyLabel->textColor = vx_grey_500();
    emptyLabel->textAlignment = NSTextAlignmentCenter;
    emptyLabel->setHidden(true);
    addSubview(emptyLabel);
    setNeedsLayout();
}

void CategoryColumnsView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect b = bounds();
    const CGFloat half = std::floor(b.size.width / 2);
    leftTableView->setFrame(CGRectMake(0, 0, half, b.size.height));
    rightTableView->setFrame(CGRectMake(half, 0, b.size.width - half, b.size.height));
    emptyLabel->setFrame(b);
}

void CategoryColumnsView::restart(long left) {
    selectedLeft_ = left;
    leftTableView->setContentOffset(CGPointZero);
    rightTableView->setContentOffset(CGPointZero);
    reloadColumns();
}

void CategoryColumnsView::reloadColumns() {
    emptyLabel->setHidden(leftCount() > 0);
    leftTableView->reloadData();
    rightTableView->reloadData();
}

long CategoryColumnsView::tableView_numberOfRowsInSection(const Ref<UITableView>& table, long) {
    if (table == leftTableView) return leftCount();
    return selectedLeft_ < leftCount() ? rightCount() : 0;
}

std::optional<CGFloat> CategoryColumnsView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return kRowHeight;
}

Ref<UITableViewCell> CategoryColumnsView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                          const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kColumnCellId, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    const bool left = table == leftTableView;
    const long row = indexPath.row;
    const bool marked = left ? leftMarked(row) : rightMarked(row);
    cell->textLabel()->setText(left ? leftName(row) : rightName(row));
    cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
    cell->textLabel()->textColor = marked ? vx_orange() : vx_grey_600();
    cell->setBackgroundColor(left && row == selectedLeft_ ? UIColor::whiteColor() : UIColor::clearColor());
    return cell;
}

void CategoryColumnsView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    auto keep = self<CategoryColumnsView>();
    const long row = indexPath.row;
    if (table == leftTableView) {
        if (row < 0 || row >= leftCount()) return;
        if (leftIsLeaf(row)) {
            pickLeft(row);
            return;
        }
        selectedLeft_ = row;
        reloadColumns();
        return;
    }
    if (row >= 0 && row < rightCount()) pickRight(row);
}
