/*
 * Drives the contact pages as a user would, with taps, typing and swipes, against sandbox servers.
 * Most checks pair what the page shows with the requests a server received, so a change made on
 * screen alone does not pass. Work runs in the background, so results are awaited with runUntil,
 * and layout is called before views are looked up. Tests about a teacher of one's own first add
 * the contact and log in again, because the pages read that relation from the manager.
 */
#include <gtest/gtest.h>

#include "chat/ChatViewController.h"
#include "contacts/ContactViewController.h"
#include "contacts/contact/ContactorsRemarksViewController.h"
#include "contacts/contact/LastestContactViewController.h"
#include "contacts/contact/MyContactorsDetailViewController.h"
#include "contacts/notice/MessageTableViewController.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/testing/TextTyping.h"
#include "sandbox/api/social/ContactsRoutes.h"
#include "ui/base/ScreenKeys.h"

namespace {

class ContactPagesTest : public ContactsScreenTest {
protected:
    // The teacher's chat as the conversation list opens it, then its "more" button.
    Ref<MyContactorsDetailViewController> detailFromChat(long teacher) {
        auto chat = std::dynamic_pointer_cast<ChatViewController>(kChatViewController.make(teacher, 0, 0));
        // EXPECT and a null result stand in for ASSERT, which cannot be used in a function that
        // returns a value; callers assert the page.
        EXPECT_TRUE(chat);
        if (!chat) return nullptr;
        nav->pushViewController(chat, false);
        runUntilIdle();
        layout();
        auto more = findViewByAccessibilityId("chat.more-contact");
        EXPECT_TRUE(more);
        if (!more) return nullptr;
        tap(more);
        return pushedTop<MyContactorsDetailViewController>();
    }
    // Takes the first row of each section, top to bottom. A table returns no cell for a row it has
    // not laid out, and such a section is skipped, so call layout first.
    static std::vector<std::string> rowTitles(const Ref<MyContactorsDetailViewController>& page) {
        std::vector<std::string> out;
        for (long s = 0; s < page->tableView->numberOfSections(); ++s)
            if (auto cell = page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, s)))
                out.push_back(cell->textLabel()->text());
        return out;
    }
    // The remark row is the second section, as the titles in the first test show. Gives null when
    // the cell or its tagged label is missing.
    static Ref<UILabel> remarkLabel(const Ref<MyContactorsDetailViewController>& page) {
        auto cell = page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1));
        return cell ? std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(5301)) : nullptr;
    }
};

// Compares two teachers whose difference is the contact entry: both have accounts, one is a
// contact of the student.
TEST_F(ContactPagesTest, AMyTeacherHasTheCallRowOthersDoNot) {
    im->addAccount({"im-t2", 880002, 0, "李老师", ""});
    im->addContact(kStudent, 2, kTeacher, 0);
    auto manager = VXIMManager::shareInstance();
    // The contact was added after the fixture's login, so a new login is needed for the manager to
    // learn of it. Opening the page before isMyTeacher holds could show it without the call row.
    manager->logout();
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(runUntil([&] { return manager->isMyTeacher(kTeacher); }));

    auto mine = detailFromChat(kTeacher);
    ASSERT_TRUE(mine);
    layout();
    EXPECT_EQ(rowTitles(mine), (std::vector<std::string>{"Ta的主页", "设置备注", "打电话", "加入黑名单"}));
    EXPECT_EQ(mine->titleLabel->text(), "王老师");
    ASSERT_TRUE(remarkLabel(mine));
    EXPECT_EQ(remarkLabel(mine)->text(), "王老师");
    EXPECT_FALSE(mine->switchBtn->isOn());
    // Back to the root, so the second teacher's chat starts from a clean stack.
    popToRoot();

    auto other = detailFromChat(880002);
    ASSERT_TRUE(other);
    layout();
    EXPECT_EQ(rowTitles(other), (std::vector<std::string>{"Ta的主页", "设置备注", "加入黑名单"}));
}

