#pragma once
// The remark editor of a contact ("设置备注名"): one field of at most 20 characters, saved through
// the IM service; on success the detail page that opened it takes the remark as its title.
// The report mode (one check box per reason) shares the page.

#include <optional>
#include <string>
#include <vector>

#include "chat/model/VXChatInfo.h"
#include "contacts/contact/remarksAndReportTableViewCell.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class ContactorsRemarksViewController : public BaseViewController,
                                        public UITableViewDataSource,
                                        public UITableViewDelegate,
                                        public UITextFieldDelegate {
public:
    static constexpr long kRemarkLimit = 20;
    ~ContactorsRemarksViewController() override;

    long selfType = 0;  // 0 remark, 1 report
    std::string remarkName;
    Weak<UIViewController> supVC;
    Ref<VXChatInfo> vxChatInfo;
    std::vector<Json> reasons;  // report mode: dictionaries with "title", "select" written by the rows
    std::string isChangedString;
    Ref<UITextField> cellTextFiled;
    Ref<UIButton> rightButton;
    Ref<UITableView> tableView;

    void setSelfType(long type) { selfType = type; }
    void setRemarkName(const std::string& name) { remarkName = name; }
    void setSupVC(const Ref<UIViewController>& page) { supVC = page; }
    void setVxChatInfo(const Ref<VXChatInfo>& info) { vxChatInfo = info; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void navigationBarRightBtn();
    void backAction(const Ref<NSObject>& sender) override;
    void textchanged(const NSNotification& note);
    void textFieldDidBeginEditing(const Ref<UITextField>& textField) override;
    bool textFieldShouldClear(const Ref<UITextField>& textField) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;

private:
    void setRightEnabled(bool enabled);
};
