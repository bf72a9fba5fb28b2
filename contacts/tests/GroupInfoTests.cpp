// The group information page and its students list, opened through the app's registration of
// the page's key, against the marketplace sandbox (the group detail) and the sandbox's IM
// service (the members), by touches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contacts/group/info/ChatGroupDetailViewController.h"
#include "contacts/group/info/ContactPersonsListViewController.h"
#include "contacts/group/info/PackMemberTableViewCell.h"
#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Models/User.h"
#include "network/core/AppConfig.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/controls/UIButton.h"
#include "routing/BaseWebViewController.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "ui/base/ScreenKeys.h"
#include "ui/basewidgets/SwitchSettingTableViewCell.h"

namespace {

// The marketplace sandbox's group 5002 (two teachers among sixteen members) as an IM group of
// the student with 25 students besides, one institution and the two teachers.
class GroupInfoTest : public ContactsScreenTest {
protected:
    // The crowd's numbers count up from kFirstStudent, 720001 to 720025. kOtherGroup exists for
    // answers that the page under test must ignore.
    static constexpr long kGroup = 5002, kOtherGroup = 5003, kOrg = 890001, kFirstStudent = 720001;
    // With the logged-in student this makes 26 members of role 2, which at 20 a page gives a full
    // first page and a second one of 6.
    static constexpr int kStudents = 25;

