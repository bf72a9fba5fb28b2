#pragma once
// The design of the lesson-way and teaching-time screens: "全部" and N options, any set of them
// ticked; the keys of the ticked rows joined by "," are the pending value (all N ticked is the
// same as no limit), written into the element with its display text on "确定".

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "search/filters/FilterItem.h"
#include "ui/base/screens/BaseViewController.h"

class TeacherMultiChoiceFilterViewController : public BaseViewController,
                                               public UITableViewDataSource,
                                               public UITableViewDelegate {
public:
    static constexpr CGFloat kFooterHeight = 70;

    Ref<FilterItem> filterItem;
    Json dataArr = Json::array();  // row 0 "全部" with an empty key, then the options
    std::string filtStr;           // the pending value
    Ref<UITableView> tableView;

    void setFilterItem(const Ref<FilterItem>& item) { filterItem = item; }
    void setDefaultValue();
    void sureBtnAction(const Ref<NSObject>& sender);

    void viewDidLoad() override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void tableView_didDeselectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

protected:
    TeacherMultiChoiceFilterViewController(std::string title, const Json& options);
    // The display value after "确定" wrote `value` (nothing for no value).
    virtual std::optional<std::string> displayValueFor(const std::string& value) const = 0;
    // The names of the keys of a joined value, joined by "/" (nothing when empty).
    static std::optional<std::string> joinedNames(const std::string& value, std::string (*name)(const std::string& key));

private:
    long optionCount() const { return static_cast<long>(dataArr.size()) - 1; }
    void computePendingValue();
    std::string title_;
};
