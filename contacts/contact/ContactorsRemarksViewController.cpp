/*
 * Edits a contact's remark in a text field inside a table row and sends it through VXIMManager,
 * or, when selfType is not 0, lists the entries of reasons as selectable rows. The field belongs
 * to the cell, so cellTextFiled stays null until the table first asks for its row, and the code
 * that saves, leaves or reacts to typing checks for that. Text changes arrive as a notification
 * observed between viewWillAppear and viewWillDisappear and set the state of the right button.
 * That button and the save choice of the leave prompt both end in navigationBarRightBtn, which
 * pops the page once a reply with code 0 arrives.
 */
#include "contacts/contact/ContactorsRemarksViewController.h"

#include "foundation/common/UIAlertView+Block.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UITextField+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kRemarkCellIdentifier = "cell";
}

ContactorsRemarksViewController::~ContactorsRemarksViewController() {
    // Drops whatever is still registered for this object, whereas viewWillDisappear removes the
    // text-change registration alone.
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void ContactorsRemarksViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    enablePopGest(false);
    setTitle(std::string("设置备注名"));
    // Keeps the text the page opened with; backAction compares the field against it to decide
    // whether to ask about saving.
    isChangedString = remarkName;

    rightButton = UIButton::buttonWithType(UIButtonTypeCustom);
    rightButton->setFrame({0, 0, 30, 40});
    rightButton->setTitle("完成", UIControlStateNormal);
    rightButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    rightButton->addTarget(self<ContactorsRemarksViewController>(), &ContactorsRemarksViewController::navigationBarRightBtn,
                           UIControlEventTouchUpInside);
    // Must come after rightButton is created, because setRightEnabled dereferences it.
    setRightEnabled(false);
    setRightBtn(rightButton);

    const CGSize size = view()->bounds().size;
    tableView = make<UITableView>(CGRect{0, kNavBarHeight, size.width, size.height}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<ContactorsRemarksViewController>());
    tableView->setDelegate(Weak<UITableViewDelegate>(self<ContactorsRemarksViewController>()));
    view()->addSubview(tableView);
}

void ContactorsRemarksViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // No particular field is named here, so textchanged ignores the notification's content and
    // reads cellTextFiled instead.
    NSNotificationCenter::defaultCenter()->addObserver(self<ContactorsRemarksViewController>(),
                                                       &ContactorsRemarksViewController::textchanged,
                                                       UITextFieldTextDidChangeNotification);
}

void ContactorsRemarksViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    NSNotificationCenter::defaultCenter()->removeObserver(this, UITextFieldTextDidChangeNotification);
}

void ContactorsRemarksViewController::setRightEnabled(bool enabled) {
    rightButton->setEnabled(enabled);
    rightButton->setTitleColor(enabled ? vx_orange() : vx_orange_200(), UIControlStateNormal);
}

// Focusing the field is enough to enable the button, even while the text still equals remarkName.
void ContactorsRemarksViewController::textFieldDidBeginEditing(const Ref<UITextField>&) { setRightEnabled(true); }

// UIKit asks this before the field is emptied, so the button is disabled directly rather than from
// the text. Returning true lets the clearing go ahead.
bool ContactorsRemarksViewController::textFieldShouldClear(const Ref<UITextField>&) {
    setRightEnabled(false);
    return true;
}

// One character enables the button and an empty field disables it. In report mode no cell hands
// over a field, so the call returns at once.
void ContactorsRemarksViewController::textchanged(const NSNotification&) {
    if (!cellTextFiled) return;
    setRightEnabled(!cellTextFiled->text().empty());
    // Cut to 20 UTF-16 units once no pinyin is being composed, never inside a surrogate pair.
    UITextField_utils::setTextFieldLimitNumber(cellTextFiled, kRemarkLimit);
}

