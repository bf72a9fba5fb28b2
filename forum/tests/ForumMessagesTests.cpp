// The forum inbox: each message type's sentence, height and tap target as one table, on the real
// text measurer; the screen on the sandbox's inbox: paging by the last id, marking read and the
// unread count cleared a second later, removal by a swipe (by id, after a refresh too), a
// refused removal, and clearing everything through the alert.

#include <gtest/gtest.h>

#include <cmath>

#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/personal/BBSMessageCell.h"
#include "forum/personal/BBSMessagesViewController.h"
#include "forum/tests/ForumSandboxTest.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "forum/ui/BBSErrorView.h"
#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/text/UIFont.h"
#include "sandbox/api/social/ForumPersonalRoutes.h"

namespace {

// Goes through the class's own initializer, so a case feeds the keys the server sends instead of
// setting fields, and a key left out shows which default the message or the cell falls back on.
Ref<BBSMessage> messageOf(const Json& json) { return BBSMessage::initWithDictionary(json); }

class MessageTextsTest : public UIKitTest {};

TEST_F(MessageTextsTest, EachTypeHasItsSentenceQuoteAndRowTap) {
    const Json thread = {{"thread_title", "鸡兔同笼"}};
    struct Case {
        // `extra` is laid over the shared `thread` object, and a null value in it means "take this
        // key away", not "send null". `rowTap` is the action of the row itself. The link inside
        // the sentence is separate and is checked after the table.
        int type;
        Json extra;
        const char* sentence;
        const char* quoted;  // "" none
        long rowTap;         // -1 nothing
    } cases[] = {
        {101, {{"post_content", "好帖"}}, "评论了您的帖子 鸡兔同笼", "好帖", BBSMessageCellActionPost},
        {102, {{"post_content", "不显示"}}, "赞了您的帖子 鸡兔同笼", "", BBSMessageCellActionThread},
        {201, {{"comment_content", "同意"}}, "回复了您的评论，来自 鸡兔同笼", "同意", BBSMessageCellActionComment},
        {202, {{"comment_content", "不显示"}}, "赞了您的评论，来自 鸡兔同笼", "", BBSMessageCellActionPost},
        {301, {{"recomment_content", "谢谢"}}, "回复了您的回复，来自 鸡兔同笼", "谢谢", BBSMessageCellActionReply},
        {401, {}, "您的帖子 鸡兔同笼 被管理员加精了", "", BBSMessageCellActionThread},
        {403, {{"reason", "广告"}}, "您的帖子  鸡兔同笼  由于广告被举报删除", "", -1},
        {403, {{"thread_title", nullptr}}, "您的帖子  标题  由于被举报删除", "", -1},
        {404, {}, "您对帖子 鸡兔同笼 的举报无效", "", BBSMessageCellActionThread},
        {408, {{"thread_title", nullptr}}, "您的帖子 标题 被管理员取消置顶了", "", BBSMessageCellActionThread},
        {501, {{"banned_days", 3}}, "您已被禁言，3 天内不能发帖、评论及回复", "", -1},
        {502, {}, "您已被解除禁言", "", -1},
        {503, {}, "您已成为 小组 小组的管理员", "", BBSMessageCellActionGroup},
        {504, {{"forum_group_name", "英语角"}}, "您在 英语角 小组的管理员申请由于被驳回", "", BBSMessageCellActionGroup},
        {999, {{"post_content", "x"}}, "", "", -1},
    };
    for (const auto& c : cases) {
        // Each case starts from its own copy of `thread`, so a key erased for one type is back for
        // the next. For the second 403 row the title is erased and no reason is given, which
        // leaves {"type": 403}: the sentence then reads "标题" in place of the title, and nothing
        // stands between "由于" and "被举报删除".
        Json json = thread;
        json["type"] = c.type;
        for (auto& [k, v] : c.extra.items()) {
            if (v.is_null()) json.erase(k);
            else json[k] = v;
        }
        auto message = messageOf(json);
        ASSERT_TRUE(message) << c.type;
        EXPECT_EQ(BBSMessageCell::messageAttributedTextWithMessage(message)->string(), c.sentence) << c.type;
        // `value_or` folds "no quote" and "empty quote" into one, so this column cannot tell them
        // apart. The 102 and 202 rows do carry content, which proves that a like never quotes it.
        EXPECT_EQ(BBSMessageCell::contentTextWithMessage(message).value_or(""), c.quoted) << c.type;
        EXPECT_EQ(BBSMessageCell::rowActionOfType(c.type).value_or(-1), c.rowTap) << c.type;
        // The system range has both ends included: 301 is still a person's message, 401 and 504
        // are system ones, and the unknown 999 is outside. A new system type past 504 needs this
        // bound moved as well.
        EXPECT_EQ(message->isSystemMessage(), c.type >= 401 && c.type <= 504) << c.type;
    }
    // The thread of 403 is framed on grey, not a link; elsewhere it is an orange link.
    auto deleted = BBSMessageCell::messageAttributedTextWithMessage(messageOf({{"type", 403}, {"thread_title", "T"}}));
    // "T" is the only Latin letter in the sentence, so its first occurrence is the title, wherever
    // the wording around it places it.
    auto framed = deleted->attributesAtIndex(NSString_rangeOfString(deleted->string(), "T").location).text;
    EXPECT_FALSE(framed.link);
    EXPECT_TRUE(framed.backgroundColor);
    auto featured = BBSMessageCell::messageAttributedTextWithMessage(messageOf({{"type", 401}, {"thread_title", "T"}}));
    EXPECT_EQ(featured->attributesAtIndex(NSString_rangeOfString(featured->string(), "T").location).text.link,
              BBSMessageCell::kThreadLink);
}

TEST_F(MessageTextsTest, HeightsCountTwoSentenceLinesAtMostAndTheQuote) {
    // The ceiling is taken once, over both lines together. With a line height of 14.4, two lines
    // give ceil(28.8) = 29, whereas rounding each line first would give 30 and the exact
    // comparison below would fail.
    const CGFloat twoLines = std::ceil(UIFont::systemFontOfSize(12)->lineHeight() * 2);
    const CGFloat oneLine = std::ceil(UIFont::systemFontOfSize(12)->lineHeight());
    // An unknown type has an empty sentence and no quote, so 53 is what remains of a row without
    // any text. The other heights are built on top of it.
    EXPECT_EQ(BBSMessageCell::cellHeightWithMessage(messageOf({{"type", 999}}), 320), 53);
    EXPECT_EQ(BBSMessageCell::cellHeightWithMessage(messageOf({{"type", 502}}), 320), 53 + oneLine);
    // Three words of 40 letters with two spaces make a title of 122 characters, more than two
    // lines at this width. The row still grows by two lines only, so a long title cannot stretch
    // the list.
    const std::string longTitle(40, 'x');
    auto tall = messageOf({{"type", 102}, {"thread_title", longTitle + " " + longTitle + " " + longTitle}});
    EXPECT_EQ(BBSMessageCell::cellHeightWithMessage(tall, 320), 53 + twoLines);
    auto quoted = messageOf({{"type", 101}, {"thread_title", "短"}, {"post_content", "一句话"}});
    const CGFloat quoteHeight = std::ceil(UIFont::systemFontOfSize(14)->lineHeight());
    // The quote adds its own 14-point line plus 10 of spacing, and only when there is a quote. The
    // tolerance of one point accepts a total that is rounded at another step than the two ceilings
    // used here.
    EXPECT_NEAR(BBSMessageCell::cellHeightWithMessage(quoted, 320), 53 + oneLine + quoteHeight + 10, 1);
}

class ForumMessagesTest : public ForumSandboxTest {
protected:
    // Waits for the list request to end and for at least one message, so it cannot open an inbox
    // that is expected to be empty. The request that marks messages read may still be running on
    // return, which is why tests call idle() before they count requests.
    Ref<BBSMessagesViewController> openInbox() {
        auto page = make<BBSMessagesViewController>();
        return pushLoaded(page, [&] { return !page->currentRequestOperation && !page->messages.empty(); });
    }
    // Looks at the shared client as a whole, not at one page's request, so removals and read marks
    // are waited for too. Tests that go on to look at the list or a notice call runUntilIdle()
    // after it, to let the screen catch up with the reply.
    bool idle() {
        return runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; });
    }
    // The view search promises no order that matches the rows, so the cells are sorted by their
    // top edge, from the top of the list down. Only cells that the table has in its view tree are
    // found.
    std::vector<Ref<BBSMessageCell>> cells(const Ref<BBSMessagesViewController>& page) {
        auto all = findViewsOfClass<BBSMessageCell>(page->tableView);
        std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->frame().origin.y < b->frame().origin.y; });
        return all;
    }
    // Finds the first message of the type that gets a cell. A table keeps cells just for the rows
    // around the visible area, so the row is scrolled in without animation and laid out before the
    // search. The cell is matched by the message object, since several rows may share a type. Null
    // means that no loaded message of the type has a cell, so load further pages first.
    Ref<BBSMessageCell> cellOfType(const Ref<BBSMessagesViewController>& page, int64_t type) {
        for (size_t i = 0; i < page->messages.size(); ++i)
            if (page->messages[i]->type == type) {
                page->tableView->scrollToRowAtIndexPath(NSIndexPath(long(i), 0), UITableViewScrollPositionMiddle, false);
                layout();
                for (auto& cell : cells(page))
                    if (cell->message == page->messages[i]) return cell;
            }
        return nullptr;
    }
};

