#include "platform/sdk/photopicker/MultiplePhotoPickerController.h"

#include <algorithm>
#include <filesystem>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIWindow.h"

void MultiplePhotoPickerControllerDelegate::multiplePhotoPickerController_didFinishPickingImages(
    const Ref<MultiplePhotoPickerController>& picker, const std::vector<Ref<UIImage>>&) {
    picker->dismissViewControllerAnimated(true);
}

void MultiplePhotoPickerControllerDelegate::multiplePhotoPickerControllerDidCancel(
    const Ref<MultiplePhotoPickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

namespace {
// The album the picker opens on.
Ref<UIViewController> albumScreen() {
    auto album = make<UIViewController>();
    album->setTitle("相机胶卷");
    album->view()->setBackgroundColor(UIColor::whiteColor());
    return album;
}
}  // namespace

MultiplePhotoPickerController::MultiplePhotoPickerController() : UINavigationController(albumScreen()) {}

bool MultiplePhotoPickerController::pickFile(const std::string& path, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (done_) return fail("the picker has finished");
    if (maximumNumberOfSelection > 0 && chosen_.size() >= maximumNumberOfSelection)
        return fail("at most " + std::to_string(maximumNumberOfSelection) + " photos");
    if (!std::filesystem::is_regular_file(path)) return fail("no file " + path);
    auto image = UIImage::imageWithContentsOfFile(path);
    if (!image) return fail(path + " does not decode as a picture");
    chosen_.push_back(image);
    if (maximumNumberOfSelection > 0 && chosen_.size() == maximumNumberOfSelection) finish();
    return true;
}

void MultiplePhotoPickerController::finish() {
    if (done_) return;
    done_ = true;
    auto me = self<MultiplePhotoPickerController>();
    if (auto d = delegate.lock()) d->multiplePhotoPickerController_didFinishPickingImages(me, chosen_);
    else dismissViewControllerAnimated(true);
}

void MultiplePhotoPickerController::cancel() {
    if (done_) return;
    done_ = true;
    auto me = self<MultiplePhotoPickerController>();
    if (auto d = delegate.lock()) d->multiplePhotoPickerControllerDidCancel(me);
    else dismissViewControllerAnimated(true);
}

Ref<MultiplePhotoPickerController> MultiplePhotoPickerController::presentedPicker() {
    auto app = UIApplication::sharedApplication();
    auto window = app ? app->keyWindow() : nullptr;
    Ref<MultiplePhotoPickerController> found;
    for (auto& controller : window ? window->presentedChain() : std::vector<Ref<UIViewController>>{})
        if (auto picker = cast<MultiplePhotoPickerController>(controller)) found = picker;
    return found;
}
