// Local chat pictures: scaled copies cached by the picture's stable path and the view's size,
// made off the main thread, and the image cell showing a picture of its own folder from it.
#include <gtest/gtest.h>

#include <filesystem>

#include "chat/cells/VXImageChatCell.h"
#include "chat/files/VXChatFileCacheManager.h"
#include "chat/images/LoadLocalImageOperation.h"
#include "chat/images/LocalImageCache.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/foundation/NSData.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Fixture for pictures that live as real files in the chat image folder, so each test can tell a
// request served by the photo from one served by its scaled copy.
class ChatLocalImageTest : public UIKitTest {
protected:
    // A JPEG of that many pixels in the chat image folder; its path.
    static std::string writePicture(const std::string& name, CGSize pixels, uint32_t argb = 0xff3366cc) {
        // The path comes back as an optional. The checks are EXPECT because gtest's fatal ASSERT
        // cannot be used in a function that returns a value.
        auto path = VXChatFileCacheManager::imageCachePathWithName(name);
        EXPECT_TRUE(path);
        // At scale 1 a point is a pixel, so {1000, 500} gives a file of exactly 1000 × 500 pixels.
        EXPECT_TRUE(NSDataWriteToFile(UIImageJPEGRepresentation(UIImage::imageWithSize(pixels, 1, argb), 0.9), *path, true));
        return *path;
    }
    static std::string cachePath(const std::string& picture, CGSize size) {
        // Asks the operation itself for the name, so a test looks for the copy exactly where the
        // operation would put it.
        return *VXChatFileCacheManager::imageCachePathWithName(LoadLocalImageOperation::cacheNameFor(picture, size));
    }
    void TearDown() override {
        // The queue is drained before the main loop: a finishing operation may still post its
        // result there, and the other order would let that result arrive after the test is gone.
        LocalImageCache::sharedInstance()->operationQ()->waitUntilAllOperationsAreFinished();
        runUntilIdle();
        UIKitTest::TearDown();
    }
};

