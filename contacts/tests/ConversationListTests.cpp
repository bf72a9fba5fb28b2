/*
 * Drives the messages screen's conversation list from message to row: tests inject messages into
 * the sandbox IM service, wait with deliver until the store behind VXIMManager holds the
 * conversations, then check what the screen or a single ChatListCell makes of them. Delivery comes
 * first because a page opened earlier would be checked against a half-filled store. The IM manager
 * and the stored login are singletons, so a logout or an online parameter set midway changes what
 * every later step of that test sees. Previews and badge texts are checked through static
 * functions, with no screen open.
 */
#include <gtest/gtest.h>

#include "account/signin/NonLoginView.h"
#include "app/Base/AppNotifications.h"
#include "chat/ChatViewController.h"
#include "chat/draft/VXChatDraft.h"
#include "contacts/ContactViewController.h"
#include "contacts/UpdateView.h"
#include "contacts/list/ChatListCell.h"
#include "contacts/notice/MessageTableViewController.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "sandbox/api/social/ContactsRoutes.h"
#include "ui/base/ScreenKeys.h"

namespace {

// The helpers open the screen with a known number of rows and find a row by its shown name, so no
// test has to rely on the order of the conversations.
class ConversationListTest : public ContactsScreenTest {
protected:
    // The messages screen as the app makes it, pushed and shown with its conversation list filled.
    Ref<ContactViewController> openMessages(size_t rows) {
        // The registration hands back a general controller, and the cast proves that it builds
        // this page. EXPECT with an early return is used because ASSERT macros need a function
        // returning void; callers therefore assert on the returned page.
        auto page = std::dynamic_pointer_cast<ContactViewController>(kContactViewController.make());
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        nav->pushViewController(page, false);
        // chatList() is tested first because the wait starts right after the push. The outcome of
        // the wait is not returned, so a wrong row count shows up in the caller's own checks.
        runUntil([&] { return page->chatList() && page->chatList()->conversations.size() == rows; });
        runUntilIdle();
        // Lays the table out so that cells exist for rowNamed and have frames that a tap can hit.
        layout();
        return page;
    }
    // Walks section 0 and returns the first cell whose name label matches. As in UIKit, a table
    // gives a cell just for rows on screen, so null means either that no row has the name or that
    // its row is scrolled out of view.
    static Ref<ChatListCell> rowNamed(const Ref<ChatListViewController>& list, const std::string& name) {
        for (long i = 0; i < static_cast<long>(list->conversations.size()); ++i)
            if (auto cell = std::dynamic_pointer_cast<ChatListCell>(
                    list->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(i, 0))))
                if (cell->nameLabel->text() == name) return cell;
        return nullptr;
    }
};

