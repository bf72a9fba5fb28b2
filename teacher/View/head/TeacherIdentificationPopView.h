/*
 * Declares a popup that acts as both data source and delegate for a table, so the table's
 * questions about sections, rows and heights come back to the object that holds the badge JSON.
 * The constructor stores that JSON, which makes it available to didInit and to the callbacks after
 * it. cancelAction is the one handler declared for closing.
 */
#pragma once
// The card that lists a teacher's badges with their descriptions, one badge per section.
// The close button or a tap on the dimmed ground closes it.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/popups/CustomPopView.h"

class TeacherIdentificationPopView : public CustomPopView, public UITableViewDataSource, public UITableViewDelegate {
public:
    // The parameter hides the member of the same name; in the initializer the outer data is the
    // member and the inner one the argument.
    explicit TeacherIdentificationPopView(const Json& data) : data(data) {}
    void didInit() override;
    Json data;
    Ref<UITableView> tableView;
    Ref<UIButton> closeButton;
    void cancelAction();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    bool tableView_shouldHighlightRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