// The text is copied into the callback, so the title set on success is the remark that was sent,
// even if the field is edited while the request runs.
void ContactorsRemarksViewController::navigationBarRightBtn() {
    if (!cellTextFiled || !vxChatInfo) return;
    const std::string text = cellTextFiled->text();
    Weak<ContactorsRemarksViewController> weak = weakSelf<ContactorsRemarksViewController>();
    VXIMManager::shareInstance()->setRemarkName(text, vxChatInfo->chatToUser,
                                                [weak, text](const std::string&, long code, const std::string& message) {
                                                    auto me = weak.lock();
                                                    // If the page is gone before the reply arrives, no
                                                    // message is shown and the opener's title stays as
                                                    // it was.
                                                    if (!me) return;
                                                    // A failure keeps the page and the typed text, so
                                                    // the user can try again.
                                                    if (code != 0) {
                                                        HUDView::showMessage(message, me->view(), 1.0);
                                                        return;
                                                    }
                                                    HUDView::showMessage("修改成功", me->view(), 1.0);
                                                    // Set before the pop, because the detail page copies
                                                    // its title into its remark row when it reappears.
                                                    // supVC is weak, so an opener that no longer exists
                                                    // is skipped.
                                                    if (auto page = me->supVC.lock()) page->setTitle(text);
                                                    if (auto nav = me->navigationController())
                                                        nav->popViewControllerAnimated(true);
                                                });
}

// With "Tom" as the opening text, "Tom" and an empty field leave directly, while "Tommy" brings up
// the prompt. A field that was never created counts as empty.
void ContactorsRemarksViewController::backAction(const Ref<NSObject>& sender) {
    const std::string text = cellTextFiled ? cellTextFiled->text() : std::string();
    if (text == isChangedString || text.empty()) {
        BaseViewController::backAction(sender);
        return;
    }
    auto alert = make<UIAlertView>("", "保存此次编辑？", nullptr, std::string("不保存"), std::vector<std::string>{"保存"});
    Weak<ContactorsRemarksViewController> weak = weakSelf<ContactorsRemarksViewController>();
    UIAlertView_Block::showAlertViewWithCompleteBlock(alert, [weak, sender, alert = Weak<UIAlertView>(alert)](long index) {
        auto me = weak.lock();
        if (!me) return;
        auto shown = alert.lock();
        // The cancel button leaves without saving. The qualified call goes straight to the base
        // method; calling the override again would find the same changed text and show the prompt
        // once more.
        if (shown && index == shown->cancelButtonIndex) me->BaseViewController::backAction(sender);
        else me->navigationBarRightBtn();
    });
}

long ContactorsRemarksViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return selfType == 0 ? 1 : static_cast<long>(reasons.size());
}

Ref<UITableViewCell> ContactorsRemarksViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                      const NSIndexPath& indexPath) {
    auto cell = cast<remarksAndReportTableViewCell>(table->dequeueReusableCellWithIdentifier(kRemarkCellIdentifier));
    if (!cell) cell = make<remarksAndReportTableViewCell>(UITableViewCellStyleDefault, std::string(kRemarkCellIdentifier));
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    cell->setType(selfType);
    if (selfType == 0) {
        // The stored remark is filled in only while no field is known, so a later reload does not
        // overwrite what the user typed.
        if (!cellTextFiled) cell->textfield->setText(remarkName);
        cellTextFiled = cell->textfield;
        cellTextFiled->delegate = Weak<UITextFieldDelegate>(self<ContactorsRemarksViewController>());
        return cell;
    }
    const auto row = static_cast<size_t>(indexPath.row);
    if (row < reasons.size()) {
        cell->setData(reasons[row]);
        Weak<ContactorsRemarksViewController> weak = weakSelf<ContactorsRemarksViewController>();
        // The row writes its choice back into reasons, where it outlives the cell. The index is
        // checked again because the block runs later, when the list may have another size.
        cell->setReportBlock([weak, row](const std::string& select) {
            if (auto me = weak.lock(); me && row < me->reasons.size()) me->reasons[row]["select"] = select;
        });
    }
    return cell;
}

std::optional<CGFloat> ContactorsRemarksViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                          const NSIndexPath&) {
    return 44;
}

std::optional<CGFloat> ContactorsRemarksViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long) {
    return 40;
}

Ref<UIView> ContactorsRemarksViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long) {
    auto header = make<UIView>(CGRect{0, 0, table->bounds().size.width, 40});
    auto label = make<UILabel>(CGRect{15, 0, 300, 35});
    label->setFont(UIFont::systemFontOfSize(12));
    label->textColor = vx_grey_500();
    label->setText("    备注名");
    header->addSubview(label);
    return header;
}
