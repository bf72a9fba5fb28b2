// The thread composer and its photo grid: the input checks, uploads answered out of order filling
// their slots, a failed upload sent again, the delete shift, each reply code, one thread after a
// failed-then-repeated send, the photo files' lifetime; and a whole post to the sandbox.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "forum/core/BBSDiskOperateUtil.h"
#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/post/BBSPostTopicViewController.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/ui/BBSViewKit.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/social/ForumRoutes.h"
#include "sandbox/api/SandboxAPI.h"
#include "forum/tests/ForumSandboxTest.h"
#include "network/core/SignatureTool.h"

namespace {

// Gives small drawn pictures to the thread composer and catches the requests it sends in a queue,
// so that a test decides when and how each one is answered. A send has two steps: an upload for
// each photo without an id, then one thread request once the slots are filled. The slots are keyed
// by place in the grid, which keeps the photo list in order whatever the replies do. The last
// fixture puts no catcher in between and posts over HTTP to the sandbox, from the group page to
// its reloaded list.
Ref<UIImage> picture(double shade) {
    UIGraphicsBeginImageContextWithOptions({40, 30}, true, 1);
    UIGraphicsSetFillColor(UIColor::colorWithRed(shade, 0.5, 0.2, 1));
    UIRectFill({0, 0, 40, 30});
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

// One request the composer sent, held until the test answers it.
struct Pending {
    Ref<VXCNRequestParams> request;
    BBSNetwork::Success success;
    BBSNetwork::Failure failure;
    // Only photo uploads carry files, so this tells the two steps of a send apart.
    bool upload() const { return !request->fileParams().empty(); }
    // The failure callback goes along with the reply, so a success handler that reads a bad code
    // can still take the failure path.
    void answer(const Json& reply) { success(reply, Json::object(), request, failure); }
    // Error -1009 of this domain means no internet connection: a failure without any reply, unlike
    // a refusal, which arrives through answer().
    void fail() { failure(NSError::errorWithDomain("NSURLErrorDomain", -1009, "offline"), request); }
};

class ComposerTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        host->base = "http://forum.test";
        host->user = make<BBSUser>();
        host->user->cityID = "110100";
        // The framework object is shared by the whole process, so TearDown has to take this host
        // out again before the next test.
        BBSFramework::sharedInstance()->setUniqueDelegate(host);
        composer = make<BBSPostTopicViewController>();
        composer->groupID = "11";
        // Replaces the network: requests are queued and nothing leaves the process. It is set
        // before the composer is pushed, so no send can get past it. The returned operation is
        // empty.
        composer->sender = [this](const Ref<VXCNRequestParams>& r, BBSNetwork::Success s, BBSNetwork::Failure f) {
            sent.push_back({r, std::move(s), std::move(f)});
            return Ref<VXCNNetRequestOperation>();
        };
        // A plain screen below the composer gives it something to return to, and the tests
        // recognise a closed composer by it.
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
        navigation->pushViewController(composer, false);
        runUntilIdle();
    }
    void TearDown() override {
        // The queued callbacks can hold the composer, so they go first. The idle run lets
        // remaining work finish while the host is still the delegate.
        sent.clear();
        navigation.reset();
        composer.reset();
        root.reset();
        runUntilIdle();
        BBSFramework::sharedInstance()->setUniqueDelegate(nullptr);
        UIKitTest::TearDown();
    }
    void write(const std::string& title, const std::string& body) {
        composer->nameField->setText(title);
        composer->postTopicTextView->setText(body);
        // Setting text from code raises no editing event, so the handler that cuts the title and
        // updates the send item is called by hand.
        composer->textFiledEditChanged({});
    }
    // Returns the uploads in the order they were sent. The result is a snapshot, so call it again
    // after a new send.
    std::vector<Pending*> uploads() {
        std::vector<Pending*> out;
        for (auto& p : sent)
            if (p.upload() && !p.request->fileParams().empty()) out.push_back(&p);
        return out;
    }
    std::vector<Pending*> threads() {
        std::vector<Pending*> out;
        for (auto& p : sent)
            if (!p.upload()) out.push_back(&p);
        return out;
    }
    static Json uploaded(const std::string& id) { return Json{{"code", 1}, {"result", {{"id", id}, {"url", "u"}}}}; }
    bool toastShows(const std::string& text) { return findViewByText(text) != nullptr; }