// The table covers the edges of the rule: only a component named exactly "Application" counts
// ("Applications" keeps its Y), doubled slashes collapse, and a path that ends in "Application"
// has nothing after it to drop.
TEST_F(ChatLocalImageTest, StablePathsLeaveOutTheAppContainerOnly) {
    struct Case {
        const char* path;
        const char* stable;
    } cases[] = {
        {"/var/mobile/Containers/Data/Application/X/Library/Caches/Chat/Images/a.jpg",
         "/var/mobile/Containers/Data/Application/Library/Caches/Chat/Images/a.jpg"},
        {"/private/var/mobile/Applications/Y/Library/a.jpg", "/private/var/mobile/Applications/Y/Library/a.jpg"},
        {"//home//me/Application/Z/a.jpg", "/home/me/Application/a.jpg"},
        {"/a/Application", "/a/Application"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadLocalImageOperation::stablePath(c.path), c.stable) << c.path;
    // After an update moved the app, the same photo keeps its cache name.
    EXPECT_EQ(LoadLocalImageOperation::cacheNameFor("/d/Application/OLD/Library/a.jpg", {100, 100}),
              LoadLocalImageOperation::cacheNameFor("/d/Application/NEW/Library/a.jpg", {100, 100}));
    const std::string name = LoadLocalImageOperation::cacheNameFor("/a.jpg", {100, 50});
    // The hashed text is the stable path, then width and height with six decimals, joined by
    // slashes. An MD5 in hex is 32 characters, and ".jpg" makes 36.
    EXPECT_EQ(name, LoadLocalImageOperation::getStringWithStringByMD5("/a.jpg/100.000000/50.000000") + ".jpg");
    EXPECT_EQ(name.size(), 36u);
}

TEST_F(ChatLocalImageTest, EachSizeGetsItsOwnStretchedCopyAtTwiceItsPoints) {
    // The photo is 2:1, so the square request shows the stretching: kept in proportion, its copy
    // would be 200 × 100 and not 200 × 200. The 120 × 60 request has the photo's own shape.
    const std::string picture = writePicture("photo.jpg", {1000, 500});
    auto small = make<UIImageView>(), wide = make<UIImageView>();
    auto cache = LocalImageCache::sharedInstance();
    cache->setLocalImage("file://" + picture, {100, 100}, small);
    cache->setLocalImage("file://" + picture, {120, 60}, wide);
    // The wait is for both views, as nothing here fixes which of the two copies is ready first.
    ASSERT_TRUE(runUntil([&] { return small->image() && wide->image(); }));
    struct Case {
        Ref<UIImageView> view;
        CGSize points;
    } cases[] = {{small, {100, 100}}, {wide, {120, 60}}};
    for (const auto& c : cases) {
        // Size times scale gives pixels, so the check holds whatever scale the shown image
        // carries: 100 points must give 200 pixels.
        EXPECT_EQ(c.view->image()->size().width * c.view->image()->scale(), c.points.width * 2);
        EXPECT_EQ(c.view->image()->size().height * c.view->image()->scale(), c.points.height * 2);
        auto cached = UIImage::imageWithContentsOfFile(cachePath(picture, c.points));
        ASSERT_TRUE(cached) << c.points.width;
        EXPECT_EQ(cached->size().width, c.points.width * 2);  // stretched, not kept in proportion
        EXPECT_EQ(cached->size().height, c.points.height * 2);
    }
    // A later request reads the copy: the photo itself may be gone.
    std::filesystem::remove(picture);
    // A new view, so that an image left from the first request cannot satisfy the wait.
    auto again = make<UIImageView>();
    cache->setLocalImage("file://" + picture, {100, 100}, again);
    ASSERT_TRUE(runUntil([&] { return again->image() != nullptr; }));
    // An unreadable picture shows nothing and leaves no copy behind.
    auto missing = make<UIImageView>();
    // This size was not requested before, so no copy exists and the operation has to turn to the
    // photo, which was removed above. {100, 100} would still succeed from its copy.
    cache->setLocalImage("file://" + picture, {50, 50}, missing);
    // No image is expected, so there is no condition to wait for. Draining the queue and then the
    // main loop proves that nothing arrived late.
    cache->operationQ()->waitUntilAllOperationsAreFinished();
    runUntilIdle();
    EXPECT_FALSE(missing->image());
    EXPECT_FALSE(std::filesystem::exists(cachePath(picture, {50, 50})));
}

// The two requests differ in size as well as colour, so the width of the shown image tells which
// one won: 80 for the second, 60 for the first.
TEST_F(ChatLocalImageTest, AReusedViewShowsOnlyItsLastRequest) {
    const std::string first = writePicture("first.jpg", {40, 40}, 0xffff0000);
    const std::string second = writePicture("second.jpg", {40, 40}, 0xff00ff00);
    auto cache = LocalImageCache::sharedInstance();
    auto view = make<UIImageView>();
    // With the queue held, both requests are waiting when the second replaces the first. Otherwise
    // the first could finish early and leave its copy on disk.
    cache->operationQ()->setSuspended(true);  // neither has begun
    cache->setLocalImage("file://" + first, {30, 30}, view);
    cache->setLocalImage("file://" + second, {40, 40}, view);
    cache->operationQ()->setSuspended(false);
    cache->operationQ()->waitUntilAllOperationsAreFinished();
    runUntilIdle();
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size().width, 80);
    // The missing copy shows that the replaced request never did its work, which is more than its
    // result being ignored.
    EXPECT_FALSE(std::filesystem::exists(cachePath(first, {30, 30})));
    EXPECT_TRUE(std::filesystem::exists(cachePath(second, {40, 40})));
}

TEST_F(ChatLocalImageTest, AnImageCellShowsAPictureOfItsOwnFolderFromTheFile) {
    IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(1001, 2));
    const std::string picture = writePicture("sent.jpg", {1000, 500});
    auto message = make<IMMessage>();
    message->msg_t = IMMessageTypeImage;
    // Sender and role both match the logged-in user, so the message counts as the user's own.
    message->sender = 1001;
    message->senderRole = 2;
    auto body = make<IMImgMessageBody>();
    // The body holds a path relative to the app's folders, and its last component is the name
    // given to writePicture.
    body->file = "/Caches/Chat/Images/sent.jpg";
    body->url = "http://127.0.0.1:9/never.jpg";  // not asked for while the file is there
    body->width = 1000;
    body->height = 500;
    message->messageBody = body;
    auto cell = make<VXImageChatCell>();
    cell->setCellInfo(message, NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(runUntil([&] { return cell->chatImageView->image() != nullptr; }));
    EXPECT_EQ(cell->chatImageView->image()->size().width, 240);  // fetched 120 × 60, twice
    // The 1000 × 500 message is requested at 120 × 60, which keeps its 2:1 shape, and the copy's
    // name is built from those points.
    EXPECT_TRUE(std::filesystem::exists(cachePath(picture, {120, 60})));
}

}  // namespace