    // Registers both groups with the sandbox's IM service and returns once the manager counts them
    // as the user's own.
    void SetUp() override {
        ContactsScreenTest::SetUp();
        IMSandboxService::Group group;
        group.id = kGroup;
        group.name = "高一物理答疑群";
        group.ownerId = kTeacher;
        // Each pair is a number and a role: 0 for teachers, 6 for the institution, 2 for students.
        // The student stands before the crowd and so heads the members list.
        group.members = {{kTeacher, 0}, {880003, 0}, {kOrg, 6}, {kStudent, 2}};
        for (int i = 0; i < kStudents; ++i) {
            const long id = kFirstStudent + i;
            // Names start at 1 while the index starts at 0, so 720001 is "同学1" and 720025 is
            // "同学25".
            im->addAccount({"crowd-" + std::to_string(id), id, 2, "同学" + std::to_string(i + 1), ""});
            group.members.push_back({id, 2});
        }
        im->addGroup(group);
        IMSandboxService::Group other;
        other.id = kOtherGroup;
        other.name = "暑期英语夏令营";
        other.ownerId = kTeacher;
        other.members = {{kTeacher, 0}, {kStudent, 2}};
        im->addGroup(other);
        auto manager = VXIMManager::shareInstance();
        // The groups were added after the fixture had set the IM service up. A fresh login makes
        // the manager take them in, and without the wait a page could open before its group is
        // known.
        manager->logout();
        ASSERT_TRUE(logIn());
        ASSERT_TRUE(runUntil([&] { return manager->isMyGroup(kGroup) && manager->isMyGroup(kOtherGroup); }));
    }
    // Opens the page through its registered key with the group's id, and hands back null if the
    // key builds nothing or another page.
    Ref<ChatGroupDetailViewController> openInfo(long group) {
        auto screen = kChatGroupDetailViewController.make(group);
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        nav->pushViewController(screen, false);
        auto page = pushedTop<ChatGroupDetailViewController>();
        // Waits for the network to fall quiet and not for some content, so it also works for a
        // group whose detail the server refuses.
        if (page) runUntil([&] { return HTTPClient::sharedClient()->activeCount() == 0; });
        runUntilIdle();
        layout();
        return page;
    }
    // Copies the shown names in order, so that two states of the list can be compared as a whole.
    static std::vector<std::string> names(const Ref<ContactPersonsListViewController>& list) {
        std::vector<std::string> shown;
        for (const auto& user : list->personList) shown.push_back(user->name);
        return shown;
    }
};

// Checks the header against the marketplace's group detail, whose member count differs from the IM
// group built in SetUp, then folds the description open and shut.
TEST_F(GroupInfoTest, TheHeaderCountsStudentsAndUnfoldsTheDescription) {
    auto page = openInfo(kGroup);
    ASSERT_TRUE(page);
    ASSERT_EQ(server.requests("/im/getGroupDetail").size(), 1u);
    EXPECT_EQ(server.requests("/im/getGroupDetail")[0].field("im_group_id"), "5002");
    auto strip = page->contactCellView;
    // Sixteen members less two teachers and no institution.
    EXPECT_EQ(strip->countButton->titleForState(UIControlStateNormal).value_or(""), "14人");
    EXPECT_EQ(strip->members.size(), 9u);
    EXPECT_FALSE(strip->members.back()->avatar_url);
    // Five avatars fill the strip's width.
    const double width = strip->collectionView->bounds().size.width;
    // Five items leave four gaps, which share the width that remains: with a width of 300 and
    // items of 40, each gap would be (300 - 200) / 4 = 25.
    EXPECT_DOUBLE_EQ(strip->flowLayout->minimumLineSpacing, (width - 5 * strip->itemSize.width) / 4);
    EXPECT_TRUE(findViewByText("创建于2026-09-01"));

    auto block = page->desCellView;
    EXPECT_EQ(page->tableView->tableHeaderView(), block);
    const double folded = block->frame().size.height;
    // The folded block is the folded text plus 50; this height is kept to compare with after
    // folding again.
    EXPECT_DOUBLE_EQ(folded, block->foldedHeight + 50);
    tap(block->timeLabel);
    // Lets the change of height finish before the frames are read.
    advance(0.2);
    runUntilIdle();
    EXPECT_TRUE(block->opened);
    EXPECT_GT(block->frame().size.height, folded + 20) << "the long description unfolds to its full height";
    // The time label keeps its place 25 above the bottom edge as the block grows, so the same
    // label can be tapped to fold it again.
    EXPECT_DOUBLE_EQ(block->timeLabel->frame().origin.y, block->frame().size.height - 25);
    EXPECT_DOUBLE_EQ(page->tableView->tableHeaderView()->frame().size.height, block->frame().size.height);
    tap(block->timeLabel);
    advance(0.2);
    runUntilIdle();
    EXPECT_FALSE(block->opened);
    EXPECT_DOUBLE_EQ(block->frame().size.height, folded);
}

// Goes through the paging of the students list: first page, second page, a refresh back to the
// first, and a tap on a row.
TEST_F(GroupInfoTest, TheStripOpensTheStudentsPageByPageAndARowOpensTheStudentsPage) {
    auto page = openInfo(kGroup);
    ASSERT_TRUE(page);
    tap(page->contactCellView->titleLabel);
    auto list = pushedTop<ContactPersonsListViewController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->imGroupId, "5002");
    EXPECT_TRUE(list->hidesBottomBarWhenPushed);
    ASSERT_TRUE(runUntil([&] { return !list->personList.empty(); }, 10));
    runUntilIdle();
    // Students only: the student and the first nineteen of the crowd make the first page.
    ASSERT_EQ(list->personList.size(), 20u);
    // The student was put into the group before the crowd and so comes first; teachers and the
    // institution, though listed earlier, are left out.
    EXPECT_EQ(list->personList.front()->name, "小明");
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    EXPECT_FALSE(list->needRefresh);

    // Calls the delegate method that a pull up would reach. Page 2 brings the remaining 6, and
    // with 26 rows and nothing more to come, load-more goes off.
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return list->personList.size() == 26u; }, 10));
    runUntilIdle();
    EXPECT_FALSE(list->tableView->canEnableLoadMore());
    EXPECT_EQ(list->pagesTaken(), 2);
    // Pulled down: page 1 replaces the list.
    list->refreshViewDidStartRefreshing(list->tableView);
    // A refresh that appended would give 46 rows; 20 shows that the list was replaced.
    ASSERT_TRUE(runUntil([&] { return list->personList.size() == 20u; }, 10));
    runUntilIdle();

    layout();
    auto cells = findViewsOfClass<PackMemberTableViewCell>(list->tableView);
    ASSERT_FALSE(cells.empty());
    tap(findViewByText("同学1"));
    auto web = pushedTop<BaseWebViewController>();
    ASSERT_TRUE(web);
    const std::string base = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    // The address ends in the number of the tapped student, 720001 for "同学1", behind the
    // configured mobile address.
    EXPECT_EQ(web->url().value_or(""), base + "/x/" + std::to_string(kFirstStudent));
}