    std::shared_ptr<ForumTestHost> host = std::make_shared<ForumTestHost>();
    Ref<BBSPostTopicViewController> composer;
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    // A deque on purpose: adding at the end leaves references to its elements valid. Tests keep
    // Pending pointers across later sends, and answering one may itself add a request; a vector
    // could move them.
    std::deque<Pending> sent;
};

TEST_F(ComposerTest, InputChecksStopTheSendWithTheirToast) {
    struct Case {
        std::string title, body, toast;
    } cases[] = {
        {"   ", "正文", "标题不能为空"},
        {"四个字的", " \n ", "内容不能为空"},
        {"三个字", "正文", "标题字数少于4个字"},
    };
    for (const auto& c : cases) {
        write(c.title, c.body);
        EXPECT_TRUE(composer->sendItem->enabled) << c.title;  // both fields hold text
        composer->sendTopic();
        EXPECT_TRUE(toastShows(c.toast)) << c.toast;
        EXPECT_TRUE(composer->sendItem->enabled);
        EXPECT_TRUE(sent.empty());
        // Waits until the toast has gone, so the next case cannot match an old one.
        advance(2.5);
    }
    // The untrimmed length counts: two spaces and two letters pass, sent with their spaces.
    write("  ab", "正文");
    composer->sendTopic();
    ASSERT_EQ(threads().size(), 1u);
    EXPECT_EQ(threads()[0]->request->urlPostParams()["name"], "  ab");
    EXPECT_FALSE(threads()[0]->request->urlPostParams().contains("photo_list"));  // no photos, no field
    EXPECT_EQ(threads()[0]->request->urlPostParams()["city_id"], "110100");
    // The group id is the string "11" in the composer but goes out as a number.
    EXPECT_EQ(threads()[0]->request->urlPostParams()["forum_group_id"], 11);
}

TEST_F(ComposerTest, LongTextsAreCutInUTF16UnitsWithTheirToast) {
    // Thirty letters are cut to 24, one unit for each letter.
    composer->nameField->setText(std::string(30, 'a'));
    composer->textFiledEditChanged({});
    EXPECT_EQ(composer->nameField->text(), std::string(24, 'a'));
    EXPECT_TRUE(toastShows("标题超过24个字的限制"));
    // An emoji counts 2: 23 letters and one emoji are 25 units, cut back to the letters.
    composer->nameField->setText(std::string(23, 'b') + "\xF0\x9F\x98\x80");
    // The cut at 24 would fall inside the emoji's two units. The whole emoji is dropped instead,
    // leaving 23 and no half character.
    composer->textFiledEditChanged({});
    EXPECT_EQ(composer->nameField->text(), std::string(23, 'b'));
}

