#pragma once
// "老师人群": the teacher's sex and identity, one choice in each of two sections, written into
// the crowd group of the nearby filters (its members "sex" and "teacher_type") on "确定".

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "search/filters/FilterItemGroup.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherCrowdFilterViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    TeacherCrowdFilterViewController();

    Ref<FilterItemGroup> filterItem;  // member 0 "sex", member 1 "teacher_type"
    Json dataDic;                     // {"sex": [options], "teacher_type": [options]}
    Ref<UITableView> tableView;

    // The crowd group (another kind of element is not taken).
    void setFilterItem(const Ref<FilterItem>& item);
    void setDefaultValue();
    void sureBtnAction(const Ref<NSObject>& sender);
    void updateDisplayName();
    // The group's text for a sex value and an identity value ("" or nothing: not limited).
    static std::string displayNameFor(const std::string& sex, const std::string& teacherType);

    void viewDidLoad() override;
    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    const Json& options(long section) const;
    Ref<FilterItem> member(size_t index) const;
};
