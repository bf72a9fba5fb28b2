/*
 * Declares a settings page built on a table, a row view with a name, a button and a selected
 * state, and a page that answers taps through a gesture recognizer. The settings page is its own
 * data source and delegate, so row counts, cells, heights and taps are answered by the object that
 * owns the table. In the row view a change of selection has to pass through setIsSelected, as the
 * flag itself is private.
 */
#pragma once
// The cache settings: whether downloads may run over the mobile network (on only after a
// confirmation) and which definition new downloads use, chosen on its own page.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

// Declaring the two classes is enough here, because the header names them only as Ref parameters.
class UISwitch;
class UITapGestureRecognizer;

class CacheSettingViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override {}

    Ref<UITableView> tableView;
    Json qingxiduTypeData;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    // Every row gets 44 points, whatever its index path.
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void switchChanged(const Ref<UISwitch>& sender);
};

class SelectResolutionView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;
    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool selected);
    Ref<UILabel> nameLabel;
    Ref<UIButton> selectBtn;

private:
    bool isSelected_ = false;
    Ref<UIView> line_;
};

class CacheResolutionViewController : public BaseViewController {
public:
    static constexpr long kFirstRowTag = 1234;
    void viewDidLoad() override;
    void setUpView() override;

private:
    void selectR(const Ref<UITapGestureRecognizer>& recognizer);
};