TEST_F(ComposerTest, UploadsAnsweredOutOfOrderFillTheirSlotsAndThePhotoListKeepsGridOrder) {
    composer->addPickedImages({picture(0.1), picture(0.5), picture(0.9)});
    ASSERT_EQ(composer->chosenImages.size(), 3u);
    ASSERT_TRUE(composer->selectPhotoView);
    EXPECT_EQ(composer->selectPhotoView->imageCount, 3);
    write("三年级口算练习", "每天二十道题");
    composer->sendTopic();
    // The three uploads are out together, none waiting for another's reply, which is what makes
    // answers out of order possible.
    auto up = uploads();
    ASSERT_EQ(up.size(), 3u);
    EXPECT_EQ(up[0]->request->fileParams()[0].second->filePath, composer->chosenImages[0]);
    EXPECT_FALSE(CustomProgressHUD::allHUDsForView<BBS_CustomProgressHUD>(composer->view()).empty());

    // The replies come as third, first, second, while the ids must be joined as first, second,
    // third.
    up[2]->answer(uploaded("303"));
    up[0]->answer(uploaded("101"));
    EXPECT_TRUE(threads().empty());  // the last upload starts the thread step
    up[1]->answer(uploaded("202"));
    ASSERT_EQ(threads().size(), 1u);
    EXPECT_EQ(threads()[0]->request->urlPostParams()["photo_list"], "101,202,303");
    // The thread went out: the photo files' folder is gone.
    EXPECT_FALSE(std::filesystem::exists(BBSDiskOperateUtil::directoryPath(composer->folderName())));

    threads()[0]->answer(Json{{"code", 1}, {"result", Json::object()}});
    runUntilIdle();
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_TRUE(toastShows("发布成功"));  // on the navigation controller's view
}

TEST_F(ComposerTest, AFailedUploadIsSentAgainAloneAndTheRepeatedSendPostsOneThread) {
    composer->addPickedImages({picture(0.1), picture(0.5), picture(0.9)});
    write("鸡兔同笼三种解法", "假设法列表法方程法");
    composer->sendTopic();
    auto first = uploads();
    ASSERT_EQ(first.size(), 3u);
    first[0]->answer(uploaded("101"));
    // The first send is over now although the third upload has no answer yet. That request stays
    // out, and its reply can still come.
    first[1]->fail();  // the network: the send ends at once
    EXPECT_TRUE(toastShows("发送失败"));
    EXPECT_TRUE(composer->sendItem->enabled);
    EXPECT_TRUE(CustomProgressHUD::allHUDsForView<BBS_CustomProgressHUD>(composer->view()).empty());

    // Sent again while the third upload of the first send is still out.
    advance(2.5);
    composer->sendTopic();
    // Photo 0 has its id, while slots 1 and 2 are empty, so 3 + 2 = 5 uploads have gone out. The
    // pointers in first still hold.
    auto all = uploads();
    ASSERT_EQ(all.size(), 5u);  // photos 1 and 2 again; photo 0 kept its id
    EXPECT_EQ(all[3]->request->fileParams()[0].second->filePath, composer->chosenImages[1]);
    EXPECT_EQ(all[4]->request->fileParams()[0].second->filePath, composer->chosenImages[2]);
    first[2]->answer(uploaded("303"));  // late reply of the first send: fills its slot only
    EXPECT_TRUE(threads().empty());
    // What counts is that no slot is empty, not that every upload has answered: the second upload
    // of photo 2 is still out when the thread goes.
    all[3]->answer(uploaded("202"));  // the last empty slot: the thread goes out
    ASSERT_EQ(threads().size(), 1u);
    EXPECT_EQ(threads()[0]->request->urlPostParams()["photo_list"], "101,202,303");
    // A second id for photo 2 arrives after the thread was sent and must not start another one.
    all[4]->answer(uploaded("304"));
    EXPECT_EQ(threads().size(), 1u);
}

TEST_F(ComposerTest, ARefusedUploadMarksItsSlotAndOnlyThatPhotoGoesAgain) {
    composer->addPickedImages({picture(0.1), picture(0.5)});
    write("自然拼读入门书单", "从字母音开始");
    composer->sendTopic();
    auto first = uploads();
    // A refusal by the server marks its slot and lets the other uploads finish, whereas a lost
    // connection ends the send at once.
    first[0]->answer(Json{{"code", 0}, {"message", "图片格式不对"}});
    EXPECT_FALSE(toastShows("发送失败"));  // only once all have answered
    first[1]->answer(uploaded("202"));
    EXPECT_TRUE(toastShows("发送失败"));
    EXPECT_TRUE(threads().empty());
    EXPECT_EQ(composer->imageDict[0], BBSPostTopicViewController::kFailedMark);
    advance(2.5);
    composer->sendTopic();
    // Only the marked slot is uploaded again, so the total is 2 + 1, and the photo with id 202 is
    // left alone.
    ASSERT_EQ(uploads().size(), 3u);
    EXPECT_EQ(uploads()[2]->request->fileParams()[0].second->filePath, composer->chosenImages[0]);
}

