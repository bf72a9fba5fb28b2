#pragma once
// What the running and the finished download pages share: the 编辑 / 完成 button, the table over
// the capacity bar, the delete bar that slides up in edit mode, swipe deletion outside it, and
// the rows chosen for the bar's delete (one by one, all or none).

#include <functional>
#include <vector>

#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "video/cache/VXCacheBars.h"
#include "video/cache/VXCacheRows.h"

class VXCacheEditViewController : public BaseViewController,
                                  public UITableViewDataSource,
                                  public UITableViewDelegate,
                                  public VXPlayHistoryDeleteViewDelegate {
public:
    struct Layout;
    void requestServer() override {}

    bool isEdit = false;
    Ref<UITableView> tableView;
    Ref<SystemCapacityView> systemSpaceView;
    Ref<VXPlayHistoryDeleteView> deleteView;
    Ref<UIButton> rightButton;
    std::vector<Ref<VXCachingModel>> dataList, deleteArray;
    std::vector<NSIndexPath> deleteIndexPathArray;

    void rightBarClick();
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return long(dataList.size()); }
    std::optional<UITableViewCellEditingStyle> tableView_editingStyleForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath&) override;

protected:
    // The button, the table, the capacity and delete bars and the select-all observers; the
    // page's viewDidLoad runs it once.
    void setUpEditPage();
    void updateUIWithEdit(bool edit);
    // Edit mode's tap: the row joins or leaves the delete bar's choice.
    void toggleSelection(const NSIndexPath& indexPath);
    // False when the entry was not chosen.
    bool dropFromSelection(const Ref<VXCachingModel>& model);
    bool deleteViewIsSelectAll() const;
    void selectAllNotification(const NSNotification&);
    void unSelectAllNotification(const NSNotification&);
    static void runAfter(double seconds, std::function<void()> block);
};
