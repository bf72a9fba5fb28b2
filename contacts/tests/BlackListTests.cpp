// The black list through the app's registrations: a teacher black-listed on the contact page is
// listed, opens the chat, and once lifted leaves the empty list's placeholder on return.

#include <gtest/gtest.h>

#include "chat/ChatViewController.h"
#include "contacts/contact/ContanctorBlackListTableViewCell.h"
#include "contacts/contact/ContanctorBlackListViewController.h"
#include "contacts/contact/MyContactorsDetailViewController.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Reaches the contact page the way a user does, through the "more" button of the chat on top, so a
// chat must already be pushed.
class BlackListTest : public ContactsScreenTest {
protected:
    Ref<MyContactorsDetailViewController> contactPageOfTopChat() {
        layout();
        auto more = findViewByAccessibilityId("chat.more-contact");
        EXPECT_TRUE(more);
        // gtest's ASSERT macros return void and cannot be used in a helper with a result, so a
        // failure is reported by EXPECT and handed on as null for the caller to assert.
        if (!more) return nullptr;
        tap(more);
        auto page = pushedTop<MyContactorsDetailViewController>();
        if (page) layout();
        return page;
    }
    // Setting a switch from code sends no action in UIKit, so the value-changed event is sent by
    // hand to run the page's handler.
    void flip(const Ref<MyContactorsDetailViewController>& page, bool on) {
        page->switchBtn->setOn(on);
        page->switchBtn->sendActionsForControlEvents(UIControlEventValueChanged);
        runUntilIdle();
    }
};

// The list page stays at the bottom of the stack for the whole test. Both returns reach the same
// object, so its rows can change only if it reads the store again.
TEST_F(BlackListTest, ABlackListedTeacherIsListedOpensTheChatAndGoesWhenLifted) {
    auto list = std::dynamic_pointer_cast<ContanctorBlackListViewController>(kContanctorBlackListViewController.make());
    ASSERT_TRUE(list);
    nav->pushViewController(list, false);
    runUntilIdle();
    // Seeing the placeholder first proves the list starts empty, which gives the later single row
    // its meaning.
    ASSERT_TRUE(runUntil([&] { return findViewByText(ContanctorBlackListViewController::kEmptyText) != nullptr; }));
    EXPECT_EQ(list->titleLabel->text(), "我的黑名单");

    nav->pushViewController(kChatViewController.make(kTeacher, 0, 0), false);
    runUntilIdle();
    auto detail = contactPageOfTopChat();
    ASSERT_TRUE(detail);
    flip(detail, true);
    ASSERT_TRUE(pressAlertButton("确定"));
    ASSERT_TRUE(runUntil([&] { return findViewByText("加入黑名单成功") != nullptr; }))
        << "marked in the store once the service agreed";
    // Takes the chat and the contact page off together and uncovers the list.
    nav->popToViewController(list, false);
    runUntilIdle();

    ASSERT_TRUE(runUntil([&] { return list->listArray.size() == 1; }, 5)) << "read again on appearing";
    layout();
    EXPECT_FALSE(findViewByText(ContanctorBlackListViewController::kEmptyText));
    auto cell = std::dynamic_pointer_cast<ContanctorBlackListTableViewCell>(
        list->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel->text(), "王老师");
    EXPECT_EQ(cell->roleLabel->text(), "老师");

    ASSERT_TRUE(tapText("王老师"));
    auto chat = pushedTop<ChatViewController>();
    ASSERT_TRUE(chat && chat->vxChatInfo);
    EXPECT_EQ(chat->vxChatInfo->getToId(), kTeacher);
    // The chat reads its peer (and the relation the switch shows) from the store in the background.
    ASSERT_TRUE(settleIM());
    // This is a newly pushed page, so its switch being on comes from the stored relation and not
    // from the earlier tap.
    auto again = contactPageOfTopChat();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->switchBtn->isOn());
    flip(again, false);
    // Lifting raises no question, unlike black-listing, so the request is awaited straight after
    // the flip.
    ASSERT_TRUE(runUntil([&] { return !imServer.requests("/dovant/removeBlack").empty(); }));
    ASSERT_TRUE(runUntil([&] { return findViewByText("移除黑名单成功") != nullptr; }, 5));
    nav->popToViewController(list, false);
    runUntilIdle();
    ASSERT_TRUE(runUntil([&] { return findViewByText(ContanctorBlackListViewController::kEmptyText) != nullptr; }, 5));
    EXPECT_TRUE(list->listArray.empty());
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 0) << "no stale row under the placeholder";
}

// Roles 0, 2 and 6 have a tag; the other values tried, a negative one included, give an empty text
// and no failure.
TEST(BlackListRowTest, RoleTagsByRole) {
    const std::pair<long, const char*> cases[] = {{0, "老师"}, {2, "学生"}, {6, "机构"}, {7, ""}, {100, ""}, {-1, ""}};
    for (auto [role, tag] : cases) EXPECT_EQ(ContanctorBlackListTableViewCell::getRoleStr(role), tag) << role;
}

}  // namespace
