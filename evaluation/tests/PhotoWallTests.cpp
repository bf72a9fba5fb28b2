// The evaluation photo wall against the sandbox's image upload: tiles that upload as they are
// added, ids kept in the order they became known (uploads answering out of order, a drag), the
// add tile's life from one photo to five, a failed upload retried by a tap, a tile deleted while
// its upload runs, and the writing screen's send waiting for running uploads.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "evaluation/EvaluationScreens.h"
#include "evaluation/Photo/VXPhotoWall.h"
#include "evaluation/Write/CommentSuccessShareView.h"
#include "evaluation/Write/NewCommentViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "foundation/common/VXFileManagerTool.h"
#include "foundation/common/VXUploadFile.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/ScreenKeys.h"

namespace {

struct WallReports : VXPhotoWallDelegate {
    std::vector<long> added, deleted;
    std::vector<std::vector<std::string>> known;
    long adds = 0, uploadsEnded = 0;
    void controllAddPhoto_andPhotos(long n, const std::vector<std::string>&) override { added.push_back(n); }
    void deletedThePhoto_andPhoto_imageURLS(long n, const std::vector<std::string>&, const std::vector<std::string>&) override {
        deleted.push_back(n);
    }
    void hadPhoto_andPhotos_imageURLS(const Ref<VXPhotoWall>&, const std::vector<std::string>& ids,
                                      const std::vector<std::string>&) override {
        known.push_back(ids);
    }
    void photoWallAddAction() override { ++adds; }
    void photoWallUploadEnded(const Ref<VXPhotoWall>&) override { ++uploadsEnded; }
};

class PhotoWallTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        UserDefaultTool::shareInstance()->fillInfoToken("tok-p", "im-p", false, Json{{"number", "S1"}});
        registerEvaluationScreens();
    }
    void releaseScreens() override {
        nav.reset();
        wall.reset();
    }
    // A wall on a shown screen, reporting to `reports`.
    void showWall() {
        auto root = make<UIViewController>();
        nav = make<BaseNavigationController>(root);
        showWindow(nav);
        wall = make<VXPhotoWall>(CGRect{0, 100, 375, 0});
        root->view()->addSubview(wall);
        wall->delegate = reports;
    }
    void settle() {
        ASSERT_TRUE(runUntil([this] {
            advance(0.3);
            return HTTPClient::sharedClient()->activeCount() == 0 && (!wall || !wall->hasUploadRunning());
        }));
        runUntilIdle();
    }
    static Ref<UIImage> picture(CGSize size, uint32_t colour) { return UIImage::imageWithSize(size, 1, colour); }
    // The upload the sandbox answers first is the second one sent: the first waits.
    void answerOutOfOrder() {
        SandboxFault slow;
        slow.delaySeconds = 0.6;
        slow.times = 1;
        server.setFault("POST", "/storage/uploadImage", slow);
    }

    Ref<VXPhotoWall> wall;
    std::shared_ptr<WallReports> reports = std::make_shared<WallReports>();
};

