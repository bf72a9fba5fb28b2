/*
 * Plays the part of the user in the system image picker. pickFile checks a file against the
 * picker's source and media types, builds the info for a movie or a picture, with a square crop
 * when editing is on, and passes it to the delegate; cancel takes the other way out. The
 * delegate's default methods forward a picked picture to the older callback and dismiss on cancel.
 * presentedPicker finds the picker to act on.
 */
#include "platform/uikit/images/UIImagePickerController.h"

#include <algorithm>
#include <filesystem>

#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIWindow.h"

namespace {
// The list holds std::string, so this compares the text and not the pointers.
bool has(const std::vector<std::string>& list, const char* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The picture as it stands upright, in points of the original.
Ref<UIImage> squareCrop(const Ref<UIImage>& image, CGRect* crop) {
    CGSize size = image->size();
    // For a 400 by 300 image the side is 300 and the crop starts at (50, 0). Drawing the whole
    // image at (-50, 0) into a 300-point square then leaves the centre.
    double side = std::min(size.width, size.height);
    *crop = {{(size.width - side) / 2, (size.height - side) / 2}, {side, side}};
    // Uses the image's own scale, so the crop keeps its pixel density. The result must be fetched
    // before the context is ended, and the begin and end calls must stay paired.
    UIGraphicsBeginImageContextWithOptions({side, side}, false, image->scale());
    UIGraphicsDrawImage(image, {{-crop->origin.x, -crop->origin.y}, size});
    auto edited = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return edited;
}
}  // namespace

// The crop rectangle is no object, so its key gives nil as well; read cropRect instead.
Ref<NSObject> UIImagePickerMediaInfo::objectForKey(const std::string& key) const {
    if (key == UIImagePickerControllerOriginalImage) return originalImage;
    if (key == UIImagePickerControllerEditedImage) return editedImage;
    if (key == UIImagePickerControllerMediaURL) return mediaURL;
    if (key == UIImagePickerControllerReferenceURL) return referenceURL;
    return nullptr;
}

void UIImagePickerControllerDelegate::imagePickerController_didFinishPickingMediaWithInfo(
    const Ref<UIImagePickerController>& picker, const UIImagePickerMediaInfo& info) {
    // A movie does not reach the older callback, which can carry only an image. The edited picture
    // is preferred when there is one.
    if (info.mediaType == kUTTypeImage)
        imagePickerController_didFinishPickingImage_editingInfo(picker, info.editedImage ? info.editedImage : info.originalImage,
                                                                info);
}

void UIImagePickerControllerDelegate::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType) {
    switch (sourceType) {
        case UIImagePickerControllerSourceTypePhotoLibrary:
        case UIImagePickerControllerSourceTypeSavedPhotosAlbum: return true;
        case UIImagePickerControllerSourceTypeCamera: return Settings::shared()->boolean("device.hasCamera", true);
    }
    // Reached for a number outside the enum, which counts as not available.
    return false;
}

std::vector<std::string> UIImagePickerController::availableMediaTypesForSourceType(UIImagePickerControllerSourceType sourceType) {
    if (!isSourceTypeAvailable(sourceType)) return {};
    // What the source can offer; what a given picker accepts is decided by its mediaTypes.
    return {kUTTypeImage, kUTTypeMovie};
}

bool UIImagePickerController::pickFile(const std::string& path, std::string* why) {
    // Writes the reason if the caller asked for one. The failure exits come before the delegate is
    // called, so a refused file leaves it untouched.
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!isSourceTypeAvailable(sourceType)) return fail("the picker's source is not available");
    if (!std::filesystem::is_regular_file(path)) return fail("no file " + path);
    UIImagePickerMediaInfo info;
    // A camera shot has no place in the library yet; a library pick names its asset.
    if (sourceType != UIImagePickerControllerSourceTypeCamera)
        if (auto url = PhotoLibraryFiles::assetURLForPath(path)) info.referenceURL = NSURL::URLWithString(*url);
    // Whatever is not a movie file is treated as a picture, and decoding it is the real test.
    if (PhotoLibraryFiles::isMovieFile(path)) {
        if (!has(mediaTypes, kUTTypeMovie)) return fail("the picker does not take movies");
        info.mediaType = kUTTypeMovie;
        info.mediaURL = NSURL::fileURLWithPath(path);
    } else {
        if (!has(mediaTypes, kUTTypeImage)) return fail("the picker does not take pictures");
        auto image = UIImage::imageWithContentsOfFile(path);
        if (!image) return fail(path + " does not decode as a picture");
        info.mediaType = kUTTypeImage;
        info.originalImage = image;
        if (allowsEditing) {
            CGRect crop;
            info.editedImage = squareCrop(image, &crop);
            info.cropRect = crop;
        }
    }
    // Holds a reference to the picker through the callback, in which the delegate may dismiss it.
    auto me = self<UIImagePickerController>();
    // The delegate is weak. If it is gone, the pick still counts as done and true is returned.
    if (auto d = delegate.lock()) d->imagePickerController_didFinishPickingMediaWithInfo(me, info);
    return true;
}

void UIImagePickerController::cancel() {
    auto me = self<UIImagePickerController>();
    // A delegate that overrides the cancel callback takes over the dismissal; without a delegate
    // the picker dismisses itself here.
    if (auto d = delegate.lock()) d->imagePickerControllerDidCancel(me);
    else dismissViewControllerAnimated(true);
}

Ref<UIImagePickerController> UIImagePickerController::presentedPicker() {
    auto app = UIApplication::sharedApplication();
    auto window = app ? app->keyWindow() : nullptr;
    Ref<UIImagePickerController> found;
    // Does not stop at the first match, so the last picker in the chain is returned. Without an
    // application or key window the chain is empty and the result is nil.
    for (auto& controller : window ? window->presentedChain() : std::vector<Ref<UIViewController>>{})
        if (auto picker = cast<UIImagePickerController>(controller)) found = picker;
    return found;
}
