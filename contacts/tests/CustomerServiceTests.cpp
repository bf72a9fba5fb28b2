// The help desk reached from the contact list's "在线客服" row, through the app's registrations,
// against the marketplace sandbox's questions tree, with real touches on its rows.

#include <gtest/gtest.h>

#include "chat/ChatViewController.h"
#include "contacts/ContactViewController.h"
#include "contacts/service/CustomerServiceViewController.h"
#include "contacts/service/SEChatListBubbleView.h"
#include "contacts/service/SEChatViewCell.h"
#include "platform/uikit/UIApplication.h"
#include "contacts/tests/ContactsTestFixture.h"
#include "ui/base/ScreenKeys.h"

namespace {

// The desk's dataSource mixes messages and time rows in one list, so the helpers count the two
// kinds apart. askedIds reads the sandbox's request log and shows which questions really reached
// the server.
class CustomerServiceTest : public ContactsScreenTest {
protected:
    // Takes the user's way in: the messages screen, its contacts segment, then the help desk row.
    // It returns once the root answer is in and the page accepts picks.
    Ref<CustomerServiceViewController> openFromContactList() {
        nav->pushViewController(kContactViewController.make(), false);
        runUntilIdle();
        layout();
        EXPECT_TRUE(tapText("联系人"));
        // The list reloads from the IM store as it shows; the row is tapped on the settled list.
        VXIMManager::shareInstance()->imService->readOperationQueue()->waitUntilAllOperationsAreFinished();
        runUntilIdle();
        layout();
        // The desk has a row with this same text, which opens a chat. Here the contact list is on
        // top, so the tap opens the desk.
        EXPECT_TRUE(tapText("在线客服"));
        auto page = pushedTop<CustomerServiceViewController>();
        EXPECT_TRUE(page);
        if (page) {
            // Both conditions are needed: the message shows that the root answer arrived, and a
            // cleared loading flag that the next pick will not be ignored.
            EXPECT_TRUE(runUntil([&] { return messageCount(page) == 1 && !page->loading; }, 5));
        }
        layout();
        return page;
    }
    // Adds one for each row that holds a message; the variant's other rows are left for timeRows.
    static size_t messageCount(const Ref<CustomerServiceViewController>& page) {
        size_t n = 0;
        for (const auto& row : page->dataSource) n += std::holds_alternative<Ref<SEMessageModel>>(row);
        return n;
    }
    // Whatever is not a message counts as a time row, so two rows with one message give 1.
    static size_t timeRows(const Ref<CustomerServiceViewController>& page) {
        return page->dataSource.size() - messageCount(page);
    }
    // Ids come in the order asked, with an empty string for the root.
    std::vector<std::string> askedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : server.requests("/wenda_faq/getFaq")) ids.push_back(r.field("faq_id"));
        return ids;
    }
};

// Walks down the questions tree by picks. Each pick adds two messages, the user's bubble and then
// the answer, so the count goes from 1 to 3 to 5.
TEST_F(CustomerServiceTest, TheRootAnswersAndAPickedQuestionIsAskedOnceWhileLoading) {
    auto page = openFromContactList();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleLabel->text(), "Quorvel客服");
    EXPECT_EQ(askedIds(), std::vector<std::string>{""}) << "the root is asked without an id";
    EXPECT_EQ(timeRows(page), 1u);
    ASSERT_TRUE(findViewByText("您好，我是Quorvel客服小助手，请选择您想了解的问题："));
    for (const char* row :
         {"如何预约老师上课？", "课程费用怎么退款？", "上课时网络不好怎么办？", "在线客服", "电话咨询", "社区吐槽", "意见反馈"})
        EXPECT_TRUE(findViewByText(row)) << row;

    ASSERT_TRUE(tapText("课程费用怎么退款？"));
    ASSERT_TRUE(runUntil([&] { return messageCount(page) == 2; }, 5)) << "the user's bubble shows at once";
    // The last row is the user's bubble as long as the answer is pending. std::get throws if that
    // row is a time row, which also fails the test.
    auto mine = std::get<Ref<SEMessageModel>>(page->dataSource.back());
    EXPECT_TRUE(mine->isSender);
    EXPECT_EQ(mine->contentText(), "课程费用怎么退款？");
    EXPECT_TRUE(page->loading);
    layout();
    EXPECT_TRUE(tapText("上课时网络不好怎么办？"));  // ignored while the answer is on its way
    advance(0.25);                                   // the question is asked a quarter second after the pick
    ASSERT_TRUE(runUntil([&] { return messageCount(page) == 3 && !page->loading; }, 5));
    // The second tap left no id behind: the server saw the root and question 12, nothing else.
    EXPECT_EQ(askedIds(), (std::vector<std::string>{"", "12"}));
    EXPECT_EQ(timeRows(page), 1u) << "all within five minutes of the first time row";
    auto answer = std::get<Ref<SEMessageModel>>(page->dataSource.back());
    EXPECT_FALSE(answer->isSender);
    ASSERT_TRUE(answer->contentEntry());
    ASSERT_EQ(answer->contentEntry()->child.size(), 1u);
    EXPECT_EQ(answer->contentEntry()->child[0]->title, "退款多久到账？");

    // Later than five minutes: a new time row before the next pick.
    advance(CustomerServiceViewController::kTimeRowGap + 1);
    layout();
    // This question came as the child of the previous answer, so the pick goes one level deeper.
    ASSERT_TRUE(tapText("退款多久到账？"));
    advance(0.25);
    ASSERT_TRUE(runUntil([&] { return messageCount(page) == 5 && !page->loading; }, 5));
    EXPECT_EQ(timeRows(page), 2u);
}