// Four messages from three senders give three conversations: the teacher's two share one row,
// whose preview is the later text and whose badge reads 2. The sender's role decides the look of
// the picture and the page that a tap opens.
TEST_F(ConversationListTest, RowsShowEachPartnerAndTapsOpenWhatTheTypeNames) {
    injectTo(kTeacher, 0, 0, R"({"type":0,"content":"周三下午三点上课"})", "t-1");
    injectTo(kTeacher, 0, 0, R"({"type":0,"content":"记得带练习册"})", "t-2");
    injectTo(kSecretary, 100, 0, R"({"type":0,"content":"您有一条新的系统通知"})", "s-1");
    injectTo(kService, 7, 0, R"({"type":0,"content":"您好，有什么可以帮您？"})", "k-1");
    ASSERT_TRUE(deliver([&] { return conversationCount() == 3; }));

    auto page = openMessages(3);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->segment()->selectedSegmentIndex(), 0);
    auto list = page->chatList();
    ASSERT_EQ(list->conversations.size(), 3u);

    auto teacher = rowNamed(list, "王老师");
    ASSERT_TRUE(teacher);
    EXPECT_EQ(teacher->detailLabel->text(), "记得带练习册");
    EXPECT_FALSE(teacher->countBadge->isHidden());
    EXPECT_EQ(teacher->countBadge->text(), "2");
    auto secretary = rowNamed(list, "系统通知");
    ASSERT_TRUE(secretary);
    // The secretary's and the service's pictures stay square, while the teacher's has a radius of
    // 23.
    EXPECT_EQ(secretary->imageView->layer()->cornerRadius, 0);
    auto service = rowNamed(list, "Quorvel小秘书");
    ASSERT_TRUE(service);
    EXPECT_EQ(service->imageView->layer()->cornerRadius, 0);
    EXPECT_EQ(teacher->imageView->layer()->cornerRadius, 23);

    // The secretary's row opens the message centre, never a chat.
    ASSERT_TRUE(tapText("系统通知"));
    auto centre = pushedTop<MessageTableViewController>();
    ASSERT_TRUE(centre);
    EXPECT_TRUE(centre->hidesBottomBarWhenPushed);
    // The centre counts as open when a full page of notices is in, so that whatever reading them
    // changes has started before the test goes back.
    const bool filled = runUntil([&] { return centre->messages.size() == static_cast<size_t>(kSandboxNoticePage); });
    ASSERT_TRUE(filled);
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    // The notices read there reach the list through the IM service; its rows are tapped where
    // they stand once that has landed.
    ASSERT_TRUE(settleIM());
    layout();

    ASSERT_TRUE(tapText("王老师"));
    auto chat = pushedTop<ChatViewController>();
    ASSERT_TRUE(chat);
    ASSERT_TRUE(chat->vxChatInfo);
    // A one-to-one chat is identified by number and role together, so both must be carried over
    // from the tapped row; 0 is the role the teacher's messages were sent with.
    EXPECT_EQ(chat->vxChatInfo->getToId(), kTeacher);
    EXPECT_EQ(chat->vxChatInfo->getToRole(), 0);
}