TEST_F(ComposerTest, DeletingAPhotoMovesTheLaterSlotsDown) {
    composer->addPickedImages({picture(0.1), picture(0.5), picture(0.9)});
    // The ids are put in by hand with slot 1 missing, as if its upload had not answered, so the
    // move has to work across a gap.
    composer->imageDict = {{0, "101"}, {2, "303"}};
    auto third = composer->chosenImages[2];
    auto grid = composer->selectPhotoView;
    // A tile's tag is the first tag plus its index, and the delete button is the tile's last
    // subview.
    auto secondTile = grid->scrollView->viewWithTag(BBSSelectPhotosView::kFirstTileTag + 1);
    auto remove = std::dynamic_pointer_cast<UIButton>(secondTile->subviews().back());
    ASSERT_TRUE(remove);
    // The picture is remembered before the delete, to show that the same one moves from index 2 to
    // 1.
    auto thirdPicture = grid->pictureAtIndex(2);
    grid->deletePhoto(remove);
    EXPECT_EQ(grid->imageCount, 2);
    EXPECT_EQ(grid->pictureAtIndex(1), thirdPicture);
    // The remaining tiles are tagged anew, so the highest tag is no longer in use.
    EXPECT_EQ(grid->scrollView->viewWithTag(BBSSelectPhotosView::kFirstTileTag + 2), nullptr);
    EXPECT_EQ(composer->chosenImages.size(), 2u);
    EXPECT_EQ(composer->chosenImages[1], third);
    // The id of photo 2 moves to key 1. If it stayed at 2, the photo now at 1 would count as not
    // uploaded.
    EXPECT_EQ(composer->imageDict, (std::map<long, std::string>{{0, "101"}, {1, "303"}}));
    EXPECT_FALSE(composer->composeToolbar->numBtn->isHidden());
    EXPECT_EQ(composer->composeToolbar->numBtn->titleForState(UIControlStateNormal).value_or(""), "2");
}

TEST_F(ComposerTest, TheGridPlacesItsAddButtonCountsAndCapsAtNine) {
    composer->addPickedImages({picture(0.1), picture(0.2), picture(0.3)});
    // The content ends after the add button: 300 + 80 + 15 = 395, which is 20 more than the row's
    // 375, and that is how far the grid has scrolled.
    auto grid = composer->selectPhotoView;
    EXPECT_EQ(grid->addImageButton->frame().origin.x, 300);  // 15 + 3 × (80 + 15)
    EXPECT_EQ(grid->selectedImageNumLabel->text(), "已选3张,还可选6张");
    EXPECT_EQ(grid->scrollView->contentOffset().x, 20);  // 395 of content in a row of 375: the end shows
    auto tile = grid->scrollView->viewWithTag(BBSSelectPhotosView::kFirstTileTag);
    auto remove = tile->subviews().back();
    EXPECT_EQ(remove->frame().origin.y, 0);
    EXPECT_EQ(tile->subviews().front()->frame().origin.y, 10);  // the button sticks out by 10
    // Seven more on top of 3 would make 10. The one over the limit is dropped, from the grid and
    // from the stored files alike, and the others are kept.
    composer->addPickedImages({picture(0.4), picture(0.5), picture(0.6), picture(0.7), picture(0.8), picture(0.9), picture(1.0)});
    EXPECT_EQ(grid->imageCount, 9);  // at most nine
    EXPECT_EQ(composer->chosenImages.size(), 9u);
    EXPECT_TRUE(grid->addImageButton->isHidden());
    // At nine the add button was hidden, so deleting one photo has to bring it back.
    grid->deletePhoto(std::dynamic_pointer_cast<UIButton>(
        grid->scrollView->viewWithTag(BBSSelectPhotosView::kFirstTileTag)->subviews().back()));
    EXPECT_FALSE(grid->addImageButton->isHidden());
}