// Walks the three ways the switch must return to its old state: a cancelled question, a refused
// black-listing and a refused lifting.
TEST_F(ContactPagesTest, TheBlackListSwitchAsksFirstAndRevertsWhenRefused) {
    auto page = detailFromChat(kTeacher);
    ASSERT_TRUE(page);
    layout();
    // On: the question; "取消" turns it off again and sends nothing.
    page->switchBtn->setOn(true);
    page->switchBtn->sendActionsForControlEvents(UIControlEventValueChanged);
    runUntilIdle();
    ASSERT_TRUE(pressAlertButton("取消"));
    EXPECT_FALSE(page->switchBtn->isOn());
    EXPECT_TRUE(imServer.requests("/dovant/addBlack").empty());

    // "确定" with a refusing service: back off, the service's words shown.
    imServer.route("POST", "/dovant/addBlack",
                   [](const SandboxRequest&) { return SandboxReply::json(R"({"code":30001,"msg":"操作太频繁","ts":0})"); });
    // The page is reused after the cancel, so this also shows that a cancelled question can be
    // asked again.
    page->switchBtn->setOn(true);
    page->switchBtn->sendActionsForControlEvents(UIControlEventValueChanged);
    runUntilIdle();
    ASSERT_TRUE(pressAlertButton("确定"));
    ASSERT_TRUE(runUntil([&] { return findViewByText("操作太频繁") != nullptr; }));
    EXPECT_FALSE(page->switchBtn->isOn());
    // Exactly one: the cancelled try sent nothing and the refused one is not repeated.
    EXPECT_EQ(imServer.requests("/dovant/addBlack").size(), 1u);

    // Off: sent at once, no question; a refusal puts it back on.
    imServer.route("POST", "/dovant/removeBlack",
                   [](const SandboxRequest&) { return SandboxReply::json(R"({"code":30002,"msg":"移除失败","ts":0})"); });
    page->switchBtn->setOn(false);
    page->switchBtn->sendActionsForControlEvents(UIControlEventValueChanged);
    // The request is awaited before the switch, so the return to on is known to follow the
    // service's refusal.
    ASSERT_TRUE(runUntil([&] { return !imServer.requests("/dovant/removeBlack").empty(); }));
    ASSERT_TRUE(runUntil([&] { return page->switchBtn->isOn(); }));
}

// Goes from the text limit in the editor to the saved remark on the page beneath it.
TEST_F(ContactPagesTest, TheRemarkIsCutAtTwentyUnitsSavedAndShownOnTheDetailPage) {
    auto page = detailFromChat(kTeacher);
    ASSERT_TRUE(page);
    layout();
    ASSERT_TRUE(tapText("设置备注"));
    auto remark = pushedTop<ContactorsRemarksViewController>();
    ASSERT_TRUE(remark);
    layout();
    auto field = remark->cellTextFiled;
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "王老师");
    // The field opens with the current name, and saving stays disabled until the text is edited.
    EXPECT_FALSE(remark->rightButton->isEnabled());

    struct CutCase {
        const char* typed;
        const char* kept;
    };
    // 20 UTF-16 units; an emoji (two units) at the limit goes whole.
    const CutCase cuts[] = {
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"数学老师数学老师数学老师数学老师数学老师多", "数学老师数学老师数学老师数学老师数学老师"},
        {"abcdefghijklmnopqrs😀", "abcdefghijklmnopqrs"},
    };
    tap(field);
    // The cases hold 25 letters, 21 Chinese characters and 19 letters with an emoji. The last
    // makes 19 + 2 = 21 units, and dropping half the emoji would leave a broken character, so 19
    // remain.
    for (const auto& c : cuts) {
        // Emptied before each case, or the text kept from the last one would already fill the
        // limit.
        field->setText("");
        TextTyping::type(*field, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    EXPECT_TRUE(remark->rightButton->isEnabled());

    field->setText("");
    TextTyping::type(*field, "王老师数学");
    ASSERT_TRUE(tapText("完成"));
    ASSERT_TRUE(runUntil([&] { return !imServer.requests("/dovant/setRemarkName").empty(); }));
    // The service's answer pops the editor (animated).
    ASSERT_TRUE(runUntil([&] {
        // The pop is animated and needs time to pass, so each poll moves the clock on half a
        // second.
        advance(0.5);
        return nav->topViewController() == page;
    }));
    EXPECT_EQ(page->titleLabel->text(), "王老师数学");
    // One tap must send one request, and it must carry the typed text and not the old name.
    ASSERT_EQ(imServer.requests("/dovant/setRemarkName").size(), 1u);
    EXPECT_EQ(imServer.requests("/dovant/setRemarkName")[0].field("remark_name"), "王老师数学");
    // Lets the remaining animation and updates finish before the remark row is read again.
    advance(1);
    runUntilIdle();
    layout();
    ASSERT_TRUE(remarkLabel(page));
    EXPECT_EQ(remarkLabel(page)->text(), "王老师数学");
}

// Leaves the editor twice, once with the text unchanged and once with it changed, and saves
// neither time.
TEST_F(ContactPagesTest, BackAfterAnEditAsksToSaveOnlyForADifferentNonEmptyText) {
    auto page = detailFromChat(kTeacher);
    ASSERT_TRUE(page);
    layout();
    ASSERT_TRUE(tapText("设置备注"));
    auto remark = pushedTop<ContactorsRemarksViewController>();
    ASSERT_TRUE(remark);
    layout();
    // The same text as the current remark counts as no edit, so back leaves without a question.
    remark->cellTextFiled->setText("王老师");
    remark->backAction(nullptr);
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), page);

    ASSERT_TRUE(tapText("设置备注"));
    remark = pushedTop<ContactorsRemarksViewController>();
    layout();
    // A different text makes back ask; the page is left only after the answer.
    remark->cellTextFiled->setText("王");
    remark->backAction(nullptr);
    runUntilIdle();
    ASSERT_TRUE(pressAlertButton("不保存"));
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), page);
    // Covers both visits: neither the silent exit nor the declined save may reach the service.
    EXPECT_TRUE(imServer.requests("/dovant/setRemarkName").empty());
}

