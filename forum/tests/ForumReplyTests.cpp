// Replying on the thread page, on the sandbox: the reply box over the keyboard from the bar's
// comment button, a floor with two photos whose uploads answer out of order (their ids in photo
// order), a failed upload and the send that follows (one floor), the length limit, an empty
// reply, a muted group.

#include <gtest/gtest.h>

#include <filesystem>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/tests/ForumSandboxTest.h"
#include "forum/core/BBSThreadAPI.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSViewKit.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/testing/TextTyping.h"
#include "sandbox/api/social/ForumRoutes.h"
#include "sandbox/api/account/WebRoutes.h"

namespace {

// Paints a 40 by 30 opaque bitmap at scale 1 in one flat colour whose red part is `shade`. The
// first test finds each photo among the uploads by its bytes, so pictures used together there need
// different shades.
Ref<UIImage> replyPicture(double shade) {
    UIGraphicsBeginImageContextWithOptions({40, 30}, true, 1);
    UIGraphicsSetFillColor(UIColor::colorWithRed(shade, 0.4, 0.3, 1));
    UIRectFill({0, 0, 40, 30});
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

// Reads the whole file as raw bytes. A file that can't be opened gives an empty string and no
// error.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplySandboxTest : public ForumSandboxTest {
protected:
    // The host reads `user` at each call, so setting it after the base has installed the host is
    // enough: from here a login request is answered at once with a signed-in reader.
    void SetUp() override {
        ForumSandboxTest::SetUp();
        host->user = make<BBSUser>();
    }
    // Returns with the box asked for and laid out. The comment button is tapped after `pushThread`
    // has waited for the page, since a late load would move the rows. Callers still assert
    // `inputTextView`, because a box that didn't open leaves it empty.
    Ref<BBSArticleDetailsViewController> openWithBox(int64_t id) {
        auto page = make<BBSArticleDetailsViewController>();
        page->threadId = id;
        pushThread(page);
        tap(page->toolbar->commentBtn);
        runUntilIdle();
        layout();
        return page;
    }
    // Waits for the progress HUD to leave the page, then for the page's running request to end, so
    // that what a test reads next is the state after the send. The results of the waits are
    // dropped: one that times out shows up as a failure in the expectations that follow.
    void settleSend(const Ref<BBSArticleDetailsViewController>& page) {
        runUntil([&] { return !findViewOfClass<BBS_CustomProgressHUD>(page->view()); });
        runUntil([&] { return !page->currentRequestOperation; });
        runUntilIdle();
    }
};

TEST_F(ReplySandboxTest, AFloorWithTwoPhotosSendsTheirIdsInPhotoOrderWhateverOrderTheUploadsEnd) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    auto page = openWithBox(5003);
    auto box = page->inputTextView;
    ASSERT_TRUE(box);
    // The comment button asks the host for a login even though a user is there, and asks once.
    EXPECT_EQ(host->calls["login"], 1);
    // Over the keyboard, the cover behind it.
    ASSERT_TRUE(UIKeyboard::shared()->isVisible());
    const CGRect keyboard = UIKeyboard::shared()->frame();
    // A null target view gives window coordinates, so this compares the box's bottom edge with the
    // top of the keyboard.
    EXPECT_DOUBLE_EQ(box->convertPointToView({0, box->bounds().size.height}, nullptr).y, keyboard.origin.y);
    EXPECT_FALSE(page->coverView->isHidden());

    TextTyping::type(*box->inputTextView, "书单很好");
    box->addPickedImages({replyPicture(0.2), replyPicture(0.7)});
    ASSERT_EQ(box->chosenImages.size(), 2u);
    // Taken while the box still exists: a finished send drops the box, and the path is needed
    // afterwards to see that the folder went with it.
    const std::string folder = BBSDiskOperateUtil::directoryPath(box->folderName());
    ASSERT_TRUE(std::filesystem::exists(folder));
    // The mask leaves the permission bits alone, and they must equal 0700: full access for the
    // owner, none for group or others.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    // The photo files are read before the send, because their folder is deleted once it succeeds.
    // The order is that of `chosenImages`, the order the posted ids must keep.
    std::vector<std::string> contents;
    for (const auto& path : box->chosenImages) contents.push_back(fileText(path));
    // The first upload to arrive answers last.
    SandboxFault slow;
    // One use of the fault holds back one upload by 0.4 seconds while the other answers at once,
    // which turns the order of the answers round. A delay on both would leave it as it was.
    slow.delaySeconds = 0.4;
    slow.times = 1;
    server.setFault("POST", "/storage/uploadImage", slow);
    tap(box->sendButton);
    EXPECT_FALSE(box->sendButton->isEnabled());
    ASSERT_TRUE(runUntil([&] { return !server.requests("/forum/addPost").empty(); }, 10));
    settleSend(page);