TEST_F(ComposerTest, ReplyCodesOfTheThreadRequest) {
    write("物理电学题总是错", "串并联一混就晕");
    // Keeps what the delegate is told, in order, so the end of the test can show which replies
    // reported anything.
    struct Recorder : BBSPostTopicViewControllerDelegate {
        std::vector<bool> told;
        void postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&, bool ok) override { told.push_back(ok); }
    };
    auto recorder = std::make_shared<Recorder>();
    composer->delegate = recorder;

    // Muted: told NO, the send item stays off.
    composer->sendTopic();
    threads().back()->answer(Json{{"code", 610009}});
    EXPECT_TRUE(toastShows("您已被禁言"));
    EXPECT_FALSE(composer->sendItem->enabled);
    EXPECT_EQ(recorder->told, std::vector<bool>{false});
    advance(2.5);

    // Any other code takes the failure path.
    composer->sendTopic();
    // This failure is not reported to the delegate: the list at the end holds one NO from the
    // muted reply and one YES from the success.
    threads().back()->answer(Json{{"code", 610001}, {"message", "小组不存在"}});
    EXPECT_TRUE(toastShows("发送失败"));
    EXPECT_TRUE(composer->sendItem->enabled);
    advance(2.5);

    // A taken nickname: the alert, then the profile flow, then the same send once more.
    Ref<UIView> overlaidOn;
    // Replaces the profile screen with a function that reports success at once and notes the view
    // it was to cover.
    BBSFramework::completingOverlay() = [&](const Ref<BBSUser>& user, const Ref<UIView>& view,
                                            BBSUserDelegate::UserCallback done) {
        overlaidOn = view;
        done(user, true, std::nullopt);
    };
    for (long code : {800053L, 800055L}) {
        // Two more threads are expected in each round: the one sent here and the repeat after the
        // profile is completed.
        size_t before = threads().size();
        composer->sendTopic();
        threads().back()->answer(Json{{"code", code}});
        auto alert = shownAlertController();
        ASSERT_TRUE(alert) << code;
        EXPECT_EQ(alert->alertTitle.value_or(""), code == 800055 ? "头像未上传，请先上传头像" : "昵称重复，请修改昵称?");
        ASSERT_TRUE(pressAlertButton("确定"));
        runUntilIdle();
        EXPECT_EQ(overlaidOn, composer->view());
        EXPECT_EQ(threads().size(), before + 2) << code;  // sent again after the overlay
    }
    // The hook is shared and its function refers to local variables of this test, so it must not
    // outlive it.
    BBSFramework::completingOverlay() = nullptr;
    threads().back()->answer(Json{{"code", 1}});
    EXPECT_EQ(recorder->told, (std::vector<bool>{false, true}));
}