// Replaces the members answer twice, first with a page that holds no student and then with a
// refusal, and checks what each does to rows, load-more and page count.
TEST_F(GroupInfoTest, OtherRolesAddNoRowsAndAFailedPageKeepsTheList) {
    auto page = openInfo(kGroup);
    ASSERT_TRUE(page);
    tap(page->contactCellView->titleLabel);
    auto list = pushedTop<ContactPersonsListViewController>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->personList.size() == 20u; }, 10));
    runUntilIdle();
    // A page of teachers and an institution, more to come: no rows, load-more stays on.
    imServer.routeJSON("POST", "/dovant/getGroupMembers",
                       R"({"code": 0, "msg": "", "data": {"list": [{"user_number": 880003, "user_role": 0, "user_name": "赵老师"},
                           {"user_number": 890001, "user_role": 6, "user_name": "启明教育"}], "has_more": true}})");
    // The rows must not change, so they cannot tell when the answer has landed; the wait looks at
    // the raw result, which holds the two entries.
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return list->result && list->result->list.size() == 2u; }, 10));
    runUntilIdle();
    EXPECT_EQ(list->personList.size(), 20u);
    // Load-more follows has_more in the answer and not the number of rows added. Turned off here,
    // it would cut the user off from students on later pages.
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    // Page 3 refused: the rows stay, the reason shows.
    imServer.routeJSON("POST", "/dovant/getGroupMembers", R"({"code": 20001, "msg": "群组不存在", "data": {}})");
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return findViewByText("群组不存在") != nullptr; }, 10));
    EXPECT_EQ(list->personList.size(), 20u);
    // The page without students counts as taken, the refused one does not: 1 and 2 are done, and 3
    // remains the next to ask for.
    EXPECT_EQ(list->pagesTaken(), 2) << "the next pull up asks for the failed page again";
}

// The list must tell its own answers from those that other callers asked for through the same
// manager, by group, role and page.
TEST_F(GroupInfoTest, MemberPagesAskedByOthersLeaveTheListAlone) {
    auto page = openInfo(kGroup);
    ASSERT_TRUE(page);
    tap(page->contactCellView->titleLabel);
    auto list = pushedTop<ContactPersonsListViewController>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->personList.size() == 20u; }, 10));
    runUntilIdle();
    // Compares names and not just the count, since a foreign page could replace the rows without
    // changing their number.
    const auto before = names(list);
    // Every group-manager delegate hears every answer: another group's students, this group's
    // teachers, and this group's page 2 while the list shows page 1.
    struct Ask {
        long group, role;
        unsigned long page;
    };
    auto manager = VXIMManager::shareInstance();
    // Each request differs from the list's own first page in one point: the group, then the role,
    // then the page number.
    for (const Ask& ask : {Ask{kOtherGroup, 2, 1}, Ask{kGroup, 0, 1}, Ask{kGroup, 2, 2}}) {
        // Taken before the request goes out. Without it the wait could end at once, as the client
        // is also idle before anything has been sent.
        const size_t asked = imServer.requests("/dovant/getGroupMembers").size();
        manager->getGroupMemberWithGroupId(ask.group, ask.role, ask.page);
        ASSERT_TRUE(runUntil(
            [&] {
                return imServer.requests("/dovant/getGroupMembers").size() > asked &&
                       HTTPClient::sharedClient()->activeCount() == 0;
            },
            10));
        runUntilIdle();
        EXPECT_EQ(names(list), before) << ask.group << "/" << ask.role << "/" << ask.page;
    }
    // Page 2 of this very group has just been answered, but not at the list's request, so its
    // count stays at 1 and its next load still asks for page 2.
    EXPECT_EQ(list->pagesTaken(), 1);
}

