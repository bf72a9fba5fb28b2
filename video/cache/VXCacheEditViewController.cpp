/*
 * Keeps a table, its edit state and the rows chosen for deletion in step. The edit button flips
 * isEdit, moves the bars and reloads the table; a row tap toggles one model, and the delete bar's
 * notifications mark or clear the whole list. The isSelect flags, deleteArray and
 * deleteIndexPathArray describe one choice, the two arrays entry by entry, so they have to change
 * together. setUpEditPage must run first, since the edit and selection methods use the views it
 * makes.
 */
#include "video/cache/VXCacheEditViewController.h"

#include <algorithm>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/cache/VXCacheNotifications.h"

// The heights are in points and editSlide is in seconds.
struct VXCacheEditViewController::Layout {
    static constexpr CGFloat capacityHeight = 18, barHeight = 44;
    static constexpr double editSlide = 0.4;
};

void VXCacheEditViewController::setUpEditPage() {
    auto me = self<VXCacheEditViewController>();
    rightButton = UIButton::buttonWithType(UIButtonTypeCustom);
    rightButton->setFrame(CGRectMake(0, 0, 40, 30));
    rightButton->setTitle("编辑", UIControlStateNormal);
    rightButton->setTitle("完成", UIControlStateSelected);
    rightButton->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    rightButton->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    rightButton->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateSelected);
    rightButton->addTarget(me, &VXCacheEditViewController::rightBarClick, UIControlEventTouchUpInside);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(rightButton)));
    auto center = NSNotificationCenter::defaultCenter();
    // The delete bar made below keeps its default type 0, which posts this pair. With type 1 its
    // select-all taps would not arrive here.
    center->addObserver(me, &VXCacheEditViewController::selectAllNotification, kVXPlayHistoryDeleteViewSelectAllNotification);
    center->addObserver(me, &VXCacheEditViewController::unSelectAllNotification, kVXPlayHistoryDeleteViewUnSelectAllNotificaiton);

    CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight - Layout::capacityHeight),
                                  UITableViewStyleGrouped);
    tableView->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    view()->addSubview(tableView);
    systemSpaceView =
        make<SystemCapacityView>(CGRectMake(0, size.height - Layout::capacityHeight, size.width, Layout::capacityHeight));
    view()->addSubview(systemSpaceView);
    systemSpaceView->update();
    // The bar starts with its top at the bottom edge of the page, out of sight until edit mode
    // slides it up.
    deleteView = make<VXPlayHistoryDeleteView>(CGRectMake(0, size.height, size.width, Layout::barHeight));
    deleteView->delegate = std::static_pointer_cast<VXPlayHistoryDeleteViewDelegate>(me);
    deleteView->layer()->borderWidth = 0.5;
    deleteView->layer()->borderColor = UIColor_VXCommon::vx_grey_200();
    view()->addSubview(deleteView);
}

void VXCacheEditViewController::rightBarClick() {
    // The flag changes before the reload, because the rows built by the reload depend on it.
    isEdit = !isEdit;
    rightButton->setSelected(isEdit);
    updateUIWithEdit(isEdit);
    tableView->reloadData();
}

void VXCacheEditViewController::updateUIWithEdit(bool edit) {
    CGSize size = view()->bounds().size;
    Weak<VXCacheEditViewController> weak = self<VXCacheEditViewController>();
    if (edit) {
        systemSpaceView->setAlpha(0);
        UIView::animateWithDuration(
            Layout::editSlide,
            [this, size] { deleteView->setFrame(CGRectMake(0, size.height - Layout::barHeight, size.width, Layout::barHeight)); },
            [weak, size](bool) {
                // The table is shortened after the slide has ended, by 44 - 18 = 26 points; doing
                // it earlier would open a gap above the rising bar. The page may be gone by then,
                // hence the weak reference.
                if (auto me = weak.lock())
                    me->tableView->setFrame(
                        CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight - Layout::barHeight));
            });
        return;
    }
    // On the way out the table grows first, so the sinking bar uncovers rows and not an empty
    // strip.
    tableView->setFrame(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight - Layout::capacityHeight));
    UIView::animateWithDuration(Layout::editSlide, [this, size] {
        systemSpaceView->setAlpha(1);
        deleteView->setFrame(CGRectMake(0, size.height, size.width, Layout::barHeight));
    });
}

