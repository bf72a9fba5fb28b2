#pragma once
// The lesson drop-down of the evaluation writing screen: one row per lesson of the purchase
// with its title and evaluation state; lessons that cannot be evaluated now are light grey,
// the chosen one has an orange title. A commentable choice closes the list; any other keeps it
// open (the screen says why).

#include <optional>
#include <string>

#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/controls/DropDown.h"

class CommentDropDownCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    Ref<UILabel> className, status;
    Json dic;

    void setUpView() override;
    void setDic(const Json& lesson);
    void setDefaultSelectedWith(const std::string& title);
    void layoutSubviews() override;
};

class CommentClassDropDown : public DropDown {
public:
    std::optional<std::string> defaultClass;
    void setDefaultClass(const std::optional<std::string>& title);

    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