// Builds previews straight from the stored conversations, one message type per sender, then puts a
// draft over one of them and checks the badge text at its limits.
TEST_F(ConversationListTest, PreviewsFollowTheLastMessageTypeAndTheDraft) {
    struct PreviewCase {
        long sender;
        long type;
        const char* body;
        const char* preview;
    };
    // Types 1 to 3 give a fixed label whatever the body holds. Type 4 loses its markup, so the
    // paragraph with a link inside becomes one plain run of text. Type 5 puts the title in
    // brackets and type 6 the name. The last body has no content key and must give an empty
    // preview.
    const PreviewCase cases[] = {
        {880101, 1, R"({"file":"","url":"http://x/p.png","width":4,"height":3})", "[图片]"},
        {880102, 2, R"({"file":"","url":"http://x/v.mp3","length":3})", "[声音]"},
        {880103, 3, R"({"lat":39.9,"lng":116.4,"address":"北京"})", "[位置]"},
        {880104, 4, R"({"type":1,"content":"<p>您的订单<a href=\"x\">已支付</a></p>"})", "您的订单已支付"},
        {880105, 5, R"({"title":"初中数学一对一","content":"","url":"","thumb":"","number":"7","type":1})", "[初中数学一对一]"},
        {880106, 6, R"({"type":0,"content":"http://x/e.gif","name":"开心"})", "[开心]"},
        {880107, 0, R"({"type":0})", ""},
    };
    for (const auto& c : cases) {
        // Each case has its own sender, hence its own conversation. With a shared sender the later
        // message would take the place of the earlier one as the preview.
        im->addAccount({"im-" + std::to_string(c.sender), c.sender, 0, "老师" + std::to_string(c.sender), ""});
        injectTo(c.sender, 0, c.type, c.body, "p-" + std::to_string(c.sender));
    }
    ASSERT_TRUE(deliver([&] { return conversationCount() == std::size(cases); }));
    auto manager = VXIMManager::shareInstance();
    for (const auto& c : cases) {
        auto conversation = manager->getConversationUserId(c.sender, 0);
        ASSERT_TRUE(conversation) << c.sender;
        EXPECT_EQ(ChatListCell::subTitleMessageByConversation(conversation)->string(), c.preview) << "msg_t " << c.type;
    }

    // A draft takes the place of the last message, its mark in dark red, and its time.
    VXChatDraft::persistNewDraftForUserId(880101, 0, "老师，明天的课能改到周五吗");
    // The last message here is still the picture, so without the draft this preview would read
    // "[图片]".
    auto withDraft = manager->getConversationUserId(880101, 0);
    auto preview = ChatListCell::subTitleMessageByConversation(withDraft);
    EXPECT_EQ(preview->string(), "[草稿] 老师，明天的课能改到周五吗");
    // Index 0 lies inside the mark. The mark's four characters and the space take indexes 0 to 4,
    // so index 5 is the first character of the draft itself, which must carry no colour of its
    // own.
    auto mark = preview->attributesAtIndex(0).text.foregroundColor;
    ASSERT_TRUE(mark);
    // 0xB8 is 184, and 184 / 255 is about 0.722; the tolerance leaves room for rounding in the
    // colour.
    EXPECT_NEAR(mark->red(), 0xB8 / 255.0, 0.01);
    EXPECT_EQ(preview->attributesAtIndex(5).text.foregroundColor, nullptr);

    struct BadgeCase {
        long count;
        const char* text;
    };
    // Zero and negative counts give no text, 1 to 99 are printed as they are, and from 100 on the
    // text stays "99+".
    for (const auto& b : {BadgeCase{0, ""}, BadgeCase{-1, ""}, BadgeCase{1, "1"}, BadgeCase{7, "7"}, BadgeCase{99, "99"},
                          BadgeCase{100, "99+"}, BadgeCase{12345, "99+"}})
        EXPECT_EQ(ChatListCell::badgeText(b.count), b.text) << b.count;
}

// Covers the group's preview through the real screen, then the badge and the dot on a cell built
// by hand, where the unread count and the push status can be set one at a time.
TEST_F(ConversationListTest, AGroupRowCarriesTheSenderAndAMutedGroupShowsOnlyTheDot) {
    IMSandboxService::Group group;
    group.id = 5301;
    group.name = "初二数学直播班";
    group.ownerId = kTeacher;
    group.members = {{kTeacher, 0}, {kStudent, 2}};
    im->addGroup(group);
    IMSandboxService::Message hello;
    hello.sender = kTeacher;
    hello.receiver = 5301;
    // A group message carries the group's id as its receiver, with chat_t 1 and no real role,
    // unlike the one-to-one messages of injectTo.
    hello.receiverRole = -1;
    hello.chat_t = 1;
    hello.body = R"({"type":0,"content":"今晚八点直播"})";
    hello.sign = "g-1";
    im->inject(hello);
    ASSERT_TRUE(deliver([&] { return VXIMManager::shareInstance()->getConversationGroupId(5301) != nullptr; }));
    auto page = openMessages(1);
    ASSERT_TRUE(page);
    auto row = rowNamed(page->chatList(), "初二数学直播班");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->detailLabel->text(), "王老师:今晚八点直播");

    // The group's unread count comes from the service's poll answer; the row is given one here.
    auto manager = VXIMManager::shareInstance();
    // The count is changed on a copy, which keeps the made-up 5 off the conversation obtained from
    // the manager.
    auto unread = manager->getConversationGroupId(5301)->copy();
    unread->unReadNum = 5;
    auto cell = make<ChatListCell>(UITableViewCellStyleDefault, std::string(ChatListViewController::kCellIdentifier));
    cell->setData(unread);
    EXPECT_FALSE(cell->countBadge->isHidden());
    EXPECT_EQ(cell->countBadge->text(), "5");
    EXPECT_TRUE(cell->dot->isHidden());

    // The new status arrives some time after the call, so the test waits until the manager's group
    // shows it. The cell chooses between badge and dot in setData, which is why the same data is
    // set again afterwards.
    manager->setGroupPushStatus(1, 5301);
    ASSERT_TRUE(runUntil([&] {
        auto g = manager->getGroup(5301);
        return g && g->pushStatus == 1;
    }));
    cell->setData(unread);
    EXPECT_TRUE(cell->countBadge->isHidden());
    EXPECT_FALSE(cell->dot->isHidden());
    // With nothing unread, a muted group shows neither badge nor dot.
    unread->unReadNum = 0;
    cell->setData(unread);
    EXPECT_TRUE(cell->countBadge->isHidden());
    EXPECT_TRUE(cell->dot->isHidden());
}

// Deletes one row while logged in, then tries the other after a logout, going through the swipe
// and the confirmation both times.
TEST_F(ConversationListTest, SwipeDeleteRemovesTheRowOnlyWhenTheStoreDeletesIt) {
    injectTo(kTeacher, 0, 0, R"({"type":0,"content":"作业批改好了"})", "d-1");
    injectTo(kSecretary, 100, 0, R"({"type":0,"content":"通知"})", "d-2");
    ASSERT_TRUE(deliver([&] { return conversationCount() == 2; }));
    auto page = openMessages(2);
    ASSERT_TRUE(page);
    auto list = page->chatList();
    // The order of the two rows is not assumed: if the first is not the teacher's, the second must
    // be.
    long teacherRow = list->conversations[0]->toId == kTeacher ? 0 : 1;
    ASSERT_TRUE(list->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath::indexPathForRow(teacherRow, 0)));
    ASSERT_TRUE(list->tableView->userTapDeleteConfirmation());
    // The page's array and the table's row count must shrink together, since a UIKit table expects
    // its data source to agree with a row deletion.
    EXPECT_EQ(list->conversations.size(), 1u);
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 1);
    // The unread count went with it; the store no longer lists it.
    ASSERT_TRUE(runUntil([&] { return conversationCount() == 1; }));
    // The conversation can still be looked up by user and role after the deletion; it is just left
    // out of getAllConversation, and its unread count is zero.
    auto stored = VXIMManager::shareInstance()->getConversationUserId(kTeacher, 0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->unReadNum, 0);

    // Logged out of the IM service, the store refuses and the row stays.
    VXIMManager::shareInstance()->logout();
    runUntilIdle();
    ASSERT_TRUE(list->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(list->tableView->userTapDeleteConfirmation());
    EXPECT_EQ(list->conversations.size(), 1u);
}