std::optional<UITableViewCellEditingStyle> VXCacheEditViewController::tableView_editingStyleForRowAtIndexPath(
    const Ref<UITableView>&, const NSIndexPath&) {
    return isEdit ? UITableViewCellEditingStyleNone : UITableViewCellEditingStyleDelete;
}

void VXCacheEditViewController::toggleSelection(const NSIndexPath& indexPath) {
    // A negative row becomes a huge size_t, so this one test covers both ends of the range.
    if (size_t(indexPath.row) >= dataList.size()) return;
    auto model = dataList[size_t(indexPath.row)];
    model->isSelect = !model->isSelect;
    if (model->isSelect) {
        // The model and its index path are appended together, which keeps equal positions in the
        // two arrays for the same row.
        deleteArray.push_back(model);
        deleteIndexPathArray.push_back(indexPath);
    } else {
        dropFromSelection(model);
    }
    deleteView->setSelectedLessonCount(int64_t(deleteArray.size()));
    tableView->reloadRowsAtIndexPaths({indexPath}, UITableViewRowAnimationNone);
    // Worked out again after each tap: with two of three rows chosen, a tap on the third turns the
    // select-all icon on, and another tap turns it off.
    deleteView->setIsSelectAll(deleteViewIsSelectAll());
}

// Looks for the same object, not an equal one, and erases that position from both arrays. The
// model's isSelect flag is left to the caller.
bool VXCacheEditViewController::dropFromSelection(const Ref<VXCachingModel>& model) {
    auto at = std::find(deleteArray.begin(), deleteArray.end(), model) - deleteArray.begin();
    if (size_t(at) >= deleteArray.size()) return false;
    deleteArray.erase(deleteArray.begin() + at);
    deleteIndexPathArray.erase(deleteIndexPathArray.begin() + at);
    return true;
}

bool VXCacheEditViewController::deleteViewIsSelectAll() const {
    // An empty list would count as fully chosen, but toggleSelection asks only after it has found
    // a valid row.
    return std::all_of(dataList.begin(), dataList.end(), [](const auto& m) { return m->isSelect; });
}

// Marking runs here, on the main thread, so it never overlaps the lists' other use.
void VXCacheEditViewController::selectAllNotification(const NSNotification&) {
    deleteView->setSelectedLessonCount(int64_t(dataList.size()));
    // The choice is rebuilt from nothing, so rows that were already chosen do not appear twice.
    deleteArray.clear();
    deleteIndexPathArray.clear();
    for (size_t i = 0; i < dataList.size(); ++i) {
        dataList[i]->isSelect = true;
        deleteArray.push_back(dataList[i]);
        deleteIndexPathArray.push_back(NSIndexPath::indexPathForRow(long(i), 0));
    }
    tableView->reloadData();
}

void VXCacheEditViewController::unSelectAllNotification(const NSNotification&) {
    deleteView->setSelectedLessonCount(0);
    deleteArray.clear();
    deleteIndexPathArray.clear();
    // The flags live in the models, so clearing the arrays alone would leave the rows looking
    // chosen after the reload.
    for (auto& m : dataList) m->isSelect = false;
    tableView->reloadData();
}

void VXCacheEditViewController::runAfter(double seconds, std::function<void()> block) {
    // Seconds become nanoseconds, so 0.5 is 500000000. No handle is returned and a scheduled block
    // cannot be withdrawn, so blocks should hold their objects weakly.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(seconds * 1e9)), dispatch_get_main_queue(), std::move(block));
}
