#include <gtest/gtest.h>

#include "contacts/notice/MessageTableViewController.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "sandbox/api/social/ContactsRoutes.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"

namespace {

class MessageCentreTest : public ContactsScreenTest {
protected:
    Ref<MessageTableViewController> openCentre() {
        auto page = std::dynamic_pointer_cast<MessageTableViewController>(kMessageTableViewController.make());
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        nav->pushViewController(page, false);
        runUntilIdle();
        return page;
    }
    std::vector<std::string> sentEids() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests("/im/getNotify")) out.push_back(r.field("eid"));
        return out;
    }
};

TEST_F(MessageCentreTest, PagesByTheLastShownIdAndAPullStartsAgain) {
    auto page = openCentre();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "系统通知");
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == 10; }));
    EXPECT_TRUE(page->tableView->canEnableLoadMore());
    EXPECT_EQ(page->messages.front()->msg_id.value_or(""), std::to_string(kSandboxNoticeCount));

    page->tableView->footerRereshing();
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == 20; }));
    page->tableView->footerRereshing();
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == static_cast<size_t>(kSandboxNoticeCount); }));
    EXPECT_FALSE(page->tableView->canEnableLoadMore());
    EXPECT_EQ(sentEids(), (std::vector<std::string>{"0", "14", "4"}));
    EXPECT_EQ(page->messages.back()->msg_id.value_or(""), "1");

    // Shown again, the page asks for the page after its cursor once more; nothing listed twice.
    nav->pushViewController(make<BaseViewController>(), false);
    nav->popViewControllerAnimated(false);
    ASSERT_TRUE(runUntil([&] { return server.requests("/im/getNotify").size() == 4; }));
    // A doubled list would show within this bound; the list stays as it was.
    runUntil([&] { return page->messages.size() > static_cast<size_t>(kSandboxNoticeCount); }, 2);
    EXPECT_EQ(sentEids().back(), "4");
    EXPECT_EQ(page->messages.size(), static_cast<size_t>(kSandboxNoticeCount));

    // A pull asks for the first page again and replaces the list; heights are measured anew.
    EXPECT_FALSE(page->cellHeights.empty());
    page->tableView->headerRereshing();
    EXPECT_TRUE(page->cellHeights.empty());
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == 10; }));
    EXPECT_EQ(sentEids().back(), "0");

    // Each notice is a card as tall as its text needs, at least the icon's.
    layout();
    auto first = page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    auto cell = std::dynamic_pointer_cast<MessageTableViewCell>(first);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->titleLbl->text().empty());
    EXPECT_GT(cell->frame().size.height, 64);
}

TEST_F(MessageCentreTest, IconsFollowTheNoticeType) {
    struct IconCase {
        const char* type;
        const char* image;
    };
    for (const auto& c :
         {IconCase{"系统", "ic_system_s.png"}, IconCase{"订单", "ic_order_s.png"}, IconCase{"聊天", "ic_chat_s.png"},
          IconCase{"课堂", "ic_course_s.png"}, IconCase{"评价", "ic_review_s.png"}, IconCase{"支付", "ic_cash_s.png"},
          IconCase{"提现", "ic_cash_s.png"}, IconCase{"广播", "ic_system_radio_n.png"}, IconCase{"活动", "ic_system_s.png"},
          IconCase{"", "ic_system_s.png"}})
        EXPECT_EQ(MessageTableViewController::setIcon(c.type), c.image) << c.type;
}

TEST_F(MessageCentreTest, EmptyRefusedAndFailedRepliesKeepWhatIsShown) {
    int calls = 0;
    server.route("POST", "/im/getNotify", [&](const SandboxRequest&) {
        ++calls;
        if (calls == 1) return SandboxReply::json(R"({"code":1,"message":"","result":{"notify_list":[],"has_more":false}})");
        if (calls == 2)
            return SandboxReply::json(
                R"({"code":1,"message":"","result":{"notify_list":[{"msg_id":"9","msg":"课程已确认","ext_type":"课堂","ext_date":"2026-12-01","ext_url":""}],"has_more":true}})");
        if (calls == 3) return SandboxReply::json(R"({"code":20001,"message":"通知服务繁忙","result":{}})");
        return SandboxReply::json("{}", 500);
    });
    auto page = openCentre();
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntil([&] { return !NoRecordView::allHUDsForView(page->tableView).empty(); }));
    EXPECT_TRUE(findViewByText(MessageTableViewController::kNoMessageText, page->tableView));
    EXPECT_FALSE(page->tableView->canEnableLoadMore());

    page->tableView->headerRereshing();
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == 1; }));
    EXPECT_TRUE(NoRecordView::allHUDsForView(page->tableView).empty());
    EXPECT_TRUE(page->tableView->canEnableLoadMore());

    // Another code: the server's words as a toast, the list stays.
    page->tableView->footerRereshing();
    ASSERT_TRUE(runUntil([&] { return findViewByText("通知服务繁忙") != nullptr; }));
    EXPECT_EQ(page->messages.size(), 1u);
    EXPECT_EQ(sentEids().back(), "9");

    // A failure: the failed view over the page, whose button asks again.
    page->tableView->footerRereshing();
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(page->view()).empty(); }));
    EXPECT_EQ(page->messages.size(), 1u);
}

TEST_F(MessageCentreTest, ASecretaryMessageReloadsFromTheFirstPageAndItsUnreadIsCleared) {
    auto page = openCentre();
    ASSERT_TRUE(page);
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == 10; }));
    page->tableView->footerRereshing();
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == 20; }));
    const size_t before = server.requests("/im/getNotify").size();

    injectTo(kSecretary, 100, 0, R"({"type":0,"content":"您有新的订单通知"})", "sec-1");
    ASSERT_TRUE(deliver([&] { return server.requests("/im/getNotify").size() > before; }));
    ASSERT_TRUE(runUntil([&] { return page->messages.size() == 10; }));
    EXPECT_EQ(sentEids().back(), "0");
    // The secretary's chat counts as open while the page shows: nothing is left unread.
    auto conversation = VXIMManager::shareInstance()->getConversationUserId(kSecretary, 100);
    ASSERT_TRUE(conversation);
    EXPECT_EQ(conversation->unReadNum, 0);
}

}  // namespace