// Follows one page through the upgrade prompt, the return of its lists and a logout. The online
// parameter is set before the page is made, so the prompt is there from its first appearance.
TEST_F(ConversationListTest, PromptsCoverTheListsAndLogoutEmptiesThemOnTopOrCovered) {
    injectTo(kTeacher, 0, 0, R"({"type":0,"content":"你好"})", "l-1");
    ASSERT_TRUE(deliver([&] { return conversationCount() == 1; }));

    // The upgrade prompt: once, whatever the appearances; a segment tap moves only the highlight.
    UserDefaultTool::shareInstance()->setOnLineParam(Json{{"im_update", true}});
    auto page = std::dynamic_pointer_cast<ContactViewController>(kContactViewController.make());
    nav->pushViewController(page, false);
    runUntilIdle();
    // Repeats the check that decides on the prompt; a check that added a view each time would
    // leave more than one.
    for (int i = 0; i < 3; ++i) page->checkLogin();
    EXPECT_EQ(findViewsOfClass<UpdateView>(page->view()).size(), 1u);
    // The store already holds one conversation, so an empty list shows that the prompt keeps it
    // from loading.
    EXPECT_TRUE(page->chatList()->conversations.empty());
    layout();  // the bar comes to the front after a layout pass
    ASSERT_TRUE(tapText("联系人"));
    EXPECT_EQ(page->segment()->selectedSegmentIndex(), 1);
    EXPECT_EQ(page->currentSelectIndex(), 0);
    EXPECT_EQ(findViewsOfClass<UpdateView>(page->view()).size(), 1u);

    // Switched off (or missing): the lists come back when the screen shows again.
    UserDefaultTool::shareInstance()->setOnLineParam(Json::object());
    page->segment()->setSelectedSegmentIndex(0);
    // Covering the page with a blank one and popping that makes the page appear again, which is
    // when it looks at the changed parameter.
    nav->pushViewController(make<BaseViewController>(), false);
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    // The result is not checked here because the size is asserted two lines down.
    runUntil([&] { return page->chatList()->conversations.size() == 1; });
    EXPECT_TRUE(findViewsOfClass<UpdateView>(page->view()).empty());
    EXPECT_EQ(page->chatList()->conversations.size(), 1u);

    // In the app's own stacks a logout goes back to the stack's root; the lists are emptied.
    logOut();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), root);
    // The page has left the stack, but the test's own reference keeps it alive for this check.
    EXPECT_TRUE(page->chatList()->conversations.empty());
}