TEST_F(ForumMessagesTest, PagesByTheLastIdMarksReadAndClearsTheUnreadCountASecondLater) {
    // Starts from a count other than zero, otherwise the clearing below would pass without
    // anything having happened.
    BBSFramework::sharedInstance()->setMessageUnreadCount(5);
    auto page = openInbox();
    ASSERT_EQ(page->messages.size(), size_t(ForumPersonalRoutes::kPageSize));
    EXPECT_EQ(server.requests("/forum/messageList").front().field("eid"), "0");
    ASSERT_TRUE(idle());
    EXPECT_EQ(server.requests("/message/setStatus").size(), 1u);
    EXPECT_EQ(server.requests("/message/setStatus").back().field("is_read"), "1");
    EXPECT_TRUE(page->removeAllItem->enabled);
    // The two steps stand on either side of the one-second delay: at 0.5 the count must still be
    // 5, at 1.1 it must be 0.
    advance(0.5);
    EXPECT_EQ(BBSFramework::sharedInstance()->messageUnreadCount(), 5);
    advance(0.6);
    EXPECT_EQ(BBSFramework::sharedInstance()->messageUnreadCount(), 0);

    // The end of the list asks for the rest after the last id shown; the second page appends
    // and marks nothing again.
    page->tableView->scrollUpToLoadMoreCallback();
    ASSERT_TRUE(idle());
    runUntilIdle();
    EXPECT_EQ(server.requests("/forum/messageList").back().field("eid"),
              std::to_string(ForumPersonalRoutes::kFirstMessageId - 9));
    // The first page brought ten messages, whose ids go down by one, so the last one shown is the
    // first id minus 9. The second page adds seven, fewer than a full page, and loading more is
    // switched off.
    EXPECT_EQ(page->messages.size(), 17u);
    EXPECT_EQ(page->currentPage, 2);
    EXPECT_FALSE(page->isScrollUpToLoadMoreEnabled());
    EXPECT_EQ(server.requests("/message/setStatus").size(), 1u);
}