TEST_F(PhotoWallTest, idsFollowTheOrderUploadsEndedAndADragKeepsIt) {
    showWall();
    answerOutOfOrder();
    wall->addPhoto(picture({3000, 2000}, 0xFF3366CC), "assets-library://1");
    // The first tile brings a hidden add tile at slot 1; edit mode shows it.
    ASSERT_EQ(wall->arrayPhotos.size(), 2u);
    EXPECT_EQ(wall->arrayPhotos[1]->tag, VXPhoto::kAddTileTag);
    EXPECT_TRUE(wall->arrayPhotos[1]->isHidden());
    wall->setEditModel(true);
    EXPECT_FALSE(wall->arrayPhotos[1]->isHidden());
    advance(0.3);  // the first upload goes out and waits at the server
    wall->addPhoto(picture({800, 600}, 0xFFCC3366), "assets-library://2");
    wall->setEditModel(true);
    EXPECT_EQ(reports->added, (std::vector<long>{1, 2}));
    settle();

    auto uploads = api->webRoutes().uploads();
    ASSERT_EQ(uploads.size(), 2u);  // two files, each its own request
    EXPECT_EQ(uploads[0].fileName, "attachment.jpg");
    EXPECT_EQ(uploads[0].contentType, "image/jpg");
    auto first = wall->arrayPhotos[0], second = wall->arrayPhotos[1];
    ASSERT_FALSE(first->imageId.empty());
    ASSERT_FALSE(second->imageId.empty());
    // The second tile's upload answered first.
    EXPECT_EQ(wall->imageIdArray, (std::vector<std::string>{second->imageId, first->imageId}));
    EXPECT_EQ(reports->known.back(), wall->imageIdArray);
    EXPECT_EQ(wall->imageURLS.size(), 2u);
    // The upload files are gone once their uploads ended.
    EXPECT_TRUE(NSFileManager::defaultManager()
                    ->contentsOfDirectoryAtPath(VXUploadFile::privateDirectory(UploadImageView::kUploadFolder))
                    .value_or(std::vector<std::string>{"unreadable"})
                    .empty());

    // A long-press drag of the first tile onto the second's slot swaps the tiles, not the ids.
    const auto ids = wall->imageIdArray;
    const CGPoint from = first->convertPointToView({26, 26}, nullptr);
    const CGPoint to = second->convertPointToView({26, 26}, nullptr);
    longPressDrag(from, to);
    advance(1);
    EXPECT_EQ(wall->arrayPhotos[0], second);
    EXPECT_EQ(wall->arrayPhotos[1], first);
    EXPECT_EQ(wall->imageIdArray, ids);
    EXPECT_EQ(first->frame().origin.x, wall->slot(1).x);
}

TEST_F(PhotoWallTest, fromOnePhotoToFiveAndBack) {
    showWall();
    for (uint32_t i = 0; i < 5; ++i) {
        wall->addPhoto(picture({60, 60}, 0xFF000000 + i), "");
        wall->setEditModel(true);
    }
    EXPECT_EQ(reports->added, (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(wall->arrayPhotos.size(), 5u);  // the add tile went
    EXPECT_EQ(wall->viewWithTag(VXPhoto::kAddTileTag), nullptr);
    wall->addPhoto(picture({60, 60}, 0xFF111111), "");  // no sixth
    EXPECT_EQ(wall->photos().size(), 5u);
    settle();
    EXPECT_EQ(wall->imageIdArray.size(), 5u);

    // One of five deleted by its badge: the add tile comes back at slot 4 and the count is 4.
    auto third = wall->arrayPhotos[2];
    const std::string gone = third->imageId;
    tap(third->viewPhoto->deleteButton);
    advance(1);
    EXPECT_EQ(reports->deleted, (std::vector<long>{4}));
    ASSERT_EQ(wall->arrayPhotos.size(), 5u);
    EXPECT_EQ(wall->arrayPhotos.back()->tag, VXPhoto::kAddTileTag);
    EXPECT_EQ(wall->arrayPhotos.back()->frame().origin.x, wall->slot(4).x);
    EXPECT_EQ(std::count(wall->imageIdArray.begin(), wall->imageIdArray.end(), gone), 0);
    tap(wall->arrayPhotos.back());
    EXPECT_EQ(reports->adds, 1);
    while (!wall->photos().empty()) wall->deletePhotoByIndex(wall->photos().front());
    EXPECT_EQ(reports->deleted.back(), 0);
    EXPECT_TRUE(wall->arrayPhotos.empty());
    EXPECT_TRUE(wall->imageIdArray.empty());
}

TEST_F(PhotoWallTest, aFailedUploadShowsItselfAndATapRetriesItOnce) {
    showWall();
    SandboxFault refused;
    refused.status = 500;
    refused.times = 1;
    server.setFault("POST", "/storage/uploadImage", refused);
    wall->addPhoto(picture({100, 80}, 0xFF00AA00), "");
    settle();
    auto tile = wall->arrayPhotos[0];
    EXPECT_EQ(tile->viewPhoto->state, UploadImageView::kStateFailed);
    EXPECT_FALSE(tile->viewPhoto->failedLabel->isHidden());
    EXPECT_FALSE(tile->viewPhoto->deleteButton->isHidden());
    EXPECT_TRUE(wall->imageIdArray.empty());
    EXPECT_TRUE(wall->hasFailedUpload());
    tap(tile->viewPhoto->imageView);
    settle();
    EXPECT_EQ(tile->viewPhoto->state, UploadImageView::kStateUploaded);
    EXPECT_TRUE(tile->viewPhoto->failedLabel->isHidden());
    EXPECT_EQ(wall->imageIdArray.size(), 1u);  // collected once, after the retry
    EXPECT_EQ(server.requests("/storage/uploadImage").size(), 2u);

    // A reply of code 1 without an id or an address is a failure too.
    server.route("POST", "/storage/uploadImage", [](const SandboxRequest&) {
        return SandboxReply::json(R"({"code":1,"message":"","result":{"url":"/x.jpg"}})");
    });
    wall->addPhoto(picture({100, 80}, 0xFF0000AA), "");
    settle();
    EXPECT_EQ(wall->arrayPhotos[1]->viewPhoto->state, UploadImageView::kStateFailed);
    EXPECT_EQ(wall->imageIdArray.size(), 1u);
}

TEST_F(PhotoWallTest, aTileDeletedWhileUploadingIsNotCollectedWhenItsReplyComes) {
    showWall();
    SandboxFault slow;
    slow.delaySeconds = 0.5;
    server.setFault("POST", "/storage/uploadImage", slow);
    wall->addPhoto(picture({100, 80}, 0xFFAA0000), "");
    advance(0.3);
    ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 1; }));
    wall->deletePhotoByIndex(wall->arrayPhotos[0]);
    EXPECT_EQ(reports->deleted, (std::vector<long>{0}));
    settle();
    EXPECT_EQ(api->webRoutes().uploads().size(), 1u);
    EXPECT_TRUE(wall->imageIdArray.empty());
    EXPECT_TRUE(reports->known.empty());
    EXPECT_EQ(reports->uploadsEnded, 0);
}

