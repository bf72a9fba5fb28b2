/*
 * Drives the group pages through taps and direct calls on the pages, then compares what they show
 * with the requests a test server recorded. The fixture seeds a course group, where the student is
 * a plain member, and a group the student owns, then logs in, so the data must be in the service
 * before a page opens. Many tests enter through the group chat's button; others build a page or a
 * row model directly. Answers arrive asynchronously, so a check on them comes after a wait on the
 * state they change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "chat/ChatViewController.h"
#include "contacts/dialog/IMDialog.h"
#include "contacts/dialog/IMActionSheet.h"
#include "contacts/dialog/IMInputDialog.h"
#include "contacts/dialog/IMSingleSelectDialog.h"
#include "contacts/group/files/GroupFileViewController.h"
#include "contacts/group/files/IMFileCell.h"
#include "contacts/group/files/IMFilePreviewViewController.h"
#include "chat/files/VXChatFileCacheManager.h"
#include "chat/tools/IMLinshiTool.h"
#include "platform/foundation/NSData.h"
#include "platform/uikit/controllers/UIDocumentInteractionController.h"
#include "contacts/group/pages/GroupAnnouncementViewController.h"
#include "contacts/group/pages/GroupDetailViewController.h"
#include "contacts/group/pages/GroupMemberListViewController.h"
#include "contacts/group/pages/GroupNameViewController.h"
#include "contacts/group/pages/ReleaseAnnouncementViewController.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"
#include "platform/uikit/testing/TextTyping.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Groups of the sandbox's IM service around the student 1001: 7001 a course group of 王老师
// (the student a plain member), 7002 the student's own group.
class GroupPagesTest : public ContactsScreenTest {
protected:
    // The first group shows what a plain member gets, the second what an owner gets; several tests
    // visit both to compare the two.
    static constexpr long kCourseGroup = 7001, kOwnGroup = 7002;

    // Accounts and groups go in first, then the shared manager is logged out and in again, so that
    // the new session picks them up. The base fixture must run before this, since `im` is used
    // straight after it.
    void SetUp() override {
        ContactsScreenTest::SetUp();
        for (auto [id, name] : std::vector<std::pair<long, const char*>>{
                 {710001, "Amy"}, {710002, "陈思远"}, {710003, "李雨桐"}, {710004, "9号同学"}, {710005, "安然"}})
            im->addAccount({"crowd-" + std::to_string(id), id, 2, name, ""});
        IMSandboxService::Group course;
        course.id = kCourseGroup;
        course.name = "初三数学冲刺班";
        course.ownerId = kTeacher;
        // Each pair is a member's id and role number. These eight entries are the "8人" the detail
        // page shows; 710009 is deliberately not among the accounts above, which gives the member
        // list a row without a name.
        course.members = {{kTeacher, 0}, {kStudent, 2}, {710001, 2}, {710002, 2},
                          {710003, 2},   {710004, 2},   {710009, 2}, {710005, 2}};
        // An admin is listed among the members as well, with the same pair; the member list then
        // moves this one up beside the owner.
        course.admins = {{710005, 2}};
        // These four entries come out as three rows in the page's source section, the count the
        // first test starts from.
        course.source = {{"course", "初三数学"},
                         {"course_arrange", "每周六"},
                         {"order_url", ""},
                         {"major_teacher_list", nlohmann::json::array({{{"user_name", "王老师"}}, {{"user_name", "赵老师"}}})}};
        im->addGroup(course);
        IMSandboxService::Group own;
        own.id = kOwnGroup;
        own.name = "小明的学习小组";
        own.ownerId = kStudent;
        // The owner of this group is a student, so the owner's role is set to match the 2 used in
        // the member list below.
        own.ownerRole = 2;
        own.members = {{kStudent, 2}, {710001, 2}, {710002, 2}};
        im->addGroup(own);
        auto manager = VXIMManager::shareInstance();
        manager->logout();
        ASSERT_TRUE(logIn());
        // Login alone is not enough: the tests need the manager to know both groups, and that
        // knowledge may come after the login has succeeded.
        ASSERT_TRUE(runUntil([&] { return manager->isMyGroup(kCourseGroup) && manager->isMyGroup(kOwnGroup); }));
    }

    // As a user gets there: the group chat, then its group button.
    Ref<GroupDetailViewController> detailFromChat(long group) {
        // The third argument picks the group; the two zeros leave the other kinds of chat unset.
        auto chat = kChatViewController.make(0, 0, group);
        EXPECT_TRUE(chat);
        // The ASSERT macros return without a value and can't be used in a function that returns
        // one. Failures are therefore recorded with EXPECT and answered with null, which the
        // caller asserts on.
        if (!chat) return nullptr;
        nav->pushViewController(chat, false);
        runUntilIdle();
        layout();
        auto button = findViewByAccessibilityId("chat.group-detail");
        EXPECT_TRUE(button);
        if (!button) return nullptr;
        tap(button);
        auto page = pushedTop<GroupDetailViewController>();
        // The page is on the stack before its data is there, so the rows are looked at only after
        // the detail has arrived. The page is returned even when the wait runs out.
        if (page) runUntil([&] { return page->groupDetail != nullptr; }, 5);
        layout();
        return page;
    }
    // Taps the visible row of the detail page showing the text.
    template <class Page> Ref<Page> openRow(const std::string& text) {
        // A text that can't be tapped is recorded under its own words; the caller's assertion on
        // the returned page then ends the test.
        EXPECT_TRUE(tapText(text)) << text;
        return pushedTop<Page>();
    }
    // A table without section titles gives an empty list, so callers can compare directly without
    // testing the optional.
    std::vector<std::string> titlesOf(const Ref<CustomTableViewController>& table) {
        return table->sectionTitles.value_or(std::vector<std::string>{});
    }
    // Works only on sections whose rows are all member rows: the cast's result is used unchecked.
    static std::vector<std::string> namesIn(const Ref<SectionMode>& section) {
        std::vector<std::string> out;
        for (const auto& row : section->getRows().value_or(std::vector<Ref<BaseCellMode>>{}))
            out.push_back(std::dynamic_pointer_cast<IMGroupUserCellMode>(row)->groupDetailMember->user_name);
        return out;
    }
    // Returns false instead of failing, so that the caller's ASSERT reports the line that wanted
    // the button. Pending work runs before it returns, so what the button set off without waiting
    // has already happened.
    bool pressDialog(const std::string& title) {
        auto button = findViewByText(title);
        if (!button) return false;
        tap(button);
        runUntilIdle();
        return true;
    }
    // The count covers every request recorded for the path so far, so a later check in the same
    // test includes the earlier requests.
    size_t requestCount(const std::string& path) { return imServer.requests(path).size(); }
};

// Checks the section layout of a group without a notice, the folding of the teacher row, and the
// refresh when the page appears again.
TEST_F(GroupPagesTest, TheDetailFromTheGroupChatShowsItsSectionsAndExpandsTheTeachers) {
    auto page = detailFromChat(kCourseGroup);
    ASSERT_TRUE(page);
    auto table = page->customTableViewController();
    // Notice, files, members, name, source, settings; no notice yet: "未设置" and no notice row.
    ASSERT_EQ(table->sectionArray().size(), 6u);
    EXPECT_EQ(page->groupAnnouncementMode->value, "未设置");
    EXPECT_EQ(table->sectionArray()[0]->getRowsCount(), 1);
    EXPECT_TRUE(findViewByText("群成员 8人"));
    EXPECT_TRUE(findViewByText("退出群组"));
    auto source = table->sectionArray()[4];
    ASSERT_EQ(source->getRowsCount(), 3);
    // Each name is followed by a space, the last one too, hence the space at the end of the
    // expected text.
    EXPECT_EQ(page->groupSourceMajor_teacher->value, "王老师 赵老师 ");

    // Expanding and collapsing twice leaves the source section as it started.
    for (int i = 0; i < 2; ++i) {
        // Expanding adds a single row for both teachers, so three rows become four, and the joined
        // names leave the header row while it is open. The second call must undo all of it, or the
        // next round would start from a wrong count.
        page->userHitCellMode(page->groupSourceMajor_teacher);
        EXPECT_EQ(source->getRowsCount(), 4);
        EXPECT_EQ(page->groupSourceMajor_teacher->value, "");
        EXPECT_EQ(page->groupSourceMajor_teacher->arrowType, IMArrowTypeUp);
        page->userHitCellMode(page->groupSourceMajor_teacher);
        EXPECT_EQ(source->getRowsCount(), 3);
        EXPECT_EQ(page->groupSourceMajor_teacher->value, "王老师 赵老师 ");
    }

    // A notice published meanwhile shows on the next appearance, with its row.
    im->addNotice(kCourseGroup, kTeacher, 0, "周六停课一次");
    // Called by hand to stand for coming back to the page; the notice was added at the service,
    // and the page learns of it by asking again.
    page->viewWillAppear(false);
    ASSERT_TRUE(runUntil([&] { return page->announcementMode != nullptr; }, 5));
    EXPECT_EQ(page->groupAnnouncementMode->value, "");
    EXPECT_EQ(page->customTableViewController()->sectionArray()[0]->getRowsCount(), 2);
}

// Follows one choice from the sheet to the request and back into the page's own detail, after
// showing that choosing the current mode makes no request.
TEST_F(GroupPagesTest, TheReceiveModeReachesTheServiceByTheStudentsItems) {
    auto page = detailFromChat(kCourseGroup);
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapText("消息接收设置"));
    runUntilIdle();
    auto items = findViewsOfClass<IMActionSheetItem>();
    ASSERT_EQ(items.size(), 4u);         // a student is offered "只接收老师消息" too
    EXPECT_TRUE(items[0]->selectState);  // the current mode is marked
    EXPECT_FALSE(items[3]->selectState);
    // The current one again sends nothing.
    tap(items[0]);
    runUntilIdle();
    EXPECT_EQ(requestCount("/dovant/setMsgStatus"), 0u);

    ASSERT_TRUE(tapText("消息接收设置"));
    runUntilIdle();
    // The sheet was opened anew, so its items are looked up again; the earlier ones belong to the
    // sheet that has closed.
    items = findViewsOfClass<IMActionSheetItem>();
    ASSERT_EQ(items.size(), 4u);
    tap(items[3]);
    runUntilIdle();
    ASSERT_TRUE(runUntil([&] { return requestCount("/dovant/setMsgStatus") == 1; }, 5));
    // The fourth item, at index 3, is sent as "3".
    EXPECT_EQ(imServer.requests("/dovant/setMsgStatus")[0].field("msg_status"), "3");
    // The request being recorded doesn't mean that its answer has been handled, so the page's copy
    // gets a wait of its own.
    ASSERT_TRUE(runUntil([&] { return page->groupDetail->msg_status == 3; }, 5));
}

// Covers both ways out of a group: the owner's dissolving, cancelled and then refused, and a
// member's leaving, which succeeds.
TEST_F(GroupPagesTest, LeavingWaitsForTheServiceARefusalStaysADonePops) {
    // The owner is asked to dissolve; "取消" sends nothing.
    auto own = detailFromChat(kOwnGroup);
    ASSERT_TRUE(own);
    ASSERT_TRUE(tapText("退出并解散群组"));
    runUntilIdle();
    ASSERT_TRUE(findViewByText("是否要解散该群组？"));
    ASSERT_TRUE(pressDialog("取消"));
    EXPECT_EQ(requestCount("/dovant/dissolveGroup"), 0u);

    // A refusal shows and the page stays.
    imServer.routeJSON("POST", "/dovant/dissolveGroup", R"({"code":20003,"msg":"无权限"})");
    ASSERT_TRUE(tapText("退出并解散群组"));
    runUntilIdle();
    ASSERT_TRUE(pressDialog("确定"));
    ASSERT_TRUE(runUntil([&] { return findViewByText("无权限") != nullptr; }, 10));
    // One request in all: the cancelled attempt added none, and the refusal led to no second try.
    EXPECT_EQ(requestCount("/dovant/dissolveGroup"), 1u);
    EXPECT_EQ(nav->topViewController(), own);
    // The refused page is still on top, so the stack is emptied before the second half opens
    // another chat and detail page.
    popToRoot();

    // A member leaves: the page goes once the service has said yes, back to the chat.
    auto page = detailFromChat(kCourseGroup);
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapText("退出群组"));
    runUntilIdle();
    ASSERT_TRUE(findViewByText("是否要离开该群组？"));
    ASSERT_TRUE(pressDialog("确定"));
    ASSERT_TRUE(runUntil([&] { return std::dynamic_pointer_cast<ChatViewController>(nav->topViewController()) != nullptr; }, 5));
    EXPECT_EQ(requestCount("/dovant/quitGroup"), 1u);
    // The service's own group is read here, so the test shows that the member is really gone and
    // not just that the page has closed.
    const auto members = im->group(kCourseGroup)->members;
    EXPECT_EQ(std::count(members.begin(), members.end(), std::pair<long, long>{kStudent, 2}), 0);
}

// Eight members fit on one page, and only then is the list split into sections with an index
// strip.
TEST_F(GroupPagesTest, MembersOfOnePageAreGroupedOwnerAndAdminsFirstThenLettersAndHash) {
    auto page = detailFromChat(kCourseGroup);
    ASSERT_TRUE(page);
    page->userHitCellMode(page->groupMembersMode);
    auto list = pushedTop<GroupMemberListViewController>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->groupUserArray && !list->groupUserArray->empty(); }, 5));
    layout();
    auto table = list->customTableViewController();
    // 710009 has no account: no name, filed under "#" before "9号同学".
    EXPECT_EQ(titlesOf(table), (std::vector<std::string>{"☆", "A", "C", "L", "X", "#"}));
    // The strip on screen holds them at the table's right edge; a finger on "X" brings its members up.
    auto strip = table->tableView->sectionIndexView();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->titles(), titlesOf(table));
    EXPECT_EQ(CGRectGetMaxX(strip->frame()), CGRectGetMaxX(table->tableView->bounds()));
    ASSERT_TRUE(findViewByText("X", strip));
    tap(findViewByText("X", strip));
    // Row 0 of section 4, the fifth title, which is "X". The table returns a cell only for a row
    // on screen, so a non-null result shows that the tap scrolled there.
    EXPECT_TRUE(table->tableView->cellForRowAtIndexPath(NSIndexPath(0, 4)));
    const auto& sections = table->sectionArray();
    ASSERT_EQ(sections.size(), 6u);
    EXPECT_EQ(namesIn(sections[0]), (std::vector<std::string>{"王老师", "安然"}));
    EXPECT_EQ(namesIn(sections[1]), (std::vector<std::string>{"Amy"}));
    EXPECT_EQ(namesIn(sections[4]), (std::vector<std::string>{"小明"}));
    EXPECT_EQ(namesIn(sections[5]), (std::vector<std::string>{"", "9号同学"}));
    EXPECT_EQ(sections[1]->headerHeight, 33);
    // Grouping is done on the one answer already received; neither the strip nor the sections
    // cause another request.
    EXPECT_EQ(requestCount("/dovant/getGroupMembers"), 1u);
    // An index tap past the end selects the last section.
    EXPECT_EQ(table->tableView_sectionForSectionIndexTitle_atIndex(table->tableView, "#", 40), 5);
    // A plain member sees no menu anywhere.
    for (const auto& row : *list->groupUserArray) EXPECT_EQ(row->getMenuType(), IMGroupUserMenuNone);
}

// Feeds the rights straight into row models, with no page or request involved, so that each
// pairing of viewer and member can be stated as one line.
TEST_F(GroupPagesTest, MenusFollowTheViewersRights) {
    auto member = [](long id, bool admin, bool major) {
        auto m = make<GroupDetailMember>();
        m->user_id = m->user_number = id;
        m->user_role = 2;
        m->is_admin = admin;
        m->is_major = major;
        return m;
    };
    // The first two flags are the viewer's rights; the id and the last two flags describe the
    // member in the row. Id 2 merely stands for someone other than the student, and the first case
    // shows that the viewer's own row has no menu even with the owner's rights.
    const struct {
        bool viewerAdmin, viewerMajor;
        long id;
        bool admin, major;
        long menu;
    } cases[] = {
        {false, true, kStudent, false, true, IMGroupUserMenuNone},     // the viewer's own row
        {false, true, 2, false, false, IMGroupUserMenuDeleteAndMore},  // the owner on a member
        {false, true, 2, true, false, IMGroupUserMenuDeleteAndMore},   // the owner on an admin
        {true, false, 2, false, true, IMGroupUserMenuNone},            // an admin on the owner
        {true, false, 2, true, false, IMGroupUserMenuNone},            // an admin on an admin
        {true, false, 2, false, false, IMGroupUserMenuDelete},         // an admin on a member
        {false, false, 2, false, false, IMGroupUserMenuNone},          // a plain member
    };
    for (const auto& c : cases) {
        auto row = make<IMGroupUserCellMode>(member(c.id, c.admin, c.major));
        row->operaterIsAdmin = c.viewerAdmin;
        row->operaterIsMajor = c.viewerMajor;
        // The id and four flags are printed on failure, since the loop alone wouldn't tell which
        // case broke.
        EXPECT_EQ(row->getMenuType(), c.menu) << c.id << c.viewerAdmin << c.viewerMajor << c.admin << c.major;
    }
}

// Removal and handover run one after the other on the same list, so the second half works on the
// rows reloaded after the first.
TEST_F(GroupPagesTest, TheOwnerRemovesAndHandsOverThroughTheSwipeMenu) {
    auto page = detailFromChat(kOwnGroup);
    ASSERT_TRUE(page);
    EXPECT_TRUE(findViewByText("退出并解散群组"));
    page->userHitCellMode(page->groupMembersMode);
    auto list = pushedTop<GroupMemberListViewController>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->groupUserArray && list->groupUserArray->size() == 3; }, 5));
    layout();
    // Searches the array as it is at the time of the call. After a reload it has to be called
    // again, since rows found earlier may no longer be in the list.
    auto rowOf = [&](const std::string& name) -> Ref<IMGroupUserCellMode> {
        for (const auto& row : *list->groupUserArray)
            if (row->groupDetailMember->user_name == name) return row;
        return nullptr;
    };
    auto amy = rowOf("Amy");
    ASSERT_TRUE(amy);
    auto cell = std::dynamic_pointer_cast<IMGroupUserCell>(amy->modeCell());
    ASSERT_TRUE(cell);
    // A left swipe opens both buttons; the open state survives a redraw.
    const CGRect frame = cell->convertRect(cell->bounds(), nullptr);
    // The finger starts 20 in from the right edge and ends 60 from the left. On a row 375 wide
    // that is 295 points, more than the 150 at which the content stops.
    drag({frame.origin.x + frame.size.width - 20, frame.origin.y + 27}, {frame.origin.x + 60, frame.origin.y + 27}, 4, 0.01);
    advance(0.3);
    runUntilIdle();
    ASSERT_TRUE(amy->ifShowMenu);
    EXPECT_EQ(cell->cellView->frame().origin.x, -150);
    // Sets the same row on the cell again, as a redraw would. The content must stay at -150,
    // because the open state is kept in the row model and not just in the view's position.
    cell->setMyCellMode(amy);
    EXPECT_EQ(cell->cellView->frame().origin.x, -150);

    // "删除" asks; "确定" removes at the service and reloads from page 1.
    tap(cell->deleteBtn);
    runUntilIdle();
    ASSERT_TRUE(findViewByText("是否移除该成员"));
    ASSERT_TRUE(pressDialog("确定"));
    // Two member requests: the first load and the reload that follows the removal.
    ASSERT_TRUE(
        runUntil([&] { return requestCount("/group/removeMember") == 1 && requestCount("/dovant/getGroupMembers") == 2; }, 5));
    EXPECT_EQ(imServer.requests("/group/removeMember")[0].field("user_number"), "710001");
    // The reload is counted when it is sent, so the shorter array, three less Amy, needs its own
    // wait.
    ASSERT_TRUE(runUntil([&] { return list->groupUserArray->size() == 2; }, 5));

    // "更多" → "移交群给该成员" hands the group over.
    layout();
    auto chen = rowOf("陈思远");
    ASSERT_TRUE(chen);
    chen->moreAction();
    runUntilIdle();
    auto items = findViewsOfClass<IMSelectItem>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->contenrtLabel->text(), "设置该成员为管理员");
    // The second option is the handover. The tap goes to the item's mark because its text doesn't
    // react to touches, and without it the preselected first option would be confirmed.
    tap(items[1]->bCView);
    ASSERT_TRUE(pressDialog("确定"));
    ASSERT_TRUE(runUntil([&] { return requestCount("/dovant/transferGroup") == 1; }, 5));
    EXPECT_EQ(imServer.requests("/dovant/transferGroup")[0].field("transfer_number"), "710002");
    ASSERT_TRUE(runUntil([&] { return im->group(kOwnGroup)->ownerId == 710002; }, 5));
}

// Shows the other form of the member list: with more than one page there are no titles or groups,
// just one section that grows.
TEST_F(GroupPagesTest, MoreThanOnePageIsOnePlainListThatGrowsAtTheBottom) {
    IMSandboxService::Group big;
    big.id = 7003;
    big.name = "大群";
    big.ownerId = kTeacher;
    big.members = {{kTeacher, 0}, {kStudent, 2}};
    // The two members above and these 118 make 120, so the first page brings 100 and the second
    // the remaining 20.
    for (long i = 0; i < 118; ++i) big.members.push_back({730000 + i, 2});
    im->addGroup(big);
    // The page is built with the group's id directly, so no chat or detail page adds to what is
    // counted here.
    auto list = make<GroupMemberListViewController>("7003");
    nav->pushViewController(list, false);
    runUntilIdle();
    ASSERT_TRUE(runUntil([&] { return list->groupUserArray && list->groupUserArray->size() == 100; }, 5));
    EXPECT_FALSE(list->ifGroup);
    EXPECT_TRUE(list->hasMore);
    EXPECT_TRUE(titlesOf(list->customTableViewController()).empty());
    ASSERT_EQ(list->customTableViewController()->sectionArray().size(), 1u);
    list->userScrollBottom();
    ASSERT_TRUE(runUntil([&] { return list->groupUserArray->size() == 120; }, 5));
    EXPECT_EQ(imServer.requests("/dovant/getGroupMembers")[1].field("page"), "2");
    EXPECT_FALSE(list->hasMore);
    // With `hasMore` false, reaching the bottom again must send nothing; the count of two below
    // proves it.
    list->userScrollBottom();
    runUntilIdle();
    EXPECT_EQ(requestCount("/dovant/getGroupMembers"), 2u);
}

// Twelve notices make one full page of ten and a rest of two. The second half publishes through
// the editor.
TEST_F(GroupPagesTest, AnnouncementsPageByTheLastIdAndOnlyAnAdminPublishes) {
    for (int i = 1; i <= 12; ++i) im->addNotice(kOwnGroup, kStudent, 2, "第" + std::to_string(i) + "条公告");
    auto page = detailFromChat(kOwnGroup);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->announcementMode);
    auto notices = openRow<GroupAnnouncementViewController>("群公告");
    ASSERT_TRUE(notices);
    ASSERT_TRUE(runUntil([&] { return notices->announcementArray.size() == 10; }, 5));
    EXPECT_TRUE(notices->isAdmin);
    EXPECT_TRUE(notices->ifCanLoadMore);
    EXPECT_TRUE(notices->navigationItem()->rightBarButtonItem());
    EXPECT_EQ(notices->announcementArray.front()->groupNotice->content, "第12条公告");
    EXPECT_TRUE(notices->announcementArray.front()->ifCanDelete);
    notices->userScrollBottom();
    ASSERT_TRUE(runUntil([&] { return notices->announcementArray.size() == 12; }, 5));
    const auto asked = imServer.requests("/dovant/getGroupNotice");
    // Paging goes by id and not by page number: the request carries the id of the tenth notice,
    // index 9, the last one of the first page.
    EXPECT_EQ(asked.back().field("last_id"), std::to_string(notices->announcementArray[9]->groupNotice->noticeId));
    EXPECT_FALSE(notices->ifCanLoadMore);
    notices->userScrollBottom();
    runUntilIdle();
    // Compared with the requests copied before this scroll, so any earlier ones for the same path
    // don't matter.
    EXPECT_EQ(imServer.requests("/dovant/getGroupNotice").size(), asked.size());

    // The editor: empty text sends nothing; two quick presses publish once; success closes it.
    notices->releaseAnnouncement();
    runUntilIdle();
    // Gives the presentation time to finish before the editor is taken from the navigation
    // controller that wraps it.
    advance(1);
    auto editor = std::dynamic_pointer_cast<ReleaseAnnouncementViewController>(
        std::dynamic_pointer_cast<UINavigationController>(notices->presentedViewController())->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->tipLable->text(), "剩余250字");
    editor->releaseAnnouncement();
    runUntilIdle();
    EXPECT_EQ(requestCount("/dovant/createGroupNotice"), 0u);
    // Five characters are typed and 250 becomes 245, so the counter goes by characters and not by
    // their 15 bytes of UTF-8.
    TextTyping::type(*editor->textView, "明天交作业");
    EXPECT_EQ(editor->tipLable->text(), "剩余245字");
    // Nothing runs between the two calls, so the second arrives while the first is still
    // unanswered; the page must ignore it for the count below to be 1.
    editor->releaseAnnouncement();
    editor->releaseAnnouncement();
    // The answer comes, then the dismissal's animation runs its time.
    ASSERT_TRUE(runUntil(
        [&] {
            advance(0.1);
            return !notices->presentedViewController();
        },
        15));
    EXPECT_EQ(requestCount("/dovant/createGroupNotice"), 1u);
    EXPECT_EQ(imServer.requests("/dovant/createGroupNotice")[0].field("content"), "明天交作业");
}

TEST_F(GroupPagesTest, APlainMemberSeesNoPublishingAndAnEmptyState) {
    auto page = detailFromChat(kCourseGroup);
    ASSERT_TRUE(page);
    auto notices = openRow<GroupAnnouncementViewController>("群公告");
    ASSERT_TRUE(notices);
    // The publish button exists on the page for a plain member too, but hidden; its presence marks
    // the point from which the empty state can be checked.
    ASSERT_TRUE(runUntil([&] { return notices->releaseBtn != nullptr; }, 5));
    layout();
    EXPECT_TRUE(findViewByText("还没发布任何群公告"));
    EXPECT_TRUE(notices->releaseBtn->isHidden());
    EXPECT_FALSE(notices->navigationItem()->rightBarButtonItem());
}

// The same page is opened twice, first as a member, where it only displays the name, then as the
// owner, where it can be saved.
TEST_F(GroupPagesTest, TheNamePageIsTheOwnersAndSavesTheNameWithoutANewAvatar) {
    auto page = detailFromChat(kCourseGroup);
    ASSERT_TRUE(page);
    tap(page->groupNameMode->modeCell());
    auto readOnly = pushedTop<GroupNameViewController>();
    ASSERT_TRUE(readOnly);
    EXPECT_FALSE(readOnly->saveBtn);
    EXPECT_TRUE(readOnly->tipLable->isHidden());
    EXPECT_FALSE(readOnly->nameTextField->isEnabled());
    popToRoot();

    auto own = detailFromChat(kOwnGroup);
    ASSERT_TRUE(own);
    tap(own->groupNameMode->modeCell());
    auto name = pushedTop<GroupNameViewController>();
    ASSERT_TRUE(name);
    ASSERT_TRUE(name->saveBtn);
    EXPECT_FALSE(name->saveBtn->userInteractionEnabled);
    name->nameTextField->setText("学习小组");
    // Setting a text field's text in code sends no editing event, so the event is sent by hand to
    // make the page compare the names again.
    name->nameTextField->sendActionsForControlEvents(UIControlEventEditingChanged);
    EXPECT_TRUE(name->saveBtn->userInteractionEnabled);
    name->nameTextField->setText("小明的学习小组");
    name->nameTextField->sendActionsForControlEvents(UIControlEventEditingChanged);
    // Typing the old name back turns saving off again: what counts is the difference from the
    // current name, not that something was edited.
    EXPECT_FALSE(name->saveBtn->userInteractionEnabled);
    name->nameTextField->setText("周末学习小组");
    name->nameTextField->sendActionsForControlEvents(UIControlEventEditingChanged);
    tap(name->saveBtn);
    ASSERT_TRUE(runUntil([&] { return requestCount("/group/setNameAvatar") == 1; }, 5));
    const auto sent = imServer.requests("/group/setNameAvatar")[0];
    // With no new picture chosen, the avatar field is still sent, as "0".
    EXPECT_EQ(sent.field("avatar"), "0");
    EXPECT_EQ(sent.field("group_name"), "周末学习小组");
    // The request is recorded before the answer has been handled, so the page's closing is waited
    // for separately.
    ASSERT_TRUE(runUntil([&] { return nav->topViewController() != name; }, 5));
    EXPECT_EQ(im->group(kOwnGroup)->name, "周末学习小组");
}

// Takes one file through its states, on the server, then downloaded, previewed and offered to
// other apps, and last deleted.
TEST_F(GroupPagesTest, FilesDownloadOpenAndDeleteFromTheDetailPage) {
    im->addGroupFile(kOwnGroup, kStudent, 2, "月考.pdf", "%PDF-1.4 first");
    im->addGroupFile(kOwnGroup, kTeacher, 0, "提纲.docx", std::string(3000, 'd'));
    auto page = detailFromChat(kOwnGroup);
    ASSERT_TRUE(page);
    auto files = openRow<GroupFileViewController>("群文件");
    ASSERT_TRUE(files);
    ASSERT_TRUE(runUntil([&] { return files->fileModeArray.size() == 2; }, 5));
    layout();
    // With files present the page shows its table and not the empty state.
    EXPECT_EQ(files->curView(), files->customTableViewController()->view());
    auto pdf = files->fileModeArray[0];
    EXPECT_EQ(pdf->getModeType(), IMFileStateOnServer);
    // Only the student's own file may be swiped open.
    EXPECT_TRUE(pdf->ifCanEidtmenu());
    EXPECT_FALSE(files->fileModeArray[1]->ifCanEidtmenu());

    // "下载" fetches the file into the group cache; "查看" opens the preview; "open in" offers it.
    auto cell = std::dynamic_pointer_cast<IMFileCell>(pdf->modeCell());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->operationL->text(), "下载");
    // The same control is tapped again further down: the row's state decides whether it downloads
    // or opens the preview.
    tap(cell->operationView);
    ASSERT_TRUE(runUntil([&] { return pdf->type == IMFileStateDownloaded; }, 5));
    EXPECT_EQ(cell->operationL->text(), "查看");
    const auto cached = pdf->groupCachePath();
    ASSERT_TRUE(cached);
    EXPECT_EQ(NSDataWithContentsOfFile(*cached), (Bytes{'%', 'P', 'D', 'F', '-', '1', '.', '4', ' ', 'f', 'i', 'r', 's', 't'}));
    tap(cell->operationView);
    advance(1);
    runUntilIdle();
    auto presented = std::dynamic_pointer_cast<UINavigationController>(files->presentedViewController());
    ASSERT_TRUE(presented);
    auto preview = std::dynamic_pointer_cast<IMFilePreviewViewController>(presented->topViewController());
    ASSERT_TRUE(preview);
    ASSERT_TRUE(runUntil([&] { return preview->webView != nullptr; }, 5));
    // The list of offers is shared and outlives a page, so it is emptied to make the one entry
    // below come from this tap.
    UIDocumentInteractionController::offers().clear();
    tap(preview->operationBtn);
    ASSERT_EQ(UIDocumentInteractionController::offers().size(), 1u);
    EXPECT_EQ(UIDocumentInteractionController::offers()[0].path, *cached);
    preview->backAction();
    advance(1);
    runUntilIdle();

    // A refused delete keeps the row; a done one takes it away.
    imServer.routeJSON("POST", "/group/deleteFile", R"({"code":20003,"msg":"无权限"})");
    files->userDeleteGroupFile(pdf);
    ASSERT_TRUE(pressDialog("确定"));
    ASSERT_TRUE(runUntil([&] { return requestCount("/group/deleteFile") == 1; }, 5));
    // The count rises when the request is made; the refusal must also have been handled before the
    // two rows mean anything.
    runUntilIdle();
    EXPECT_EQ(files->fileModeArray.size(), 2u);
    // Replaces the refusing answer set above, so the same call on the same row now succeeds.
    imServer.routeJSON("POST", "/group/deleteFile", R"({"code":0,"msg":""})");
    files->userDeleteGroupFile(pdf);
    ASSERT_TRUE(pressDialog("确定"));
    ASSERT_TRUE(runUntil([&] { return files->fileModeArray.size() == 1; }, 5));
    EXPECT_EQ(files->customTableViewController()->sectionArray()[0]->getRowsCount(), 1);
}

TEST_F(GroupPagesTest, AnEmptyFileAreaAndAnUploadThatRegistersWithTheGroup) {
    auto files = make<GroupFileViewController>(std::to_string(kOwnGroup));
    nav->pushViewController(files, false);
    runUntilIdle();
    // The empty answer is what turns `ifCanLoadMore` off, so it serves as the sign that loading is
    // over.
    ASSERT_TRUE(runUntil([&] { return !files->ifCanLoadMore; }, 5));
    layout();
    EXPECT_TRUE(findViewByText("还没添加任何群文件"));

    // Over 20 MiB: refused; exactly 20 MiB: a row on top, uploaded and added to the group.
    files->addNewUploadFileMode(Bytes(GroupFileViewController::kMaxBytes + 1, 'a'), "jpg");
    runUntilIdle();
    EXPECT_TRUE(findViewByText("文件大小不能超过20M"));
    EXPECT_TRUE(files->fileModeArray.empty());
    files->addNewUploadFileMode(Bytes(GroupFileViewController::kMaxBytes, 'b'), "mov");
    runUntilIdle();
    // The naming dialog offers the generated key; the name typed is the file's name.
    ASSERT_TRUE(files->inputD);
    auto field = files->inputD->textField;
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix;
    // the rest of the key is left open.
    EXPECT_EQ(field->text().rfind("qvl_", 0), 0u);
    // The row is created on confirming the name, not on choosing the file.
    EXPECT_TRUE(files->fileModeArray.empty());
    field->setText("");
    field->becomeFirstResponder();
    field->insertText("复习视频");
    ASSERT_TRUE(pressDialog("确定"));
    ASSERT_EQ(files->fileModeArray.size(), 1u);
    layout();
    auto row = files->fileModeArray[0];
    // The size is counted in units of 1024 * 1024 bytes, so the full limit reads 20.00M.
    EXPECT_EQ(row->info->info(), "20.00M 来自自己");
    EXPECT_EQ(row->info->fileName, "复习视频");
    // The page goes while the upload runs: the row finishes it and registers the file.
    Weak<GroupFileViewController> gone = files;
    nav->popViewControllerAnimated(false);
    files.reset();
    runUntilIdle();
    ASSERT_TRUE(runUntil([&] { return requestCount("/group/addFile") == 1; }, 20));
    ASSERT_TRUE(runUntil([&] { return row->type == IMFileStateDownloaded; }, 5));
    EXPECT_TRUE(gone.expired());
    ASSERT_TRUE(row->groupFile);
    EXPECT_TRUE(IMLinshiTool::ifExistFile(*row->groupCachePath()));
}

// The type comes from the server and ends up in a file name, so odd values must neither change the
// folder nor appear in the name.
TEST_F(GroupPagesTest, AServersFileTypeNamesNoPathOutsideTheCache) {
    const struct {
        const char* type;
        bool extension;
    } cases[] = {{"pdf", true}, {"JPG", true},          {"../x", false},  {"a/b", false},
                 {"", false},   {"abcdefghijk", false}, {"tar.gz", false}};
    const std::string folder = VXChatFileCacheManager::chatGroupFilePath();
    for (const auto& c : cases) {
        auto file = make<GroupFile>();
        file->file_url = "http://files/1";
        file->file_type = c.type;
        auto row = make<IMFileCellMode>(file);
        const auto path = row->groupCachePath();
        ASSERT_TRUE(path) << c.type;
        EXPECT_EQ(std::filesystem::path(*path).parent_path().string(), folder) << c.type;
        const std::string name = std::filesystem::path(*path).filename().string();
        // The name's base has 32 characters. An accepted type adds a dot and itself, so "pdf"
        // gives 33 + 3 = 36; a type that is empty, has a slash or dot, or is the eleven letters
        // here is dropped and leaves 32.
        EXPECT_EQ(name.size(), c.extension ? 33 + std::string(c.type).size() : 32u) << c.type;
    }
}

}  // namespace