TEST_F(ComposerTest, BackAsksOnlyWhenTextWasWrittenAndTheFilesGoWithTheScreen) {
    composer->addPickedImages({picture(0.3)});
    // The path is taken now, because the composer that names the folder is gone when it is checked
    // again.
    auto folder = BBSDiskOperateUtil::directoryPath(composer->folderName());
    ASSERT_TRUE(std::filesystem::exists(folder));
    write("标题四个字", "");
    composer->backButton();
    ASSERT_TRUE(shownAlertController());
    EXPECT_EQ(shownAlertController()->alertTitle.value_or(""), "您要放弃当前发布内容吗");
    ASSERT_TRUE(pressAlertButton("确定"));
    advance(1);  // the pop's animation
    EXPECT_EQ(navigation->topViewController(), root);
    // The pop ended the navigation's hold, but the fixture still has its own reference. The folder
    // goes with the composer itself, so that reference has to be given up first.
    composer.reset();
    advance(1);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// The whole road on the sandbox: the group page's post button, the login gate, three photos
// uploaded over HTTP, the thread posted and the group's list reloaded with it at the top.
class ComposerSandboxTest : public ForumSandboxTest {
protected:
    void SetUp() override {
        ForumSandboxTest::SetUp();
        // The user is filled in before any page opens, since posting from the group page passes
        // the login gate.
        host->user = make<BBSUser>();
        host->user->cityID = "110100";
    }
    void settle() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
};

TEST_F(ComposerSandboxTest, AThreadWithThreePhotosReachesItsGroupsList) {
    auto group = make<BBSGroupTabsViewController>(11, 0);
    navigation = make<UINavigationController>(group);
    showWindow(navigation);
    settle();
    auto threads = group->groupTabViewControllerOfPage(0);
    ASSERT_TRUE(threads);
    ASSERT_EQ(threads->topicArray.size(), 3u);

    layout();
    ASSERT_TRUE(tapText("发帖"));
    advance(1);
    auto composer = std::dynamic_pointer_cast<BBSPostTopicViewController>(navigation->topViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->groupID, "11");
    composer->addPickedImages({picture(0.2), picture(0.6), picture(0.8)});
    composer->nameField->setText("分享我的口算练习本");
    composer->postTopicTextView->setText("每天二十道，坚持一个月速度翻倍。");
    composer->textFiledEditChanged({});
    // The first wait can end between two waves, as the thread request starts only after the
    // uploads are answered and the list reloads after that. The second wait covers what began
    // late.
    composer->sendTopic();
    settle();
    settle();

    EXPECT_EQ(api->webRoutes().uploads().size(), 3u);
    auto posted = server.requests("/forum/addThread");
    ASSERT_EQ(posted.size(), 1u);
    // Each photo's id, in grid order; the ids come in the order the uploads arrived.
    auto ids = posted[0].field("photo_list");
    std::vector<std::string> parts;
    // Splits at the commas. Without another comma the end of the text is used, which takes the
    // last part, and the position then lies past the end and stops the loop.
    for (size_t at = 0; at <= ids.size();) {
        size_t comma = std::min(ids.find(',', at), ids.size());
        parts.push_back(ids.substr(at, comma - at));
        at = comma + 1;
    }
    // The uploads may arrive in any order, so the photo in the first slot need not have the lowest
    // id. Sorting compares which ids were sent and not their places.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<std::string>{"100001", "100002", "100003"}));
    EXPECT_EQ(posted[0].field("forum_group_id"), "11");
    advance(1);
    EXPECT_EQ(navigation->topViewController(), group);
    // The list reloads on its own after the post; it grows from 3 threads to 4.
    EXPECT_TRUE(runUntil([&] { return threads->topicArray.size() == 4; }));
    ASSERT_EQ(threads->topicArray.size(), 4u);
    EXPECT_EQ(threads->topicArray[0]->threadName.value_or(""), "分享我的口算练习本");

    // In a group where the user is muted the server refuses.
    auto muted = make<BBSGroupTabsViewController>(14, 0);
    navigation->pushViewController(muted, false);
    settle();
    // Opens the composer by calling the button's handler directly, with no button and no group
    // given.
    muted->clickPublishTopicButton_andGroupId(nullptr, std::nullopt);
    advance(1);
    auto second = std::dynamic_pointer_cast<BBSPostTopicViewController>(navigation->topViewController());
    ASSERT_TRUE(second);
    second->nameField->setText("钢琴考级求经验");
    second->postTopicTextView->setText("四级要准备多久？");
    second->sendTopic();
    settle();
    EXPECT_NE(findViewByText("您已被禁言"), nullptr);
    // The count is still 1 from the first post, so the refused thread was not stored.
    EXPECT_EQ(api->forum().threadsAdded(), 1);
}

}  // namespace