    const auto uploads = api->webRoutes().uploads();
    ASSERT_EQ(uploads.size(), 2u);
    std::string expected;
    // Builds the id list in photo order: each photo is looked up by its bytes in the server's
    // uploads, and its id is 100001 plus its place there. If the second photo arrived first, it
    // has 100001 and the first has 100002, so the expected list is "100002,100001"; a list in
    // arrival order would read "100001,100002" and fail.
    for (const auto& content : contents)
        for (size_t k = 0; k < uploads.size(); ++k)
            if (uploads[k].content == content) expected += (expected.empty() ? "" : ",") + std::to_string(100001 + k);
    const auto posted = server.requests("/forum/addPost");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].field("photo_list"), expected);
    EXPECT_EQ(posted[0].field("content"), "书单很好");
    EXPECT_EQ(posted[0].field("thread_id"), "5003");
    // Sent: the box and its folder gone, the count up, the new floor loaded after the last.
    EXPECT_FALSE(page->inputTextView);
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The model's count, the button's title and the loaded floors are separate pieces of state,
    // and after the send all three must say 5.
    EXPECT_EQ(page->threadModelData->threadPosts, 5);
    EXPECT_EQ(page->toolbar->commentBtn->titleForState(UIControlStateNormal), "5");
    ASSERT_EQ(page->allPostsModelDataArray.size(), 5u);
    EXPECT_EQ(page->allPostsModelDataArray.back()->photos.size(), 2u);
    EXPECT_TRUE(findViewByText("发送成功"));
}

TEST_F(ReplySandboxTest, AFailedUploadStopsTheSendAndTheNextSendPostsOneFloor) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    auto page = openWithBox(5003);
    auto box = page->inputTextView;
    ASSERT_TRUE(box);
    box->addPickedImages({replyPicture(0.1), replyPicture(0.5)});
    SandboxFault broken;
    // With one use, one of the two uploads gets the 500 and the other goes through, so the send
    // fails with half its photos already on the server.
    broken.status = 500;
    broken.times = 1;
    server.setFault("POST", "/storage/uploadImage", broken);
    tap(box->sendButton);
    // No post is sent here, so there is no request to wait for; the button coming back on is the
    // sign that the failed send is over.
    ASSERT_TRUE(runUntil([&] { return box->sendButton->isEnabled(); }, 10));
    settleSend(page);
    EXPECT_TRUE(findViewByText("发送失败"));
    // A failed photo must stop the whole reply: nothing may be posted with a shorter photo list.
    EXPECT_TRUE(server.requests("/forum/addPost").empty());
    EXPECT_EQ(page->inputTextView, box) << "the photos stay in the box";

    advance(3);  // the toast goes
    // The send put the keyboard and the box away; the comment button brings them back.
    EXPECT_GE(box->frame().origin.y, page->view()->bounds().size.height);
    tap(page->toolbar->commentBtn);
    runUntilIdle();
    tap(box->sendButton);
    // The page lets go of the box when a send succeeds, so an empty `inputTextView` marks the end
    // of the second try.
    ASSERT_TRUE(runUntil([&] { return !page->inputTextView; }, 10));
    settleSend(page);
    EXPECT_EQ(api->forum().postsAdded(), 1);
    const auto posted = server.requests("/forum/addPost");
    ASSERT_EQ(posted.size(), 1u);
    const std::string photos = posted[0].field("photo_list");
    // One comma means two ids. None would mean a photo was lost; more would mean the one uploaded
    // in the first try was listed again.
    EXPECT_EQ(std::count(photos.begin(), photos.end(), ','), 1) << photos;
}