// Opens and closes the teachers' section, with a visit to a chat in between to check that the list
// survives it.
TEST_F(ContactPagesTest, TheContactListFoldsItsTeachersAndOpensTheirChats) {
    im->addContact(kStudent, 2, kTeacher, 0);
    auto manager = VXIMManager::shareInstance();
    manager->logout();
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(runUntil([&] { return manager->isMyTeacher(kTeacher); }));

    auto messages = std::dynamic_pointer_cast<ContactViewController>(kContactViewController.make());
    nav->pushViewController(messages, false);
    runUntilIdle();
    layout();
    ASSERT_TRUE(tapText("联系人"));
    auto contacts = messages->contactList();
    ASSERT_TRUE(contacts);
    ASSERT_TRUE(runUntil([&] { return contacts->myTeacherList.size() == 1; }));
    // The login's contact sync tells its news more than once, and each news reads the store
    // again and reloads the list: a reload under a finger takes the tap, so the list settles first.
    ASSERT_TRUE(settleIM());
    // Section 2 holds the teachers and starts folded, so it has no rows although myTeacherList
    // already has one entry.
    EXPECT_EQ(contacts->tableView->numberOfRowsInSection(2), 0);
    layout();
    ASSERT_TRUE(tapText("我的老师"));
    EXPECT_TRUE(contacts->isMoreTeacher);
    EXPECT_EQ(contacts->tableView->numberOfRowsInSection(2), 1);
    layout();
    ASSERT_TRUE(tapText("王老师"));
    auto chat = pushedTop<ChatViewController>();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->vxChatInfo->getToId(), kTeacher);
    nav->popViewControllerAnimated(false);
    // The list reloads as it shows again; the fold is tapped on the settled list.
    ASSERT_TRUE(settleIM());
    // Still one teacher after the reload: reading the store again must replace the list, not add
    // to it.
    EXPECT_EQ(contacts->myTeacherList.size(), 1u);
    layout();
    ASSERT_TRUE(tapText("我的老师"));
    // The fold stayed open during the visit to the chat, so this second tap closes it.
    EXPECT_FALSE(contacts->isMoreTeacher);
    EXPECT_EQ(contacts->tableView->numberOfRowsInSection(2), 0);

    // The notices row opens the same message centre as the secretary's conversation.
    ASSERT_TRUE(tapText("系统通知"));
    EXPECT_TRUE(pushedTop<MessageTableViewController>());
}

}  // namespace

namespace {

// The row may go only after the server agrees, so a refusal is tried first and a success after it.
TEST_F(ContactPagesTest, RecentContactsOpenChatsAndGoOnlyWhenTheServerConfirms) {
    auto messages = std::dynamic_pointer_cast<ContactViewController>(kContactViewController.make());
    nav->pushViewController(messages, false);
    runUntilIdle();
    layout();
    ASSERT_TRUE(tapText("联系人"));
    layout();
    ASSERT_TRUE(tapText("最近联系人"));
    auto recent = pushedTop<LastestContactViewController>();
    ASSERT_TRUE(recent);
    ASSERT_TRUE(runUntil([&] { return recent->lastestList.size() == 3; }));
    layout();

    // Removal refused (not in the list any more on the server): the row stays.
    server.route("POST", "/im/removeRecentContact",
                 [](const SandboxRequest&) { return SandboxReply::json(R"({"code":0,"message":"删除失败","result":{}})"); });
    // In this server's replies a code of 0 is the refusal, and its message is what the page shows.
    ASSERT_TRUE(recent->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(recent->tableView->userTapDeleteConfirmation());
    ASSERT_TRUE(runUntil([&] { return findViewByText("删除失败") != nullptr; }));
    EXPECT_EQ(recent->lastestList.size(), 3u);

    // Puts the sandbox's own routes back over the refusing one, so the next removal is answered
    // normally.
    installContactsRoutes(server);
    ASSERT_TRUE(recent->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(recent->tableView->userTapDeleteConfirmation());
    ASSERT_TRUE(runUntil([&] { return recent->lastestList.size() == 2; }));
    EXPECT_EQ(recent->tableView->numberOfRowsInSection(0), 2);
    // The refused try was logged too, so the last request is the one that belongs to the row just
    // removed.
    EXPECT_EQ(server.requests("/im/removeRecentContact").back().field("contact_id"), "883203");

    layout();
    // The teacher's row was not among those swiped, and it must still open the right chat after
    // the list has shrunk.
    ASSERT_TRUE(tapText("王老师"));
    auto chat = pushedTop<ChatViewController>();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->vxChatInfo->getToId(), kTeacher);
}

}  // namespace