// The number 5999 was not given to any group in SetUp. The refused detail leaves the page open,
// with the server's message, no rows and a count of zero.
TEST_F(GroupInfoTest, AnUnknownGroupShowsTheServersReasonAndNoStrip) {
    auto page = openInfo(5999);
    ASSERT_TRUE(page);
    EXPECT_TRUE(findViewByText("群组不存在"));
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(page->contactCellView->countButton->titleForState(UIControlStateNormal).value_or(""), "0人");
}

}  // namespace

namespace {

// Turns the switch on and finds it on again in a newly opened page, then tries to turn it off
// twice, with a refusal and with a lost connection.
TEST_F(GroupInfoTest, TheQuietRowKeepsTheServersModeAndPutsARefusedChangeBack) {
    // Finds the cell anew at each call, so that a check made after the table has changed reads the
    // cell shown at that moment.
    auto quietRow = [&](const Ref<ChatGroupDetailViewController>& shown) {
        return findViewOfClass<SwitchSettingTableViewCell>(shown->tableView);
    };
    auto page = openInfo(kGroup);
    ASSERT_TRUE(page);
    auto row = quietRow(page);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name(), "消息免打扰设置");
    EXPECT_EQ(row->reuseIdentifier().value_or(""), "SwitchSettingTableViewCell");
    EXPECT_FALSE(row->isNeedLine());
    EXPECT_FALSE(row->on()) << "every message with an alert until changed";
    // Showing the switch's state must not count as a change: opening the page sends no status
    // request.
    EXPECT_TRUE(server.requests("/im/setGroupMessageStatus").empty());

    tap(row->switch_);
    ASSERT_TRUE(runUntil([&] { return findViewByText("设置成功") != nullptr; }, 10));
    auto sent = server.requests("/im/setGroupMessageStatus");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("im_group_id"), "5002");
    // Quiet is sent as 2; turning it off again, further down, sends 0.
    EXPECT_EQ(sent[0].field("msg_status"), "2");
    EXPECT_TRUE(page->isQuiet());

    // Opened again, the page shows what the server keeps.
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    // A new page has no memory of the tap, so a switch that is on must have its state from the
    // server.
    auto again = openInfo(kGroup);
    ASSERT_TRUE(again);
    ASSERT_TRUE(quietRow(again));
    EXPECT_TRUE(quietRow(again)->on());

    // Refused, then failed on the network: the switch returns, nothing is kept.
    struct Case {
        const char* name;
        bool dropped;
    };
    for (const Case& c : {Case{"refused", false}, Case{"network", true}}) {
        SCOPED_TRACE(c.name);
        // The refusal answers with code 0, which on this server means failure, whereas the IM
        // service's member pages above use 0 for success. The other case gives no answer at all.
        if (c.dropped) {
            SandboxFault drop;
            drop.dropConnection = true;
            server.setFault("POST", "/im/setGroupMessageStatus", drop);
        } else server.routeJSON("POST", "/im/setGroupMessageStatus", R"({"code": 0, "message": "操作太频繁", "result": {}})");
        // Earlier requests stay in the log, so the wait needs the count from before this tap to
        // know that a new one has gone out.
        const size_t asked = server.requests("/im/setGroupMessageStatus").size();
        tap(quietRow(again)->switch_);
        ASSERT_TRUE(runUntil(
            [&] {
                return server.requests("/im/setGroupMessageStatus").size() > asked &&
                       HTTPClient::sharedClient()->activeCount() == 0;
            },
            10));
        runUntilIdle();
        // The request did ask for 0, so the switch being on afterwards means that it was put back,
        // not that the tap was missed.
        EXPECT_EQ(server.requests("/im/setGroupMessageStatus").back().field("msg_status"), "0");
        EXPECT_TRUE(quietRow(again)->on());
        EXPECT_TRUE(again->isQuiet());
        if (!c.dropped) {
            EXPECT_TRUE(findViewByText("设置失败"));
        }
        server.clearFaults();
        advance(3);
        runUntilIdle();
    }
}

}  // namespace