TEST_F(ReplySandboxTest, TheLimitEmptyRepliesAndAMutedGroupAnswerWithTheirTexts) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    auto page = openWithBox(5007);  // a group where the user is muted
    auto box = page->inputTextView;
    ASSERT_TRUE(box);
    // 999 units and a paste of five: the first of the paste fits, the paste itself is refused.
    box->inputTextView->setText(std::string(999, 'a'));
    // Called directly, as the text view would before an insertion at the end. 999 plus 5 is 1004,
    // over the limit of 1000, so one unit of room is left: the method puts in "b" itself and
    // returns false to keep the text view from adding the whole paste.
    EXPECT_FALSE(page->textView_shouldChangeTextInRange_replacementText(box->inputTextView, NSMakeRange(999, 0), "bcdef"));
    EXPECT_EQ(box->inputTextView->text(), std::string(999, 'a') + "b");
    EXPECT_TRUE(findViewByText("内容超过1000个字的限制"));
    // A deletion passes even with the box full: 1000 less 5 leaves 995.
    EXPECT_TRUE(page->textView_shouldChangeTextInRange_replacementText(box->inputTextView, NSMakeRange(0, 5), ""));

    advance(3);
    // Spaces and line breaks alone count as empty. This is decided before the send starts, so the
    // button stays on and no request goes out.
    box->inputTextView->setText(" \n ");
    tap(box->sendButton);
    EXPECT_TRUE(findViewByText("评论内容不能为空"));
    EXPECT_TRUE(box->sendButton->isEnabled());
    EXPECT_TRUE(server.requests("/forum/addPost").empty());

    advance(3);
    tap(page->toolbar->commentBtn);
    runUntilIdle();
    box->inputTextView->setText("我也想考四级");
    tap(box->sendButton);
    // The mute is learnt from the server's answer and not checked beforehand, so the post request
    // does go out.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/forum/addPost").empty(); }, 10));
    settleSend(page);
    EXPECT_TRUE(findViewByText("您已被禁言"));
    EXPECT_FALSE(box->sendButton->isEnabled()) << "a muted reader's button stays off";
    EXPECT_EQ(page->inputTextView, box);
    EXPECT_FALSE(findViewOfClass<BBS_CustomProgressHUD>(page->view()));

    // A tap on the cover closes the box under the page; the next comment tap shows it again.
    tap(page->coverView);
    // Closing moves the box below the page and takes the focus, but the box object and its text
    // are kept for the next comment tap.
    runUntilIdle();
    EXPECT_FALSE(box->inputTextView->isFirstResponder());
    EXPECT_GE(box->frame().origin.y, page->view()->bounds().size.height);
    tap(page->toolbar->commentBtn);
    runUntilIdle();
    EXPECT_EQ(page->inputTextView, box);
    EXPECT_TRUE(box->inputTextView->isFirstResponder());
    EXPECT_EQ(box->inputTextView->text(), "我也想考四级");
}

}  // namespace

