/*
 * Checks the assets library against real JPEG files in the photo folder: enumeration, lookup by
 * URL, thumbnails, saving and refused access. The library answers through callbacks, so a test
 * sets a flag or reference in the callback and waits in runUntil for it to change before reading
 * the result. Access is granted in SetUp, and the refusal test takes it back before its walk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/NSURL.h"
#include "platform/media/ALAssetsLibrary.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/images/ImageMetadata.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
class PhotoLibraryTest : public UIKitTest {
protected:
    Ref<ALAssetsLibrary> library = make<ALAssetsLibrary>();

    void SetUp() override {
        UIKitTest::SetUp();
        PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationAuthorized;
    }
    // Writes a plain JPEG straight into an album folder, past the library. The orientation goes
    // into the metadata and the pixels stay as they are: 300 × 200 with UIImageOrientationRight is
    // stored 300 wide and shown 200 wide.
    std::string put(const std::string& album, const std::string& name, CGSize size,
                    UIImageOrientation orientation = UIImageOrientationUp) {
        std::string path = PhotoLibraryFiles::folder() + "/" + album + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        Bytes jpeg = ImageMetadata::jpegWithOrientation(
            UIImageJPEGRepresentation(UIImage::imageWithSize(size, 1, 0xFF3366CC), 0.9), orientation);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
        return path;
    }
    // The picker grid's walk: every named group, every photo in it, as "group/file".
    std::vector<std::string> walk(std::string* failure = nullptr) {
        std::vector<std::string> seen;
        // Set by the null group that closes the enumeration or by the failure block; without the
        // second, refused access would leave the wait below to fail.
        bool ended = false;
        library->enumerateGroupsWithTypes(
            ALAssetsGroupAll,
            [&](const Ref<ALAssetsGroup>& group, bool*) {
                if (!group) {
                    ended = true;
                    return;
                }
                std::string name = group->valueForProperty(ALAssetsGroupPropertyName);
                group->enumerateAssetsUsingBlock([&](const Ref<ALAsset>& asset, unsigned long, bool*) {
                    if (asset && asset->valueForProperty(ALAssetPropertyType) == ALAssetTypePhoto)
                        seen.push_back(name + "/" + asset->defaultRepresentation()->filename());
                });
            },
            [&](const Ref<NSError>& error) {
                if (failure) *failure = std::to_string(error->code);
                ended = true;
            });
        EXPECT_TRUE(runUntil([&] { return ended; }));
        return seen;
    }
};

TEST_F(PhotoLibraryTest, GroupsAssetsThumbnailsAndFullScreenImages) {
    // Written in reverse name order, so the expected list shows that the walk goes by name and not
    // by time of writing.
    put(PhotoLibraryFiles::kSavedPhotosAlbum, "IMG_0002.JPG", {400, 300});
    put(PhotoLibraryFiles::kSavedPhotosAlbum, "IMG_0001.JPG", {300, 200}, UIImageOrientationRight);
    put("Lessons", "board.jpg", {3000, 1000});
    std::filesystem::create_directories(PhotoLibraryFiles::folder() + "/Lessons");
    std::ofstream(PhotoLibraryFiles::folder() + "/Lessons/notes.txt") << "not a photo";
    EXPECT_EQ(walk(), (std::vector<std::string>{"Camera Roll/IMG_0001.JPG", "Camera Roll/IMG_0002.JPG", "Lessons/board.jpg"}));

    Ref<ALAsset> turned;
    library->assetForURL(
        NSURL::URLWithString(*PhotoLibraryFiles::assetURLForPath(PhotoLibraryFiles::folder() + "/Camera Roll/IMG_0001.JPG")),
        [&](const Ref<ALAsset>& a) { turned = a; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return turned != nullptr; }));
    auto rep = turned->defaultRepresentation();
    EXPECT_EQ(rep->orientation(), UIImageOrientationRight);
    EXPECT_EQ(rep->fullResolutionImage()->size().width, 300);  // as stored
    EXPECT_EQ(rep->fullScreenImage()->size().width, 200);      // upright
    // The upright picture is 200 × 300. The thumbnail is a 150 square; the other keeps the shape,
    // so a height of 150 gives a width of 200 × 150 / 300 = 100.
    EXPECT_EQ(turned->thumbnail()->size().width, 150);
    EXPECT_EQ(turned->thumbnail()->size().height, 150);
    EXPECT_EQ(turned->aspectRatioThumbnail()->size().height, 150);
    EXPECT_EQ(turned->aspectRatioThumbnail()->size().width, 100);

    bool answered = false;
    // Starts as a non-null asset, so the null check below passes only if the callback assigned
    // null for an id that matches no photo.
    Ref<ALAsset> none = make<ALAsset>("");
    library->assetForURL(
        NSURL::URLWithString("assets-library://asset/asset.JPG?id=6e6f6e65&ext=JPG"),
        [&](const Ref<ALAsset>& a) { none = a, answered = true; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return answered; }));
    EXPECT_EQ(none, nullptr);

    // The board is wider than the screen's 750 pixels: it is scaled to fit.
    library->assetForURL(
        NSURL::URLWithString(*PhotoLibraryFiles::assetURLForPath(PhotoLibraryFiles::folder() + "/Lessons/board.jpg")),
        [&](const Ref<ALAsset>& a) { turned = a; }, nullptr);
    // The variable still holds the earlier photo, so a null check would pass at once; the wait is
    // for the file name to change.
    ASSERT_TRUE(runUntil([&] { return turned->defaultRepresentation()->filename() == "board.jpg"; }));
    EXPECT_EQ(turned->defaultRepresentation()->fullScreenImage()->size().width, 750);
}

TEST_F(PhotoLibraryTest, SavingToTheAlbumAndItsForcedFailure) {
    Ref<NSURL> saved;
    Ref<NSError> error;
    bool done = false;
    auto photo = UIImage::imageWithSize({64, 48}, 1, 0xFF00FF00);
    library->writeImageToSavedPhotosAlbum(photo, UIImageOrientationLeft, [&](const Ref<NSURL>& url, const Ref<NSError>& e) {
        saved = url, error = e, done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done; }));
    ASSERT_EQ(error, nullptr);
    ASSERT_NE(saved, nullptr);
    // The URL is turned back into a path to look at the file itself: the first save into an empty
    // album is named IMG_0001.JPG and carries the orientation passed in.
    auto path = PhotoLibraryFiles::pathForAssetURL(saved->absoluteString());
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(*path).filename(), "IMG_0001.JPG");
    EXPECT_EQ(make<ALAsset>(*path)->defaultRepresentation()->orientation(), UIImageOrientationLeft);

    // Set before the write that is to fail. The photo saved above stays, so the walk at the end
    // counts one, with nothing added by the failed write.
    ALAssetsLibrary::failWritesWith(NSError::errorWithDomain(ALAssetsLibraryErrorDomain, ALAssetsLibraryWriteBusyError, "busy"));
    done = false;
    UIImageWriteToSavedPhotosAlbum(photo, [&](const Ref<NSError>& e) { error = e, done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, ALAssetsLibraryWriteBusyError);
    EXPECT_EQ(walk().size(), 1u);
}

TEST_F(PhotoLibraryTest, RefusedAccessGivesTheFailureAndAnEmptyGrid) {
    // The photo is there, so an empty walk comes from the refusal and not from an empty library.
    put(PhotoLibraryFiles::kSavedPhotosAlbum, "IMG_0001.JPG", {30, 30});
    auto provider = PermissionProvider::forKind(PermissionKindPhotos);
    // Undecided access with grants off makes the walk ask: one dialog is shown, the answer is no,
    // and the status moves to denied.
    provider->status = PlatformAuthorizationNotDetermined;
    provider->grants = false;
    std::string failure;
    EXPECT_TRUE(walk(&failure).empty());
    EXPECT_EQ(failure, std::to_string(ALAssetsLibraryAccessUserDeniedError));
    EXPECT_EQ(provider->dialogsShown, 1);
    EXPECT_EQ(ALAssetsLibrary::authorizationStatus(), ALAuthorizationStatusDenied);
}
}  // namespace
