/*
 * Shows a four-section table: two sections come from constant arrays, two from user lists read out
 * of the IM store. A refresh reads the store on a background queue, then replaces the lists and
 * reloads the table on the main queue. The section headers are buttons that flip a flag, and the
 * flag decides whether the section reports its rows or none. Taps run the row's stored action or
 * open a chat, and both ways end in push. The section numbers are written out in several methods,
 * which have to agree on them.
 */
#include "contacts/contact/ContactListViewController.h"

#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// Keeps icon, title and tap action together, so a fixed row can be added or moved in one place and
// the row count follows from the array size.
struct FixedContactRow {
    const char* image;
    const char* title;
    void (ContactListViewController::*action)();
};
const FixedContactRow kServiceRows[] = {
    {"ic_cservice_n", "在线客服", &ContactListViewController::serviceBtnPressed},
    {"ic_news_radio_small_n", "系统通知", &ContactListViewController::adminBtnPressed},
};
const FixedContactRow kEntryRows[] = {
    {"ic_lianxiren_n", "最近联系人", &ContactListViewController::lastestBtnPressed},
    {"ic_groups_n", "我的群组", &ContactListViewController::myGroupBtnPressed},
    {"ic_attention_n", "我的关注", &ContactListViewController::myFollowerBtnPressed},
};
// Nearly nothing, but not zero: UIKit's grouped tables may answer a zero height with their default
// spacing.
constexpr CGFloat kSmallestFooter = 0.01;
}  // namespace

// The table is created before the page registers for contact changes, so a change notice finds it
// in place.
void ContactListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
    VXIMManager::shareInstance()->addContactChangedDelegate(self<ContactListViewController>());
}

// Redraws the rows from the lists already held; it does not read the store again.
void ContactListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (tableView) tableView->reloadData();
}

void ContactListViewController::viewDidAppealedFistHangdle() { refreshDataSource(); }

void ContactListViewController::setUpView() {
    // The page is shown inside the messages screen, which has its own title bar, so its own bar is
    // hidden.
    if (customNavBar) customNavBar->setHidden(true);
    tableView = make<UITableView>(view()->bounds(), UITableViewStyleGrouped);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleHeight;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setDataSource(weakSelf<ContactListViewController>());
    tableView->setDelegate(Weak<UITableViewDelegate>(self<ContactListViewController>()));
    view()->addSubview(tableView);
}

// Reads both lists away from the main thread and hands them over there, since the table uses them
// on the main thread. The page is held weakly, so a load that outlives it is dropped. A store that
// returns no list gives an empty one.
void ContactListViewController::handleDataToUpdateView() {
    Weak<ContactListViewController> weak = weakSelf<ContactListViewController>();
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak] {
        auto im = VXIMManager::shareInstance();
        // The shared pointer lets the inner block carry the result across queues and move it into
        // the page without copying the vector.
        auto teachers = std::make_shared<std::vector<Ref<User>>>(im->getMyTeacherContacts().value_or(std::vector<Ref<User>>{}));
        auto orgs = std::make_shared<std::vector<Ref<User>>>(im->getMyInstitutionContacts().value_or(std::vector<Ref<User>>{}));
        dispatch_async(dispatch_get_main_queue(), [weak, teachers, orgs] {
            auto me = weak.lock();
            if (!me) return;
            me->myTeacherList = std::move(*teachers);
            me->myOrganizationList = std::move(*orgs);
            if (me->tableView) me->tableView->reloadData();
        });
    });
}

// Empties the two user lists and leaves the expanded flags as they are, so an open section is
// still open when data returns. The table test covers a call made before the view has loaded.
void ContactListViewController::cleanData() {
    myTeacherList.clear();
    myOrganizationList.clear();
    if (tableView) tableView->reloadData();
}

void ContactListViewController::didMyContactsChanged() { refreshDataSource(); }

// Flips the button and copies its state into the flag. The reload asks for the headers again, and
// each new button takes its arrow from that flag, so the state has to be stored before reloading.
void ContactListViewController::reloadMoreTeacher(const Ref<UIButton>& sender) {
    sender->setSelected(!sender->isSelected());
    isMoreTeacher = sender->isSelected();
    tableView->reloadData();
}

void ContactListViewController::reloadMoreOrganization(const Ref<UIButton>& sender) {
    sender->setSelected(!sender->isSelected());
    isMoreOrganization = sender->isSelected();
    tableView->reloadData();
}

// Accepts the null a key may give and then does nothing. The bottom bar flag is set here for each
// page, before the push, whether or not its maker did so.
void ContactListViewController::push(const Ref<UIViewController>& page) {
    if (!page) return;
    page->hidesBottomBarWhenPushed = true;
    // The page sits inside the messages screen; the screen's stack is the one to push on.
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void ContactListViewController::serviceBtnPressed() { push(kCustomerServiceViewController.make()); }
void ContactListViewController::adminBtnPressed() { push(kMessageTableViewController.make()); }
void ContactListViewController::lastestBtnPressed() { push(kLastestContactViewController.make()); }
void ContactListViewController::myGroupBtnPressed() { push(kMyGroupViewController.make()); }
void ContactListViewController::myFollowerBtnPressed() { push(kMyAttentionAndFansViewController.make(0L)); }

// A collapsed section reports zero rows although its list stays loaded: with 12 teachers, section
// 2 gives 0 when closed and 12 when open.
long ContactListViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    switch (section) {
        case 0: return static_cast<long>(std::size(kServiceRows));
        case 1: return static_cast<long>(std::size(kEntryRows));
        case 2: return isMoreTeacher ? static_cast<long>(myTeacherList.size()) : 0;
        case 3: return isMoreOrganization ? static_cast<long>(myOrganizationList.size()) : 0;
        default: return 0;
    }
}