namespace {

// Takes over the signed-in host and gives the floor tests a suite name of their own.
class FloorActionsTest : public ReplySandboxTest {};

TEST_F(FloorActionsTest, APraiseChangesTheFloorOnlyWhenTheServerTakesIt) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    auto page = make<BBSArticleDetailsViewController>();
    page->threadId = 5003;
    pushThread(page);
    // A table holds cells for the rows on screen, so the floor is scrolled in before its cell is
    // asked for. The first number of the index path is the floor's place in
    // `allPostsModelDataArray`; the second is the section.
    page->tableView->scrollToRowAtIndexPath({1, 1}, UITableViewScrollPositionMiddle, false);
    layout();
    auto cell = std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(page->tableView->cellForRowAtIndexPath({1, 1}));
    ASSERT_TRUE(cell);
    // A reference to the page's own model object, so the later reads see what a praise changed.
    auto floor = page->allPostsModelDataArray[1];
    ASSERT_EQ(floor->threadZans, 12);
    struct Case {
        const char* name;
        int status;  // a fault's HTTP status, 0 none
        long zans;
        bool praised;
    };
    // The cases run in this order on one floor, each starting where the last ended: 12 goes to 13,
    // back to 12, then stays at 12 when the request fails.
    const Case cases[] = {
        {"taken", 0, 13, true},
        {"withdrawn", 0, 12, false},
        {"transport failure", 500, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearFaults();
        if (c.status) {
            SandboxFault fault;
            fault.status = c.status;
            server.setFault("POST", "/forum/praiseThread", fault);
        }
        // Forgets the earlier passes, so that the single request expected below is this pass's
        // own.
        server.clearRequests();
        tap(cell->praiseButton);
        // The button is also enabled before the tap takes effect, so the wait needs the request as
        // well.
        ASSERT_TRUE(runUntil([&] { return cell->praiseButton->isEnabled() && !server.requests("/forum/praiseThread").empty(); }));
        runUntilIdle();
        EXPECT_EQ(floor->threadZans, c.zans);
        EXPECT_EQ(floor->isZan, c.praised);
        EXPECT_EQ(cell->praiseButton->titleForState(UIControlStateNormal), std::to_string(c.zans));
        const auto sent = server.requests("/forum/praiseThread");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("post_type"), "2");
        // "1" gives a praise and "0" takes it back. The failed case also sends "1", since it
        // starts from an unpraised floor, though it ends unpraised: hence the test on `status`.
        EXPECT_EQ(sent[0].field("op"), c.praised || c.status ? "1" : "0");
    }
    // Muted in the group: the text and no change.
    navigation.reset();
    runUntilIdle();
    auto muted = make<BBSArticleDetailsViewController>();
    muted->threadId = 5001;
    pushThread(muted);
    // The 500 set in the last case would otherwise still be in place when the muted answer is
    // routed.
    server.clearFaults();
    server.routeJSON("POST", "/forum/praiseThread", R"({"code":610009,"message":"您已被禁言"})");
    muted->tableView->scrollToRowAtIndexPath({0, 1}, UITableViewScrollPositionMiddle, false);
    layout();
    auto first = std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(muted->tableView->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(first);
    // Calls the page's handler with the floor, button, index path and cell that belong together,
    // without a tap.
    muted->cellPraiseButtonClick_button_indexPath_wonderfulCell(muted->allPostsModelDataArray[0], first->praiseButton, {0, 1},
                                                                first);
    ASSERT_TRUE(runUntil([&] { return findViewByText("您已被禁言") != nullptr; }));
    EXPECT_FALSE(muted->allPostsModelDataArray[0]->isZan);
    EXPECT_EQ(muted->allPostsModelDataArray[0]->threadZans, 0);
}

TEST_F(FloorActionsTest, DeletingOnesOwnFloorUpdatesTheCountAndTheCursorAndAnothersIsRefused) {
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    bool added = false;
    // The thread gets two floors of the reader's own. The second is posted after the first is
    // answered, so their order is fixed. One flag serves both: the first answer sets it, the
    // second clears it.
    BBSThreadAPI::requestaddPostWithThreadId(
        5002, "沙发！", std::nullopt,
        [&](const Json&, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) { added = true; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return added; }));
    BBSThreadAPI::requestaddPostWithThreadId(
        5002, "板凳", std::nullopt,
        [&](const Json&, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) { added = false; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return !added; }));
    auto page = make<BBSArticleDetailsViewController>();
    page->threadId = 5002;
    pushThread(page);
    ASSERT_EQ(page->allPostsModelDataArray.size(), 2u);
    // Kept before the deletion: once the second floor is gone this one is the last, and the cursor
    // must step back to its id.
    const int64_t first = page->allPostsModelDataArray[0]->postId;
    auto cell = std::dynamic_pointer_cast<BBSWonderfulCommentsTableViewCell>(page->tableView->cellForRowAtIndexPath({1, 1}));
    ASSERT_TRUE(cell);
    ASSERT_FALSE(cell->masterButton->isHidden()) << "the reader's own floor";
    tap(cell->masterButton);
    runUntilIdle();
    ASSERT_TRUE(pressAlertButton("确定"));
    ASSERT_TRUE(runUntil([&] { return page->allPostsModelDataArray.size() == 1; }));
    EXPECT_EQ(page->currentCoursor, first) << "the cursor follows the last floor";
    EXPECT_EQ(page->threadModelData->threadPosts, 1);
    EXPECT_EQ(page->toolbar->commentBtn->titleForState(UIControlStateNormal), "1");

    // Another's floor is refused by the server: the list stays.
    navigation.reset();
    runUntilIdle();
    auto other = make<BBSArticleDetailsViewController>();
    other->threadId = 5003;
    pushThread(other);
    bool answered = false;
    // Goes straight to the API with another user's floor. The flag is set just for the refusal
    // code 610010, so any other answer lets the wait run out and fails the test.
    BBSThreadAPI::requestDeletePostWithPostId(
        other->allPostsModelDataArray[0]->postId,
        [&](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
            answered = jsonLong(reply, "code") == 610010;
        },
        nullptr);
    ASSERT_TRUE(runUntil([&] { return answered; }));
}

}  // namespace