TEST_F(ForumMessagesTest, RowTapsOpenWhatTheyName) {
    auto page = openInbox();
    page->tableView->scrollUpToLoadMoreCallback();
    ASSERT_TRUE(idle());
    runUntilIdle();
    struct Case {
        int64_t type;
        const char* opened;  // "" nothing
        // Both ids are compared only when the comment page opens; for the other rows the zeros are
        // fillers. For 101 the zero is a real expectation: the floor opens without a particular
        // comment.
        int64_t postsid, commentid;
    } cases[] = {{101, "BBSCommentViewController", 90001, 0},
                 {201, "BBSCommentViewController", 90021, 9002101},
                 {301, "BBSCommentViewController", 90016, 9001602},
                 {102, "BBSArticleDetailsViewController", 0, 0},
                 {403, "", 0, 0},
                 {503, "BBSGroupTabsViewController", 0, 0}};
    for (const auto& c : cases) {
        auto cell = cellOfType(page, c.type);
        ASSERT_TRUE(cell) << c.type;
        // The tap goes to the quote when it is shown and to the detail label otherwise. It keeps
        // off the sentence, whose title link has an action of its own and would hide what the row
        // does. Both branches are cast because the conditional needs one common type.
        tap(cell->contentLabel->isHidden() ? Ref<UIView>(cell->detailTextLabel()) : Ref<UIView>(cell->contentLabel));
        advance(0.5);
        if (!*c.opened) {
            // Nothing was pushed here, so the loop must skip the pop below, which would take the
            // inbox itself off the stack and break the following cases.
            EXPECT_EQ(visibleController(), page) << c.type;
            continue;
        }
        EXPECT_EQ(visibleControllerClassName(), c.opened) << c.type;
        if (auto floor = std::dynamic_pointer_cast<BBSCommentViewController>(visibleController())) {
            EXPECT_EQ(floor->postsid, c.postsid);
            EXPECT_EQ(floor->commentid, c.commentid);
        }
        navigation->popViewControllerAnimated(false);
        layout();
    }
    // The thread's link inside the sentence opens the thread even on a floor's message.
    auto comment = cellOfType(page, 101);
    auto text = comment->messageTextView->attributedText();
    const NSRange title = NSString_rangeOfString(text->string(), "三年级");
    const CGRect box = comment->messageTextView->layoutManager()->boundingRectForCharacterAtIndex(title.location);
    // Converting to a null view gives window coordinates, which tapAt() works with. The middle of
    // the title's first character is used, so the tap hits the link even if the title wraps onto a
    // second line.
    tapAt(comment->messageTextView->convertPoint({CGRectGetMidX(box), CGRectGetMidY(box)}, nullptr));
    advance(0.5);
    EXPECT_EQ(visibleControllerClassName(), "BBSArticleDetailsViewController");
}

TEST_F(ForumMessagesTest, ASwipeRemovesTheMessageByItsIdAndARefusalPutsItBack) {
    auto page = openInbox();
    ASSERT_TRUE(idle());
    const int64_t first = page->messages.front()->ID;
    ASSERT_TRUE(page->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(page->tableView->userTapDeleteConfirmation());
    ASSERT_TRUE(idle());
    runUntilIdle();
    EXPECT_EQ(server.requests("/forum/removeMsg").back().field("msg_ids"), std::to_string(first));
    EXPECT_EQ(page->messages.size(), 9u);
    EXPECT_NE(page->messages.front()->ID, first);

    // The list is reloaded between the swipe and the reply: the reply removes the swiped
    // message wherever it now is, not whatever sits at the swiped row.
    const int64_t second = page->messages[1]->ID;
    // Holds back one reply only, which opens a gap of half a second for changing the list. The
    // removal further down is answered without this delay.
    SandboxFault slow;
    slow.delaySeconds = 0.5;
    slow.times = 1;
    server.setFault("POST", "/forum/removeMsg", slow);
    ASSERT_TRUE(page->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(1, 0)));
    ASSERT_TRUE(page->tableView->userTapDeleteConfirmation());
    // Traced with rows A, B, C: B is swiped at row 1, then the insertion gives 1, A, B, C.
    // Removing by row would now delete A, while removing by id deletes B. The size goes from 9 to
    // 10 and back to 9.
    page->messages.insert(page->messages.begin(), messageOf({{"msg_id", 1}, {"type", 502}}));
    page->tableView->reloadData();
    ASSERT_TRUE(idle());
    runUntilIdle();
    EXPECT_EQ(page->messages.size(), 9u);
    EXPECT_EQ(page->messages[0]->ID, 1);
    for (const auto& m : page->messages) EXPECT_NE(m->ID, second);

    // An id the server no longer has is refused: "删除失败" and the row stays.
    ASSERT_TRUE(page->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(page->tableView->userTapDeleteConfirmation());
    ASSERT_TRUE(idle());
    runUntilIdle();
    EXPECT_TRUE(findViewByText("删除失败"));
    EXPECT_EQ(page->messages.size(), 9u);
    advance(2.5);
}

TEST_F(ForumMessagesTest, ClearingEverythingAsksFirstThenShowsThePlaceholder) {
    auto page = openInbox();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(tapText("清空全部"));
    advance(0.5);
    ASSERT_TRUE(pressAlertButton("确定"));
    ASSERT_TRUE(idle());
    runUntilIdle();
    EXPECT_EQ(server.requests("/forum/removeMsg").back().field("msg_ids"), "");
    EXPECT_TRUE(page->messages.empty());
    EXPECT_FALSE(page->removeAllItem->enabled);
    EXPECT_TRUE(findViewByText("暂无数据"));
    // Asks the sandbox's own store, so the test does not pass when only the screen's list was
    // emptied.
    EXPECT_EQ(api->forumPersonal().messagesLeft(""), 0u);

    // A tap on the placeholder loads again: still nothing, and no second read mark.
    const size_t marks = server.requests("/message/setStatus").size();
    ASSERT_TRUE(tapText("暂无数据"));
    ASSERT_TRUE(idle());
    runUntilIdle();
    EXPECT_TRUE(findViewByText("暂无数据"));
    EXPECT_EQ(server.requests("/message/setStatus").size(), marks);
}

}  // namespace