// Each fixed row is tapped on the same desk page, so the stack is brought back to it before the
// next tap.
TEST_F(CustomerServiceTest, TheFixedRowsOpenTheServiceChatTheForumAndTheFeedbackPageOnce) {
    auto page = openFromContactList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapText("在线客服"));
    auto chat = pushedTop<ChatViewController>();
    ASSERT_TRUE(chat && chat->vxChatInfo);
    EXPECT_EQ(chat->vxChatInfo->getToId(), kService);
    EXPECT_EQ(chat->vxChatInfo->getToRole(), 7);
    EXPECT_EQ(chat->textMessage, std::optional<std::string>("常见问题")) << "the entry's question goes as the first text";
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    layout();

    ASSERT_TRUE(tapText("社区吐槽"));
    runUntilIdle();
    // Returns to the desk itself, however many pages the forum row put above it.
    nav->popToViewController(page, false);
    runUntilIdle();
    layout();

    // The feedback page and the help desk again from there: back leaves one copy of the desk.
    ASSERT_TRUE(tapText("意见反馈"));
    auto feedback = pushedTop<UIViewController>();
    // The desk is a UIViewController too and would satisfy pushedTop, so the comparison is what
    // proves that a new page opened.
    ASSERT_TRUE(feedback && feedback != page);
    // The stack now holds root, messages screen, desk, feedback page and a second desk.
    auto again = kCustomerServiceViewController.make();
    nav->pushViewController(again, false);
    runUntilIdle();
    // Going back from the second desk pops it and also takes the first one out from under the
    // feedback page, which leaves root, messages screen and feedback page.
    std::dynamic_pointer_cast<CustomerServiceViewController>(again)->backAction(nullptr);
    advance(1);
    runUntilIdle();
    size_t desks = 0;
    for (const auto& shown : nav->viewControllers())
        desks += std::dynamic_pointer_cast<CustomerServiceViewController>(shown) != nullptr;
    EXPECT_EQ(desks, 0u) << "the other copy went with the back, and this one popped";
    EXPECT_EQ(nav->topViewController(), feedback);
}

// Needs no screen or sandbox: identifier and height are worked out by static functions from the
// message alone.
TEST(CustomerServiceCellsTest, IdentifiersAndRowHeightsFollowTheMessage) {
    // Builds a list message with the given number of blank questions; their texts play no part in
    // the height.
    auto list = [](size_t questions, std::string detail) {
        auto entry = make<SEKefuMessageModel>();
        entry->detail = std::move(detail);
        for (size_t i = 0; i < questions; ++i) entry->child.push_back(make<SEChildModel>());
        auto m = make<SEMessageModel>();
        m->type = SEMessageModel::kTypeList;
        m->setContent(entry);
        return m;
    };
    auto other = make<SEMessageModel>();
    other->type = 5;
    other->isSender = true;
    // The identifier joins the sender's side with the type's bubble, if it has one. Each question
    // adds 35 to the height: with none it is 33 + 140 + 26 + 16 = 215, with three 215 + 105 = 320.
    struct Case {
        const char* name;
        Ref<SEMessageModel> message;
        std::string identifier;
        CGFloat rowHeight;
    } cases[] = {
        {"an answer with no questions and no text", list(0, ""), "MessageCellReceiverList", 33 + 140 + 26 + 16},
        {"three questions", list(3, ""), "MessageCellReceiverList", 33 + 3 * 35 + 140 + 26 + 16},
        {"another type has no bubble", other, "MessageCellSender", 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SEChatBaseCell::cellIdentifierForMessageModel(c.message), c.identifier);
        EXPECT_EQ(
            SEChatViewCell::tableView_heightForRowAtIndexPath_withObject(nullptr, NSIndexPath::indexPathForRow(0, 0), c.message),
            c.rowHeight);
    }
    // The message's own timestamp is not set by the test, so the value can come only from
    // setContent, which needs the entry's time filled in beforehand.
    auto entry = make<SEKefuMessageModel>();
    entry->timestamp = "1765000000";
    auto m = make<SEMessageModel>();
    m->setContent(entry);
    EXPECT_EQ(m->timestamp, "1765000000") << "an entry's time becomes the message's";
}

}  // namespace
