/*
 * Ties the screen keys of the contacts pages to functions that build them, so that other code can
 * open a page through its key without including its class. The makers share no state, and each
 * call builds a new page. The registration has to run before a key is used to make one of these
 * pages.
 */
#include "contacts/ContactsScreens.h"

#include "contacts/ContactViewController.h"
#include "contacts/contact/ContanctorBlackListViewController.h"
#include "contacts/contact/LastestContactViewController.h"
#include "contacts/contact/MyContactorsDetailViewController.h"
#include "contacts/group/info/ChatGroupDetailViewController.h"
#include "contacts/group/pages/GroupDetailViewController.h"
#include "contacts/group/pages/MyGroupViewController.h"
#include "contacts/notice/MessageTableViewController.h"
#include "contacts/service/CustomerServiceViewController.h"
#include "ui/base/ScreenKeys.h"

// Apart from the recent contacts page, each maker sets hidesBottomBarWhenPushed itself. UIKit
// reads that flag at the push, so it has to be set before the page is handed out.
void registerContactsScreens() {
    kContactViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<ContactViewController>();
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kMyContactorsDetailViewController.registerMaker([](Ref<VXChatInfo> chatInfo) -> Ref<UIViewController> {
        auto page = make<MyContactorsDetailViewController>();
        // The chat info is set before the page is returned, so it is there by the time the caller
        // pushes it.
        page->setVxChatInfo(chatInfo);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kContanctorBlackListViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<ContanctorBlackListViewController>();
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    // Leaves the bottom bar flag alone; the contact list sets it in its own push.
    kLastestContactViewController.registerMaker([]() -> Ref<UIViewController> { return make<LastestContactViewController>(); });
    kCustomerServiceViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<CustomerServiceViewController>();
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kMessageTableViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<MessageTableViewController>();
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kGroupDetailViewController.registerMaker([](std::string groupId) -> Ref<UIViewController> {
        // The id is the maker's own copy, so it can be moved into the page.
        auto page = make<GroupDetailViewController>(std::move(groupId));
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kMyGroupViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<MyGroupViewController>();
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    // This key takes a numeric group id while the page is built from text, so 42 is passed on as
    // "42".
    kChatGroupDetailViewController.registerMaker([](long groupId) -> Ref<UIViewController> {
        auto page = make<ChatGroupDetailViewController>(std::to_string(groupId));
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
}
