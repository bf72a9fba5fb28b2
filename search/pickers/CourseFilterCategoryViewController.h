#pragma once
// "选择类别": a list of categories under the page's own bar, "全部类别" first, the current one
// blue with a check. A tap marks the row, hands its category to selectBlock and goes back.

#include <functional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class CourseFilterCategoryViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr const char* kCellId = "CategoryTableViewCell";
    static constexpr CGFloat kRowHeight = 44;

    Ref<UITableView> tableView;
    std::function<void(const Json&)> selectBlock;

    const Json& categoryArray() const { return categoryArray_; }
    // Puts {"id": "-1", "name": "全部类别"} at the front of the given list itself, then keeps it.
    void setCategoryArray(Json& categories);
    // Marks the first category of that id, the first row when none has it.
    void setCurrentCategoryID(const std::string& categoryId);
    long markedRow() const { return marked_; }

    void viewDidLoad() override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Json categoryArray_ = Json::array();
    long marked_ = 0;
};