class WritingPhotosTest : public PhotoWallTest {
protected:
    Ref<NewCommentViewController> openForm(bool shareCard = false) {
        auto root = make<UIViewController>();
        nav = make<BaseNavigationController>(root);
        showWindow(nav);
        ScreenArgs::NewCommentProperties p;
        p.purchase_id = "20261217100003";
        p.isShowSuccessShareView = shareCard;
        auto s = std::dynamic_pointer_cast<NewCommentViewController>(kNewCommentViewController.make(p));
        if (!s) return nullptr;
        nav->pushViewController(s, false);
        runUntilIdle();
        EXPECT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
        wall = s->photoWall;
        return s;
    }
    // The photo button, the sheet's "相册" and a picked file, as a person does it.
    void pickThroughTheSheet(const Ref<NewCommentViewController>& s, const std::string& file) {
        tap(s->photoBtn);
        auto sheets = shownActionSheets();
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(sheets[0]->title, "您还可以上传" + std::to_string(s->photoCount) + "张图片");
        pressActionSheetButton(sheets[0]->firstOtherButtonIndex());
        advance(1);
        auto picker = UIImagePickerController::presentedPicker();
        ASSERT_TRUE(picker);
        ASSERT_TRUE(picker->pickFile(file));
        advance(1);
    }
    std::string photoFile(const std::string& name, uint32_t colour) {
        std::string path = home() + "/" + name;
        EXPECT_TRUE(NSDataWriteToFile(UIImageJPEGRepresentation(picture({400, 300}, colour), 0.9), path, true));
        return path;
    }
    void fill(const Ref<NewCommentViewController>& s) {
        auto input = s->textView->textView();
        input->becomeFirstResponder();
        input->insertText("老师讲课非常清晰，例题选得好，孩子进步很大。");
        s->allStarBar->setStarNumber(5);
    }
};

