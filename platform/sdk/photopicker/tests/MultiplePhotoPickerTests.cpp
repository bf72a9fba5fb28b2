/*
 * Presents the picker over a root controller in a test window, writes small picture files, feeds
 * them in by path and checks what the delegate hears. The fixture's listener logs the finish and
 * cancel calls that both tests compare against. After a finish or a cancel the tests advance the
 * clock before they check that the root presents nothing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdk/photopicker/MultiplePhotoPickerController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class PickerListener : public MultiplePhotoPickerControllerDelegate {
public:
    // One inner list per finish call, so the outer size tells how often the picker reported and
    // finished[0] what it reported first.
    std::vector<std::vector<Ref<UIImage>>> finished;
    int cancels = 0;
    void multiplePhotoPickerController_didFinishPickingImages(const Ref<MultiplePhotoPickerController>& picker,
                                                              const std::vector<Ref<UIImage>>& images) override {
        finished.push_back(images);
        // The base version still runs after the note is taken, so its default handling takes place
        // in the tests too.
        MultiplePhotoPickerControllerDelegate::multiplePhotoPickerController_didFinishPickingImages(picker, images);
    }
    void multiplePhotoPickerControllerDidCancel(const Ref<MultiplePhotoPickerController>& picker) override {
        ++cancels;
        MultiplePhotoPickerControllerDelegate::multiplePhotoPickerControllerDidCancel(picker);
    }
};

class MultiplePhotoPickerTest : public UIKitTest {
protected:
    // The picker's delegate is a weak reference, so the fixture has to own the listener for as
    // long as a picker may report to it.
    std::shared_ptr<PickerListener> listener = std::make_shared<PickerListener>();
    Ref<UIViewController> root = make<UIViewController>();
    void SetUp() override {
        UIKitTest::SetUp();
        showWindow(root);
    }
    Ref<MultiplePhotoPickerController> present(unsigned long most) {
        auto picker = make<MultiplePhotoPickerController>();
        picker->maximumNumberOfSelection = most;
        picker->delegate = listener;
        root->presentViewController(picker, false);
        // Lets the queued work of the presentation run, so callers get a picker that is already
        // up.
        runUntilIdle();
        return picker;
    }
    // Writes a 30 by 20 single-colour JPEG and returns its path. The stream is a temporary,
    // destroyed at the end of its statement, so the file is flushed and closed before the path is
    // used.
    std::string photo(const std::string& name, uint32_t colour) {
        const std::string path = home() + "/" + name;
        const Bytes data = UIImageJPEGRepresentation(UIImage::imageWithSize({30, 20}, 1, colour), 0.9);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), static_cast<long>(data.size()));
        return path;
    }
};

TEST_F(MultiplePhotoPickerTest, ThePhotosComeInTheOrderChosenAndTheLastAllowedFinishes) {
    auto picker = present(2);
    EXPECT_EQ(MultiplePhotoPickerController::presentedPicker(), picker);
    ASSERT_TRUE(picker->pickFile(photo("a.jpg", 0xFF0000FF)));
    // One photo of two allowed: the picker must still be open and silent.
    EXPECT_TRUE(listener->finished.empty());
    ASSERT_TRUE(picker->pickFile(photo("b.jpg", 0xFF00FF00)));
    ASSERT_EQ(listener->finished.size(), 1u);
    ASSERT_EQ(listener->finished[0].size(), 2u);
    EXPECT_EQ(listener->finished[0][0], picker->chosen()[0]);
    std::string why;
    // A good picture is refused here because the second photo already finished the picker; the
    // explicit finish() that follows must not report again.
    EXPECT_FALSE(picker->pickFile(photo("c.jpg", 0xFFFF0000), &why)) << "finished";
    picker->finish();
    EXPECT_EQ(listener->finished.size(), 1u) << "told once";
    advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(MultiplePhotoPickerTest, RefusedFilesAddNothingAndCancelTellsNoPhotos) {
    auto picker = present(0);
    const std::string junk = home() + "/junk.jpg";
    std::ofstream(junk) << "nope";
    std::string why;
    EXPECT_FALSE(picker->pickFile(junk, &why));
    EXPECT_NE(why.find("does not decode"), std::string::npos);
    EXPECT_FALSE(picker->pickFile(home() + "/missing.jpg"));
    EXPECT_TRUE(picker->chosen().empty());
    ASSERT_TRUE(picker->pickFile(photo("a.jpg", 0xFF0000FF)));  // no limit: it stays open
    EXPECT_TRUE(listener->finished.empty());
    picker->cancel();
    EXPECT_EQ(listener->cancels, 1);
    EXPECT_TRUE(listener->finished.empty());
    advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace
