/*
 * Exercises the chat input bar and what stands behind it: emoji lookup, the send key, stored
 * drafts, the emoji panel and the names of picture files. Tests that need focus or layout put a
 * bar in the window and act on it as a user would, reading outgoing messages from the fixture's
 * sent list. Draft tests make a new bar for each step, so text can pass from one to the next only
 * through the store. Drafts belong to the logged-in owner, so the tests that switch accounts must
 * switch back before reading them again.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <future>

#include "chat/draft/VXChatDraft.h"
#include "chat/files/VXChatFileCacheManager.h"
#include "chat/input/VXChatInputBarViewController.h"
#include "chat/input/emoji/VXChatInputEmojiViewController.h"
#include "chat/input/emoji/VXFacialView.h"
#include "chat/send/VXSendMessageHelper.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/testing/TextTyping.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "chat/tests/ChatSenderTestSupport.h"

namespace {

// The bar writes to 王老师 (880001, role 0).
class ChatInputTest : public ChatSenderTest {
protected:
    // Each call gives a new bar with its own partner object; only the id and role tie it to an
    // earlier one.
    static Ref<VXChatInputBarViewController> bar(long toId = 880001, long toRole = 0) {
        return make<VXChatInputBarViewController>(make<VXChatInfo>(make<User>(toId, toRole)));
    }
};

TEST_F(ChatInputTest, EmojiNamesFindTheLastListedCodeTheyContain) {
    struct Case {
        const char* name;
        // Absent means the name contains no listed code, which must hold for the picture and the
        // address alike.
        std::optional<std::string> picture, url;
    };
    const Case cases[] = {
        {"赞", "emoji_06.gif", "https://img.quorvel.com/emoji/emoji_06.png"},
        {"微笑大哭", "emoji_05.gif", "https://img.quorvel.com/emoji/emoji_05.png"},  // both codes occur: the later entry
        {"大哭微笑", "emoji_05.gif", "https://img.quorvel.com/emoji/emoji_05.png"},  // list order, not text order
        {"你好", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    // The lookup searches for codes inside the name, so a longer name can match several and the
    // list's order settles it.
    for (const auto& c : cases) {
        EXPECT_EQ(VXFacialView::imageNamedWithEmoji(c.name), c.picture) << c.name;
        EXPECT_EQ(VXFacialView::imageUrlWithEmoji(c.name), c.url) << c.name;
    }
}

// Text becomes an emoji message only if it has both marks, more than five characters and a name
// with a picture. 微笑 between the marks makes six characters and passes; 赞 makes five and goes out
// as text.
TEST_F(ChatInputTest, TheSendKeySendsTheEmojiFormAsAnEmojiOnlyWhenItsNameHasAPicture) {
    showWindow(bar());
    auto input = std::dynamic_pointer_cast<VXChatInputBarViewController>(keyWindow()->rootViewController());
    ASSERT_TRUE(input);
    input->inputTextView->becomeFirstResponder();
    struct Case {
        const char* typed;
        long msgType;
        const char* name;  // the emoji's name, or the text sent
    };
    const Case cases[] = {
        {"(*微笑*)", IMMessageTypeEmoji, "微笑"},
        {"  (*赞*)  ", IMMessageTypeText, "(*赞*)"},  // five characters: text, though 赞 is an emoji
        {"(*x赞*)", IMMessageTypeEmoji, "x赞"},       // two between the marks, one a display code
        {"(*你好*)", IMMessageTypeText, "(*你好*)"},  // no picture for the name
        {"(*微笑", IMMessageTypeText, "(*微笑"},
    };
    for (const auto& c : cases) {
        input->inputTextView->setText(c.typed);
        // A typed newline is the send key: it sends the field's content and does not stay in the
        // text.
        TextTyping::type(*input->inputTextView, "\n");
        ASSERT_FALSE(sent->messages.empty()) << c.typed;
        auto m = sent->messages.back();
        // Emptied for each case, so a case that sends nothing fails the check above instead of
        // reading the previous message.
        sent->messages.clear();
        EXPECT_EQ(m->msg_t, c.msgType) << c.typed;
        EXPECT_EQ(m->receiver, 880001);
        // The body's class decides what name is compared with: the emoji's name, or the whole text
        // as sent. For the spaced case that text has lost its outer spaces.
        if (auto emoji = std::dynamic_pointer_cast<IMEmojiMessageBody>(m->messageBody)) {
            EXPECT_EQ(emoji->name, c.name);
            // The fallback keeps a missing address from matching an empty content.
            EXPECT_EQ(emoji->content, VXFacialView::imageUrlWithEmoji(c.name).value_or("-"));
        } else if (auto text = std::dynamic_pointer_cast<IMTxtMessageBody>(m->messageBody)) {
            EXPECT_EQ(text->content, c.name);
        }
        // The field is cleared after sending, for emoji and text alike.
        EXPECT_EQ(input->inputTextView->text(), "");
    }
}

TEST_F(ChatInputTest, DraftsAreKeptPerPartnerRoleAndOwnerWithoutTheirOuterSpaces) {
    // The bar is dropped when this returns, so nothing but the stored draft remains.
    auto save = [](long toId, long toRole, const std::string& text) {
        auto b = bar(toId, toRole);
        b->inputTextView->setText(text);
        b->saveToDraftWithContent(b->inputTextView->text());
    };
    // A new bar fills its field from the draft, or leaves it empty when there is none.
    auto shown = [](long toId, long toRole) { return bar(toId, toRole)->inputTextView->text(); };

    save(880001, 0, "  周三下午可以吗\t");
    save(880001, 6, "机构的草稿");  // the same number as an institution
    EXPECT_EQ(shown(880001, 0), "周三下午可以吗");
    EXPECT_EQ(shown(880001, 6), "机构的草稿");
    save(880001, 0, "改成周四");  // saved again: one draft, the latest text
    EXPECT_EQ(shown(880001, 0), "改成周四");

    // The owner is part of the key: account 1002 finds no draft for the same partner, and 1001
    // finds its own again after logging back in.
    logInAs(1002, 2);  // another student on this phone
    EXPECT_EQ(shown(880001, 0), "");
    logInAs(1001, 2);
    EXPECT_EQ(shown(880001, 0), "改成周四");

    save(880001, 0, "   ");  // spaces only: the draft goes
    EXPECT_EQ(shown(880001, 0), "");
    EXPECT_FALSE(VXChatDraft::conversationDraftForUserId(880001, 0));
    // Removing the draft for role 0 leaves the one for role 6, though both have the same partner
    // number.
    EXPECT_TRUE(VXChatDraft::conversationDraftForUserId(880001, 6));
}

// Saves queue behind whatever the store is doing: a first save, its update and a deletion asked
// before any has run keep to one row and end in the order asked.
TEST_F(ChatInputTest, DraftSavesQueuedBeforeTheFirstLandsKeepToOneRowInTheirOrder) {
    // The owner is copied from the login because the lookups below search by the current owner.
    // The partner's role stays at its default, which the lookups give as 0.
    auto fresh = [](int64_t partner) {
        auto draft = make<VXChatDraft>();
        draft->userId = partner;
        draft->ownerUserId = IMEnvironment::shareInstance()->owner()->userId;
        draft->ownerUserRole = IMEnvironment::shareInstance()->owner()->userRole;
        return draft;
    };
    auto kept = fresh(880001), dropped = fresh(880002);
    // Waits for an empty job, so work queued earlier is finished before the blocking job goes in.
    ObjectStore::shared()->performAndWait([](SQLite::Database*) {});
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Holds the store until release is set, so the saves below can only queue. The future is
    // shared and captured by value because the job must be copyable. A waiting store call placed
    // before set_value would never return.
    ObjectStore::shared()->perform([released](SQLite::Database*) { released.wait(); });
    kept->updateContent("第一稿");
    // Asked while the first save has not run, so the draft has no row yet; it must still end as an
    // update of that row and not as a second insert.
    kept->updateContent("第二稿");
    dropped->updateContent("要删的");
    // Queued after its own save, so the row is first written and then removed; in the other order
    // it would remain.
    dropped->deleteDraft();
    release.set_value();
    // Nothing here waits for the queue, so the lookup itself has to come after the saves queued
    // before it.
    auto found = VXChatDraft::conversationDraftForUserId(880001, 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->content, "第二稿");
    EXPECT_FALSE(VXChatDraft::conversationDraftForUserId(880002, 0));
    long rows = 0;
    ObjectStore::shared()->performAndWait(
        [&](SQLite::Database* db) { rows = db->execAndGet("SELECT COUNT(*) FROM VXChatDraft").getInt(); });
    // One row shows both results: the two saves of kept share a row, and dropped left none.
    EXPECT_EQ(rows, 1);
}

TEST_F(ChatInputTest, EndingTheEditAndLeavingForTheBackgroundSaveTheDraft) {
    showWindow(bar());
    auto input = std::dynamic_pointer_cast<VXChatInputBarViewController>(keyWindow()->rootViewController());
    ASSERT_TRUE(input);
    input->inputTextView->becomeFirstResponder();
    TextTyping::type(*input->inputTextView, "明天见");
    // The field still has the focus, so this save comes from the notification and not from the end
    // of editing.
    NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidEnterBackgroundNotification, nullptr);
    auto draft = VXChatDraft::conversationDraftForUserId(880001, 0);
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->content, "明天见");
    TextTyping::type(*input->inputTextView, "，好的");
    input->endEditing(true);
    // The field kept its text after the background save, so the new characters are added to it and
    // the whole is saved again.
    EXPECT_EQ(VXChatDraft::conversationDraftForUserId(880001, 0)->content, "明天见，好的");
    // Voice mode empties the field; the edit then ends with nothing, and the draft goes.
    input->inputTextView->becomeFirstResponder();
    input->buttonAction(input->styleChangeButton);
    EXPECT_FALSE(VXChatDraft::conversationDraftForUserId(880001, 0));
}

TEST_F(ChatInputTest, TheEmojiPanelPagesItsEntriesByEightAndSendsATappedOne) {
    showWindow(bar());
    auto input = std::dynamic_pointer_cast<VXChatInputBarViewController>(keyWindow()->rootViewController());
    ASSERT_TRUE(input);
    tap(input->faceButton);
    runUntilIdle();
    auto panel = input->emojiViewController();
    // The open panel becomes the bar's active bottom view; the bar grows by the panel's height and
    // the panel starts just below the default height.
    EXPECT_EQ(input->activityButtomView, panel->view());
    EXPECT_EQ(input->view()->frame().size.height,
              VXChatInputBarViewController::defaultHeight() + VXChatInputEmojiViewController::kHeight);
    EXPECT_EQ(panel->view()->frame().origin.y, VXChatInputBarViewController::defaultHeight());

    auto facial = panel->faceView()->facialView;
    const CGFloat w = facial->bounds().size.width, h = facial->bounds().size.height;
    ASSERT_EQ(facial->faces.size(), 18u);
    EXPECT_EQ(facial->contentSize().width, 3 * w);  // 18 entries: three pages, the last with two
    EXPECT_EQ(panel->faceView()->pageCon.lock()->numberOfPages(), 2);
    // Entry 9 is the second page's top row, second column.
    Ref<UIView> ninth;
    // Cells are found by tag, which is the entry's index from 0, and not by their place among the
    // subviews.
    for (const auto& cell : facial->subviews())
        if (cell->tag == 9) ninth = cell;
    ASSERT_TRUE(ninth);
    // A page has four columns and two rows. Entry 9 is the second of page two (9 - 8 = 1), so it
    // lies one page width plus one column in, at the top, a quarter wide and half high.
    EXPECT_EQ(ninth->frame(), (CGRect{w / 4 + w, 0, w / 4, h / 2}));

    Ref<UIView> thumbsUp;
    for (const auto& cell : facial->subviews())
        if (cell->tag == 5) thumbsUp = cell;
    ASSERT_TRUE(thumbsUp);
    // A tap on the panel sends at once: the message goes out without the emoji passing through the
    // text field.
    tap(thumbsUp);
    ASSERT_EQ(sent->messages.size(), 1u);
    auto emoji = std::dynamic_pointer_cast<IMEmojiMessageBody>(sent->messages[0]->messageBody);
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->name, "赞");
    EXPECT_EQ(emoji->content, "https://img.quorvel.com/emoji/emoji_06.png");
    EXPECT_EQ(input->activityButtomView, panel->view());  // the panel stays open
    EXPECT_EQ(input->inputTextView->text(), "");

    // Ending the edit also closes the panel: it is detached and the bar returns to its default
    // height.
    input->endEditing(true);
    runUntilIdle();
    EXPECT_FALSE(input->activityButtomView);
    EXPECT_FALSE(panel->view()->superview());
    EXPECT_EQ(input->view()->frame().size.height, VXChatInputBarViewController::defaultHeight());
}

TEST_F(ChatInputTest, TwoPicturesOfOneSecondKeepTheirOwnFiles) {
    const std::string first = VXChatFileCacheManager::generateJpgImageName();
    EXPECT_EQ(first, "image_" + std::to_string(static_cast<long>(kStartTime - 978307200)) + ".jpg");
    // No file has been written under the first name, so the difference cannot come from looking at
    // the disk alone.
    const std::string second = VXChatFileCacheManager::generateJpgImageName();  // the same second
    EXPECT_NE(second, first);
    // A file already there under the next name (left by an earlier run) is not taken over either.
    advance(1);
    const std::string stem = "image_" + std::to_string(static_cast<long>(kStartTime + 1 - 978307200));
    // Takes the next second's plain name on the disk; the generator has not given it out in this
    // run, so only a check for the file can lead to the _1 suffix.
    ASSERT_TRUE(NSStringWriteToFile("old", VXChatFileCacheManager::chatImagesPath() + "/" + stem + ".jpg", true));
    EXPECT_EQ(VXChatFileCacheManager::generateJpgImageName(), stem + "_1.jpg");
}

}  // namespace
