/*
 * Drives the image picker from a script: a pick line names a photo in the library, and the shown
 * picker hands that photo to its delegate. The test runs the line with no picker, with an unknown
 * name and with a real one, in that order, since the last closes the picker.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/driver/ScriptDriver.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
class PickListener : public NSObject, public UIImagePickerControllerDelegate {
public:
    std::vector<Ref<UIImage>> images;
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override {
        images.push_back(info.originalImage);
        picker->dismissViewControllerAnimated(true);
    }
};

class PickScriptTest : public UIKitTest {};

TEST_F(PickScriptTest, ThePickLineChoosesForTheShownPicker) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto driver = make<ScriptDriver>(home() + "/shots");
    // A pick with no picker on screen fails with a message and leaves the driver usable for the
    // later lines.
    EXPECT_FALSE(driver->run("pick \"IMG_0001.JPG\""));
    EXPECT_NE(driver->error().find("no image picker is shown"), std::string::npos);

    std::string album = PhotoLibraryFiles::folder() + "/" + PhotoLibraryFiles::kSavedPhotosAlbum;
    std::filesystem::create_directories(album);
    Bytes jpeg = UIImageJPEGRepresentation(UIImage::imageWithSize({32, 24}, 1, 0xFFCC3300), 0.9);
    std::ofstream(album + "/IMG_0001.JPG", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));

    auto listener = make<PickListener>();
    auto picker = make<UIImagePickerController>();
    picker->delegate = listener;
    root->presentViewController(picker, true);
    // Lets the animated presentation finish, so the picker counts as shown when the next line
    // runs.
    advance(1);
    EXPECT_FALSE(driver->run("pick \"nowhere.jpg\""));
    EXPECT_NE(driver->error().find("nowhere.jpg"), std::string::npos);
    ASSERT_TRUE(driver->run("pick \"IMG_0001.JPG\"")) << driver->error();
    // A single image shows that the failed pick before it did not reach the delegate.
    ASSERT_EQ(listener->images.size(), 1u);
    EXPECT_EQ(listener->images[0]->size().width, 32);
    EXPECT_EQ(root->presentedViewController(), nullptr);  // the delegate's dismissal has run
}
}  // namespace