TEST_F(WritingPhotosTest, aSendTappedDuringUploadsPostsOnceWithEveryId) {
    auto s = openForm();
    ASSERT_TRUE(s);
    SandboxFault slow;
    slow.delaySeconds = 0.8;
    server.setFault("POST", "/storage/uploadImage", slow);
    pickThroughTheSheet(s, photoFile("a.jpg", 0xFF336699));
    pickThroughTheSheet(s, photoFile("b.jpg", 0xFF993366));
    EXPECT_EQ(s->photoCount, 3);
    EXPECT_EQ(s->photoWall->photos().size(), 2u);
    EXPECT_GT(s->imageCommentView->frame().size.height, 70);
    fill(s);
    tap(s->doneBtn);
    tap(s->doneBtn);  // a second tap while waiting sends nothing more
    EXPECT_TRUE(server.requests("/comment/addComment").empty());
    settle();
    ASSERT_TRUE(runUntil([this] { return !server.requests("/comment/addComment").empty(); }));
    settle();
    auto sent = server.requests("/comment/addComment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("photo_list"), s->photoImages[0] + "," + s->photoImages[1]);
    EXPECT_EQ(api->webRoutes().uploads().size(), 2u);
}

TEST_F(WritingPhotosTest, aFailedUploadDuringTheWaitSendsNothingAndKeepsTheForm) {
    auto s = openForm();
    ASSERT_TRUE(s);
    SandboxFault refused;
    refused.status = 500;
    refused.delaySeconds = 0.5;
    server.setFault("POST", "/storage/uploadImage", refused);
    pickThroughTheSheet(s, photoFile("c.jpg", 0xFF669933));
    fill(s);
    tap(s->doneBtn);
    settle();
    advance(3);
    EXPECT_TRUE(server.requests("/comment/addComment").empty());
    EXPECT_EQ(nav->topViewController(), std::static_pointer_cast<UIViewController>(s));
    EXPECT_NE(findViewByText("上传失败"), nullptr);
    // Fixed by a retry, the next send goes out with the photo.
    server.clearFaults();
    tap(s->photoWall->arrayPhotos[0]->viewPhoto->imageView);
    settle();
    tap(s->doneBtn);
    settle();
    auto sent = server.requests("/comment/addComment");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("photo_list"), s->photoImages.at(0));
}

// The card after a send with share data: the learning lines from their HTML with the strong part
// large, five buttons; a successful share closes it, confirms a second later and reports the
// channel. Without the opener's flag no card shows.
TEST_F(WritingPhotosTest, theShareCardSharesPerTargetAndReportsTheChannel) {
    for (bool flag : {false, true}) {
        auto s = openForm(flag);
        ASSERT_TRUE(s);
        fill(s);
        tap(s->doneBtn);
        settle();
        advance(1);
        auto card = findViewOfClass<CommentSuccessShareView>();
        EXPECT_EQ(card != nullptr, flag);
        if (!card) continue;
        auto line = findViewByText("超过了86%的同学");
        ASSERT_TRUE(line);
        auto text = std::dynamic_pointer_cast<UILabel>(line)->attributedText();
        ASSERT_TRUE(text);
        const auto strong = text->attributesAtIndex(3).text.font, plain = text->attributesAtIndex(0).text.font;
        ASSERT_TRUE(strong && plain);
        EXPECT_GT(strong->pointSize(), plain->pointSize());
        for (long i = 0; i < 5; ++i) EXPECT_TRUE(card->viewWithTag(CommentSuccessShareView::kFirstShareTag + i)) << i;
        EXPECT_EQ(card->shareInfoWithType(0, "title").value_or(""), "好老师，就在Quorvel");
        EXPECT_FALSE(card->shareInfoWithType(3, "title"));  // QQ shares the defaults

        tap(card->viewWithTag(CommentSuccessShareView::kFirstShareTag + 1));  // WeChat friends: a failure keeps the card
        ShareSDK::shared()->deliverOutcome(ShareResponseStateFail, "failed");
        advance(0.5);
        EXPECT_NE(findViewByText("分享失败"), nullptr);
        ASSERT_TRUE(tapText("知道了"));
        advance(0.5);
        tap(card->viewWithTag(CommentSuccessShareView::kFirstShareTag));
        ASSERT_EQ(ShareSDK::shared()->shares().size(), 2u);
        ASSERT_EQ(ShareSDK::shared()->waitingRequests(), 1u);
        ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
        advance(0.5);
        EXPECT_EQ(findViewOfClass<CommentSuccessShareView>(), nullptr);
        EXPECT_EQ(findViewByText("分享成功"), nullptr);
        advance(1);
        EXPECT_NE(findViewByText("分享成功"), nullptr);
        ASSERT_TRUE(runUntil([this] { return !server.requests("/stat/share").empty(); }));
        auto report = server.requests("/stat/share").back();
        EXPECT_EQ(report.field("share_channel"), "weixiTimeline");
        EXPECT_EQ(report.field("url"), "http://m.quorvel.com/download");
        auto shares = ShareSDK::shared()->shares();
        ASSERT_FALSE(shares.empty());
        EXPECT_EQ(shares.back().platform, SharePlatformTypeWechatMoments);
        ASSERT_TRUE(tapText("知道了"));
        settle();
    }
}

}  // namespace
