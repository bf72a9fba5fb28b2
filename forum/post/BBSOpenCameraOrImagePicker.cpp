/*
 * Presents a source sheet, the camera or the multiple photo picker on a screen it holds weakly,
 * and reports the result to a weak delegate. Camera and library both end in the same callback,
 * which takes a list of images, so a listener needs one path for both. Cancelling closes the
 * picker without a callback.
 */
#include "forum/post/BBSOpenCameraOrImagePicker.h"

#include "platform/uikit/alerts/UIAlertController.h"

// Does nothing once the screen is gone. The source type has to be available, which openCamera
// checks before calling.
void BBSOpenCameraOrImagePicker::present(UIImagePickerControllerSourceType source) {
    auto screen = viewController.lock();
    if (!screen) return;
    auto picker = make<UIImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = false;
    picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<BBSOpenCameraOrImagePicker>());
    screen->presentViewController(picker, true);
}

void BBSOpenCameraOrImagePicker::openCamera() {
    // Checked first because UIKit raises an exception when sourceType is set to a source the
    // device does not have.
    if (UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera)) {
        present(UIImagePickerControllerSourceTypeCamera);
        return;
    }
    auto screen = viewController.lock();
    if (!screen) return;
    auto alert = UIAlertController::alertControllerWithTitle("提示", "设备不可用", UIAlertControllerStyleAlert);
    alert->addAction(UIAlertAction::actionWithTitle("确定", UIAlertActionStyleCancel, nullptr));
    screen->presentViewController(alert, true);
}

void BBSOpenCameraOrImagePicker::openImagePicker() {
    auto screen = viewController.lock();
    if (!screen) return;
    auto picker = make<MultiplePhotoPickerController>();
    // The count is signed and the picker's limit unsigned, so a negative value is turned into 0
    // instead of wrapping to a huge number: 3 gives 3, -1 gives 0.
    picker->maximumNumberOfSelection = imageCount > 0 ? static_cast<unsigned long>(imageCount) : 0;
    picker->delegate = std::static_pointer_cast<MultiplePhotoPickerControllerDelegate>(self<BBSOpenCameraOrImagePicker>());
    screen->presentViewController(picker, true);
}

void BBSOpenCameraOrImagePicker::multiplePhotoPickerController_didFinishPickingImages(
    const Ref<MultiplePhotoPickerController>& picker, const std::vector<Ref<UIImage>>& images) {
    picker->dismissViewControllerAnimated(true);
    // Null entries are dropped, so the listener gets neither a null image nor an empty list; if
    // nothing is left, the picker just closes.
    std::vector<Ref<UIImage>> picked;
    for (const auto& image : images)
        if (image) picked.push_back(image);
    if (picked.empty()) return;
    if (auto listener = delegate.lock()) listener->openCameraOrImagePicker_imageArray(self<BBSOpenCameraOrImagePicker>(), picked);
}

void BBSOpenCameraOrImagePicker::multiplePhotoPickerControllerDidCancel(const Ref<MultiplePhotoPickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

void BBSOpenCameraOrImagePicker::showSourceSheet() {
    auto screen = viewController.lock();
    if (!screen) return;
    // The actions hold this object weakly, so an open sheet does not keep it alive, and a tap
    // after it has gone does nothing.
    Weak<BBSOpenCameraOrImagePicker> weak = self<BBSOpenCameraOrImagePicker>();
    auto sheet = UIAlertController::alertControllerWithTitle(std::nullopt, std::nullopt, UIAlertControllerStyleActionSheet);
    sheet->addAction(UIAlertAction::actionWithTitle("选取照片", UIAlertActionStyleDefault, [weak](auto&&...) {
        if (auto me = weak.lock()) me->openImagePicker();
    }));
    sheet->addAction(UIAlertAction::actionWithTitle("拍照", UIAlertActionStyleDefault, [weak](auto&&...) {
        if (auto me = weak.lock()) me->openCamera();
    }));
    sheet->addAction(UIAlertAction::actionWithTitle("取消", UIAlertActionStyleCancel, nullptr));
    screen->presentViewController(sheet, true);
}

void BBSOpenCameraOrImagePicker::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                                     const UIImagePickerMediaInfo& info) {
    picker->dismissViewControllerAnimated(true);
    // Without an original image the picker is closed and the delegate is not called.
    if (!info.originalImage) return;
    if (auto listener = delegate.lock())
        listener->openCameraOrImagePicker_imageArray(self<BBSOpenCameraOrImagePicker>(), {info.originalImage});
}

void BBSOpenCameraOrImagePicker::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}
