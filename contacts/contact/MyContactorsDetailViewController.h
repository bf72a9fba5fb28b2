/*
 * Declares a table screen that acts as its own data source and delegate, so the table asks one
 * object for sections, rows, cells and heights and sends taps back to it. The chat partner arrives
 * through setVxChatInfo, while dataArray holds the titles that give the sections their content.
 * The switch has a handler apart from the table's row selection, and the answer about the black
 * list comes in through a private method.
 */
#pragma once
// The settings page of one chat partner: the partner's home page, the remark, a call-back for
// the student's own teacher, and the black-list switch (reverting when the service refuses).

#include <string>
#include <vector>

#include "chat/model/VXChatInfo.h"
#include "platform/uikit/controls/UISwitch.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class MyContactorsDetailViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    // These are C strings: comparing one with a std::string from dataArray compares the text, but
    // comparing two const char pointers compares addresses.
    static constexpr const char* kHomeRow = "Ta的主页";
    static constexpr const char* kRemarkRow = "设置备注";
    static constexpr const char* kCallRow = "打电话";
    static constexpr const char* kBlackRow = "加入黑名单";

    // The setter just swaps this reference; it rebuilds neither dataArray nor the table.
    Ref<VXChatInfo> vxChatInfo;
    void setVxChatInfo(const Ref<VXChatInfo>& info) { vxChatInfo = info; }
    // Section numbers arrive as long, so an index has to lie within 0 to size() - 1 before it is
    // used here.
    std::vector<std::string> dataArray;  // one row title per section
    Ref<UISwitch> switchBtn;
    Ref<UITableView> tableView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpData();
    void setUpView() override;
    void switchBtnChange(const Ref<UISwitch>& sender);
    void openHomePage();
    void openRemark();
    void openCall();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void blackListAnswered(bool wasOn, long code, const std::string& message, const char* done);
    std::string titleText() const;
};
