#pragma once
// The pop-up form of cancel (type 1) and appeal (any other type): a card of fixed reasons and
// two buttons over the dimmed application window, in from the right on a spring. It sends the
// same two requests as the cancel and appeal screen, without a text.

#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/popups/CustomPopView.h"

class CancleAndAppealPopView : public CustomPopView, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit CancleAndAppealPopView(int32_t type) : type_(type) {}
    void didInit() override;

    std::string number;
    int32_t indexPath = 0;
    void setNumber(const std::string& n) { number = n; }
    void setIndexPath(int32_t i) { indexPath = i; }

    int32_t type() const { return type_; }
    const std::vector<std::string>& items() const { return items_; }
    // The reason code of a row: row + 1, 100 for row 3 ("其他").
    static long reasonForRow(int64_t row);

    Ref<UILabel> titleLabel, tipLabel;
    Ref<UITableView> tableView;
    Ref<UIButton> cancleBtn, doneBtn;

    // On the application window rather than a window of its own.
    void show() override;
    void cancleBtnPressed();
    void donePressed();

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    int32_t type_;
    int64_t selectedIndex_ = -1;
    std::vector<std::string> items_;
};