Ref<UITableViewCell> ContactListViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath& indexPath) {
    // A reused cell may come from a different section, so both paths below set the arrow again.
    auto cell = cast<ContactListCell>(table->dequeueReusableCellWithIdentifier(ContactListCell::kIdentifier));
    if (!cell) cell = make<ContactListCell>(UITableViewCellStyleDefault, std::string(ContactListCell::kIdentifier));
    const auto row = static_cast<size_t>(indexPath.row);
    if (indexPath.section < 2) {
        // The row indexes the array directly; it stays in range because the row counts are the
        // sizes of these same arrays.
        const auto& fixed = indexPath.section == 0 ? kServiceRows[row] : kEntryRows[row];
        cell->setImage(UIImage::imageNamed(fixed.image));
        cell->setName(fixed.title);
        cell->setIsArrow(indexPath.section == 1);
        return cell;
    }
    const auto& list = indexPath.section == 2 ? myTeacherList : myOrganizationList;
    // A row past the end of the list is not filled.
    if (row < list.size()) cell->setData(list[row]);
    cell->setIsArrow(false);
    return cell;
}

std::optional<CGFloat> ContactListViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return ContactListCell::kRowHeight;
}

// The fixed sections get a 10-point gap, the collapsible ones a 44-point header that matches the
// frame made in sectionHeaderButton.
std::optional<CGFloat> ContactListViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    return section < 2 ? 10 : 44;
}

std::optional<CGFloat> ContactListViewController::tableView_heightForFooterInSection(const Ref<UITableView>&, long section) {
    return section == 1 ? 10 : kSmallestFooter;
}

// Builds a full-width header whose button calls the given member function. The selected state
// picks the up arrow for an open section and the down arrow for a closed one.
Ref<UIView> ContactListViewController::sectionHeaderButton(const char* title, bool selected,
                                                           void (ContactListViewController::*action)(const Ref<UIButton>&)) {
    const CGFloat W = tableView->bounds().size.width;
    auto header = make<UIView>(CGRect{0, 0, W, 44});
    header->setBackgroundColor(UIColor::whiteColor());
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame({0, 0, W, 44});
    button->tag = kHeaderButtonTag;
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(vx_grey_500(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setImage(UIImage::imageNamed("ic_arrow_down_gray_n.png"), UIControlStateNormal);
    button->setImage(UIImage::imageNamed("ic_arrow_up_gray_n.png"), UIControlStateSelected);
    button->titleEdgeInsets = UIEdgeInsets{0, -20, 0, W - 100};
    // Pushes the arrow to the right edge: with a width of 320 the left inset is 295 and the right
    // one 10.
    button->imageEdgeInsets = UIEdgeInsets{0, W - 25, 0, 10};
    button->setSelected(selected);
    Weak<ContactListViewController> weak = weakSelf<ContactListViewController>();
    // The block is stored on the button, so a strong reference to the button inside it would keep
    // the button alive forever.
    Weak<UIButton> weakButton = button;
    button->addBlock(
        [weak, weakButton, action](NSObject*) {
            auto me = weak.lock();
            auto b = weakButton.lock();
            if (me && b) ((*me).*action)(b);
        },
        UIControlEventTouchUpInside);
    header->addSubview(button);
    auto line = make<UIView>(CGRect{15, 43.5, W - 15, 0.5});
    line->setBackgroundColor(vx_grey_200());
    header->addSubview(line);
    return header;
}

// Takes the state from the flags each time, which is how an open section keeps its up arrow after
// a reload.
Ref<UIView> ContactListViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (section < 2) {
        auto header = make<UIView>(CGRect{0, 0, table->bounds().size.width, 10});
        header->setBackgroundColor(vx_grey_100());
        return header;
    }
    if (section == 2) return sectionHeaderButton("我的老师", isMoreTeacher, &ContactListViewController::reloadMoreTeacher);
    return sectionHeaderButton("我的机构", isMoreOrganization, &ContactListViewController::reloadMoreOrganization);
}

// Fixed rows run the action stored in their array entry. For the user sections the row is checked
// against the current list before the entry is read, and the chat opens with that user's id and
// role.
void ContactListViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, false);
    const auto row = static_cast<size_t>(indexPath.row);
    if (indexPath.section == 0 && row < std::size(kServiceRows)) return (this->*kServiceRows[row].action)();
    if (indexPath.section == 1 && row < std::size(kEntryRows)) return (this->*kEntryRows[row].action)();
    const auto& list = indexPath.section == 2 ? myTeacherList : myOrganizationList;
    if (indexPath.section > 3 || row >= list.size()) return;
    push(kChatViewController.make(list[row]->userId, list[row]->userRole, 0));
}
