/*
 * Writes PNG files into the photo library's album folders and checks what the picking grid lists,
 * reports and draws. Tests that open the grid set the photo permission and write the files before
 * the window is shown, then run the event loop, because the list and the thumbnails arrive later.
 * Taps are made by calling the collection view's callback directly, and a recording delegate
 * collects the paths they give. Item size and the thumbnail store are also checked by themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media/ImagePicker/MyImagePickerViewController.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class Picks : public NSObject, public MyImagePickerViewControllerDelegate {
public:
    std::vector<std::string> picked;
    void MyimagePickerController_withCellMode(const Ref<MyImagePickerViewController>&,
                                              const Ref<CollectionItemCellMode>& mode) override {
        picked.push_back(mode->asset->path());
    }
};

class ImagePickerTest : public UIKitTest {
protected:
    // The album is a folder named after it, created on first use and left alone if it exists, so
    // several photos can go into one album. The stream is a temporary that closes at the end of
    // its statement, so the file is complete on return.
    void addPhoto(const std::string& album, const std::string& name) {
        std::string folder = PhotoLibraryFiles::folder() + "/" + album;
        std::filesystem::create_directories(folder);
        Bytes png = UIImagePNGRepresentation(UIImage::imageWithSize({40, 30}, 1, 0xFF884422));
        std::ofstream(folder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
};

TEST_F(ImagePickerTest, ThumbnailsFourToARowOnEveryWidth) {
    // Both rows fit (width − 40) / 4: 280 / 4 = 70 and 335 / 4 = 83.75.
    for (auto [profile, side] : {std::pair{"320x568@2", 70.0}, std::pair{"375x667@2", 83.75}}) {
        Settings::shared()->set("device.screen", std::string(profile));
        // Has to follow the setting and precede itemSide(), which would otherwise be measured
        // against the earlier screen.
        UIScreen::mainScreen()->reloadProfile();
        EXPECT_DOUBLE_EQ(MyImagePickerViewController::itemSide(), side) << profile;
    }
}

TEST_F(ImagePickerTest, EveryPhotoOfTheNamedAlbumsIsListedAndEachTapPicksIt) {
    PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationAuthorized;
    addPhoto(PhotoLibraryFiles::kSavedPhotosAlbum, "IMG_0001.png");
    addPhoto(PhotoLibraryFiles::kSavedPhotosAlbum, "IMG_0002.png");
    addPhoto("老师相册", "IMG_0003.png");
    auto picks = make<Picks>();
    auto picker = make<MyImagePickerViewController>();
    picker->delegate = picks;
    auto nav = make<UINavigationController>(std::static_pointer_cast<UIViewController>(picker));
    showWindow(nav);
    ASSERT_TRUE(runUntil([&] { return picker->modeArray.size() == 3; }));
    EXPECT_EQ(picker->title(), "图片");
    layout();
    EXPECT_EQ(picker->collectionView()->visibleCells().size(), 3u);
    // Item 1 of section 0 is the second listed photo. Giving the same path twice shows that a
    // second tap picks again instead of undoing the first.
    picker->collectionView_didSelectItemAtIndexPath(picker->collectionView(), NSIndexPath::indexPathForItem(1, 0));
    picker->collectionView_didSelectItemAtIndexPath(picker->collectionView(), NSIndexPath::indexPathForItem(1, 0));
    ASSERT_EQ(picks->picked.size(), 2u);  // no mark, no limit
    EXPECT_EQ(picks->picked[0], picks->picked[1]);
}

// Thumbnails come from a worker, not inside the grid's layout: a cell is grey until its photo's
// comes, then shows it; the made ones are kept up to the bound, the least recently used going
// first, and asks while one is being made wait for that one.
TEST_F(ImagePickerTest, ThumbnailsComeFromAWorkerAndAreKeptUpToTheirBound) {
    PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationAuthorized;
    for (const char* name : {"IMG_0001.png", "IMG_0002.png", "IMG_0003.png"})
        addPhoto(PhotoLibraryFiles::kSavedPhotosAlbum, name);
    auto picker = make<MyImagePickerViewController>();
    showWindow(make<UINavigationController>(std::static_pointer_cast<UIViewController>(picker)));
    ASSERT_TRUE(runUntil([&] { return picker->modeArray.size() == 3; }));
    layout();
    // Counts the visible cells whose image view has a picture; a cell still waiting for its
    // thumbnail is left out.
    auto shown = [&] {
        size_t n = 0;
        for (auto& cell : picker->collectionView()->visibleCells())
            if (auto item = std::dynamic_pointer_cast<CollectionItemCell>(cell); item && item->imageImage->image()) ++n;
        return n;
    };
    ASSERT_TRUE(runUntil([&] { return shown() == 3; }));
    // The source photos are 40 wide, so a width of 150 shows that the cell holds a made thumbnail
    // and not the photo itself.
    for (auto& cell : picker->collectionView()->visibleCells())
        EXPECT_EQ(std::dynamic_pointer_cast<CollectionItemCell>(cell)->imageImage->image()->size().width, 150);
    EXPECT_EQ(picker->thumbnails->count(), 3u);

    // A separate store with room for two, so that three photos overflow it; the picker's own store
    // has just held all three.
    auto thumbnails = make<PhotoThumbnails>(2);
    const auto& modes = picker->modeArray;
    int ready = 0;
    Ref<UIImage> first;
    // A miss returns null at once and reports through the callback later. The second ask comes
    // before the loop runs again, so both callbacks must fire for ready to reach 2.
    EXPECT_FALSE(thumbnails->thumbnailFor(modes[0]->asset, [&](const Ref<UIImage>& image) { ++ready, first = image; }));
    EXPECT_FALSE(thumbnails->thumbnailFor(modes[0]->asset, [&](const Ref<UIImage>&) { ++ready; }));
    ASSERT_TRUE(runUntil([&] { return ready == 2; }));
    ASSERT_TRUE(first);
    EXPECT_EQ(thumbnails->thumbnailFor(modes[0]->asset, nullptr), first) << "kept";
    for (size_t i : {1u, 2u}) {
        // The callback writes to this local by reference, so the wait has to end within the same
        // pass. Waiting also fixes the order of use: photo 1, then photo 2, which pushes out photo
        // 0.
        bool made = false;
        thumbnails->thumbnailFor(modes[i]->asset, [&](const Ref<UIImage>&) { made = true; });
        ASSERT_TRUE(runUntil([&] { return made; })) << i;
    }
    EXPECT_EQ(thumbnails->count(), 2u);
    // With a null callback the return value alone tells a hit from a miss, and nothing refers to
    // the test's locals afterwards.
    EXPECT_FALSE(thumbnails->thumbnailFor(modes[0]->asset, nullptr)) << "the least recently used went first";
    EXPECT_TRUE(thumbnails->thumbnailFor(modes[2]->asset, nullptr));
}

TEST_F(ImagePickerTest, RefusedAccessLeavesAnEmptyGridWithoutAMessage) {
    PermissionProvider::forKind(PermissionKindPhotos)->status = PlatformAuthorizationDenied;
    // A photo is really there, so an empty list must come from the refusal and not from an empty
    // library.
    addPhoto(PhotoLibraryFiles::kSavedPhotosAlbum, "IMG_0001.png");
    auto picker = make<MyImagePickerViewController>();
    showWindow(make<UINavigationController>(std::static_pointer_cast<UIViewController>(picker)));
    advance(1);
    // An absence can't be waited for: the condition stays false, so the loop runs its full time
    // and late results get their chance to appear. The return value is of no interest.
    runUntil([] { return false; }, 0.2);
    EXPECT_TRUE(picker->modeArray.empty());
    EXPECT_TRUE(shownAlerts().empty());
}

}  // namespace
