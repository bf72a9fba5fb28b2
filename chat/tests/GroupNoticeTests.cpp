#include <gtest/gtest.h>

#include "chat/list/VXChatViewController.h"
#include "chat/notice/IMToast.h"
#include "chat/tools/IMLinshiTool.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// The fixed-advance measurer: a CJK glyph of font 16 is 16 points wide.
class GroupNoticeTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(1001, 2));
        host = make<UIView>(CGRect{0, 0, 320, 500});
    }
    void TearDown() override {
        // The lists below asked the IM library (not logged in) for history: its queues finish first.
        if (Singletons::exists<VXIMManager>()) {
            auto service = VXIMManager::shareInstance()->imService;
            for (auto q : {service->readOperationQueue(), service->writeOperationQueue(), service->sendMessageOperationQueue(),
                           service->receiveMessageOperationQueue(), service->syncContactsOperationQueue()})
                q->waitUntilAllOperationsAreFinished();
        }
        runUntilIdle();
        host.reset();
        Singletons::resetAll();
        IMDatabase::closeAll();
        UIKitTest::TearDown();
    }
    static std::string cjk(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "告";
        return s;
    }
    Ref<UIView> host;
};

TEST_F(GroupNoticeTest, TheStripTakesOneOrTwoLinesAndIsCentredAtTheTop) {
    struct Case {
        std::string text;
        CGRect frame;
        std::vector<std::string> lines;
    };
    // 220 points of room in a 320-point view: 13 glyphs a line.
    const Case cases[] = {
        {cjk(5), {(320 - 80 - 60) / 2.0, 0, 140, 40}, {cjk(5)}},
        {cjk(20), {20, 0, 280, 65}, {cjk(13), cjk(7)}},
        {cjk(60), {20, 0, 280, 65}, {cjk(13), cjk(47)}},  // the rest in one line, shortened by its label
        {"第一行\n第二行", {20, 0, 280, 65}, {"第一行", "第二行"}},
    };
    for (const auto& c : cases) {
        auto toast = IMToast::showThenHidden(c.text, host, 10);
        EXPECT_EQ(toast->superview(), host);
        EXPECT_EQ(toast->frame(), c.frame) << c.text;
        std::vector<std::string> shown;
        for (const auto& label : toast->contentLArray) shown.push_back(label->text());
        EXPECT_EQ(shown, c.lines) << c.text;
    }
    EXPECT_EQ(IMLinshiTool::splitMsg("ab\n\ncd", UIFont::systemFontOfSize(16), 100), (std::vector<std::string>{"ab", "", "cd"}));
    EXPECT_EQ(IMLinshiTool::getMsgLineCount(cjk(20), UIFont::systemFontOfSize(16), 220), 2);
}

TEST_F(GroupNoticeTest, AShowingLastsItsDelayFromTheLatestShowingAndNothingShowsNothing) {
    auto toast = IMToast::showThenHidden("第一条公告", host, 10);
    advance(3);
    IMToast::showThenHidden("第二条公告", host, 10);
    advance(8);  // 11 s after the first
    ASSERT_EQ(toast->superview(), host);
    EXPECT_EQ(toast->contentLArray.front()->text(), "第二条公告");
    advance(2.5);
    EXPECT_FALSE(toast->superview());

    IMToast::showThenHidden("", host, 10);  // no line: in the view, no frame, nothing scheduled
    EXPECT_EQ(toast->superview(), host);
    EXPECT_EQ(toast->frame(), CGRectZero);
    advance(20);
    EXPECT_EQ(toast->superview(), host);
}

TEST_F(GroupNoticeTest, AGroupChatShowsItsNewNoticeOnceAndOnDemandAlways) {
    const std::string key = "UserId_1001_userRole_2_NewGroupNotice_5001";
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setString(R"({"content":"周六上午十点统一答疑","ifAutoShow":"YES","notice_id":7})", key);
    auto group = make<Group>();
    group->groupId = 5001;
    auto list = make<VXChatViewController>(make<VXChatInfo>(group));
    showWindow(list);
    runUntilIdle();
    auto toast = IMToast::shareInstance();
    ASSERT_EQ(toast->superview(), list->view());
    EXPECT_EQ(toast->contentLArray.front()->text(), "周六上午十点统一答疑");
    const Json stored = Json::parse(*defaults->stringForKey(key));
    EXPECT_EQ(stored["ifAutoShow"], "NO");
    EXPECT_EQ(stored["notice_id"], 7);  // the notice's other fields stay
    advance(11);
    EXPECT_FALSE(toast->superview());

    list->didNewGroupNotice();  // shown before: not again on its own
    EXPECT_FALSE(toast->superview());
    list->showGroupNotice();  // but on demand
    EXPECT_EQ(toast->contentLArray.front()->text(), "周六上午十点统一答疑");

    defaults->removeObjectForKey(key);
    list->showGroupNotice();
    EXPECT_EQ(toast->contentLArray.front()->text(), "暂无公告");
}

}  // namespace

namespace {

// A chat list that counts how often its table asks for its rows (every reload does).
class RowAskingChat : public VXChatViewController {
public:
    using VXChatViewController::VXChatViewController;
    long asked = 0;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) override {
        ++asked;
        return VXChatViewController::tableView_numberOfRowsInSection(table, section);
    }
};

// Only a group chat hears group changes, and only its own group's redraw it.
TEST_F(GroupNoticeTest, AGroupChatRedrawsForItsOwnGroupsChanges) {
    auto group = make<Group>();
    group->groupId = 5001;
    auto list = make<RowAskingChat>(make<VXChatInfo>(group));
    auto userChat = make<RowAskingChat>(make<VXChatInfo>(make<User>(880001, 0)));
    showWindow(list);
    userChat->loadViewIfNeeded();
    runUntilIdle();
    struct Case {
        long groupId;
        long groupReloads;
    } cases[] = {{5002, 0}, {5001, 1}};
    auto service = VXIMManager::shareInstance()->imService;
    const long groupBefore = list->asked, userBefore = userChat->asked;
    for (const auto& c : cases) {
        auto changed = make<Group>();  // a fresh record, as the store hands out
        changed->groupId = c.groupId;
        service->notifyGroupProfileChanged(changed);
        runUntilIdle();
        EXPECT_EQ(list->asked > groupBefore, c.groupReloads > 0) << c.groupId;
    }
    EXPECT_EQ(userChat->asked, userBefore);
}

}  // namespace