// A stack that stays where it is on logout (a plain navigation controller).
TEST_F(ConversationListTest, LogoutOnTopShowsTheLoginPromptAtOnceAndCoveredOnReturn) {
    injectTo(kTeacher, 0, 0, R"({"type":0,"content":"你好"})", "o-1");
    ASSERT_TRUE(deliver([&] { return conversationCount() == 1; }));
    auto home = make<UIViewController>();
    auto plain = make<UINavigationController>(home);
    // From here on the page lives in this stack and not in nav, so taps and pushes happen in the
    // window shown here.
    showWindow(plain);
    auto page = std::dynamic_pointer_cast<ContactViewController>(kContactViewController.make());
    ASSERT_TRUE(page);
    plain->pushViewController(page, false);
    ASSERT_TRUE(runUntil([&] { return page->chatList()->conversations.size() == 1; }));

    // Covered by a chat: emptied now, the prompt when the screen shows again.
    ASSERT_TRUE(tapText("王老师"));
    // pushedTop looks at nav, so the wait and the type check are written out for this stack.
    advance(1);
    runUntilIdle();
    ASSERT_TRUE(std::dynamic_pointer_cast<ChatViewController>(plain->topViewController()));
    logOut();
    EXPECT_TRUE(page->chatList()->conversations.empty());
    // While the page is covered its list is already empty but no prompt is added; the prompt comes
    // when the pop makes the page appear.
    EXPECT_TRUE(findViewsOfClass<NonLoginView>(page->view()).empty());
    plain->popViewControllerAnimated(false);
    runUntilIdle();
    EXPECT_EQ(findViewsOfClass<NonLoginView>(page->view()).size(), 1u);
    EXPECT_TRUE(findViewByText(ContactViewController::kLoginText, page->view()));

    // Signed in again and on top: a logout shows the prompt at once, exactly one.
    ASSERT_TRUE(logIn());
    // Logging in does not by itself settle the page here: the check takes the prompt away, and the
    // refresh below refills the list that the logout emptied.
    page->checkLogin();
    EXPECT_TRUE(findViewsOfClass<NonLoginView>(page->view()).empty());
    page->chatList()->refreshDataSource();
    ASSERT_TRUE(runUntil([&] { return page->chatList()->conversations.size() == 1; }));
    logOut();
    // The logout has already brought the prompt up, so this extra check must not add a second one.
    page->checkLogin();
    EXPECT_EQ(findViewsOfClass<NonLoginView>(page->view()).size(), 1u);
    EXPECT_TRUE(page->chatList()->conversations.empty());
    EXPECT_EQ(page->chatList()->tableView->numberOfRowsInSection(0), 0);
    plain->popToRootViewControllerAnimated(false);
    runUntilIdle();
}

}  // namespace
