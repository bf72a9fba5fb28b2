/*
 * Takes a picture from the action sheet through the system picker to the photo wall, and follows
 * the wall's callbacks to keep the remaining count, the button and the uploaded ids in step. The
 * picked image is added once the picker has closed, and the form is then told to lay itself out.
 * Browsing works on a list of one picture, while browserPictureIndex remembers the tile it came
 * from. photoWall and photoBtn are used without null checks, so a form must set them before this
 * flow starts.
 */
#include "evaluation/Photo/CommentPhotoForm.h"

#include "media/PictureBrowser/VXPicture.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"

void CommentPhotoForm::addPhotos() {
    // The keyboard closes even when no more pictures may be added and no sheet follows.
    view()->endEditing(true);
    if (photoCount <= 0) return;
    auto sheet =
        make<UIActionSheet>("您还可以上传" + std::to_string(photoCount) + "张图片", weakSelf<UIActionSheetDelegate>().lock(),
                            std::string("取消"), std::string("拍照"), std::vector<std::string>{"相册"});
    // The navigation controller's view is preferred, so that the sheet also covers the bar.
    auto nav = navigationController();
    sheet->showInView(nav ? nav->view() : view());
}

void CommentPhotoForm::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    if (!sheet || index == sheet->cancelButtonIndex) return;
    // "拍照" was passed as the sheet's destructive title, so that index means the camera; the one
    // button left, "相册", means the library.
    const auto source = index == sheet->destructiveButtonIndex ? UIImagePickerControllerSourceTypeCamera
                                                               : UIImagePickerControllerSourceTypePhotoLibrary;
    // Checked before the picker is configured, because UIKit raises an exception for a source type
    // the device lacks.
    if (!UIImagePickerController::isSourceTypeAvailable(source))
        return make<UIAlertView>("提示", "设备不可用", nullptr, std::string("确定"))->show();
    auto picker = make<UIImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = false;
    picker->delegate = weakSelf<UIImagePickerControllerDelegate>();
    presentViewController(picker, true);
}

void CommentPhotoForm::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                           const UIImagePickerMediaInfo& info) {
    // The dismissal ends later, when the form may already be gone; the weak reference then drops
    // the picture instead of keeping the form alive.
    Weak<CommentPhotoForm> weak = weakSelf<CommentPhotoForm>();
    auto image = info.originalImage;
    // A picture that comes without a reference URL is passed on with an empty string.
    std::string reference = info.referenceURL ? info.referenceURL->absoluteString() : "";
    if (picker)
        picker->dismissViewControllerAnimated(true, [weak, image, reference] {
            if (auto me = weak.lock()) me->openEditor(image, reference);
        });
}

void CommentPhotoForm::openEditor(const Ref<UIImage>& image, const std::string& referenceURL) {
    if (!image) return;
    photoWall->addPhoto(image, referenceURL);
    photoWall->setEditModel(isEditModel);
    photoWallResized(true);
}

// The count is what the wall now holds. At kMaxPhotos the remainder is 0 and the button is
// disabled; with one fewer it is 1 and the button works.
void CommentPhotoForm::controllAddPhoto_andPhotos(long count, const std::vector<std::string>&) {
    photoCount = VXPhotoWall::kMaxPhotos - count;
    photoBtn->setEnabled(count < VXPhotoWall::kMaxPhotos);
}

void CommentPhotoForm::hadPhoto_andPhotos_imageURLS(const Ref<VXPhotoWall>&, const std::vector<std::string>& ids,
                                                    const std::vector<std::string>& urls) {
    // The lists replace the kept ones rather than being appended, so repeated reports cause no
    // duplicates.
    photoImages = ids;
    imageURLS = urls;
}

void CommentPhotoForm::deletedThePhoto_andPhoto_imageURLS(long left, const std::vector<std::string>& ids,
                                                          const std::vector<std::string>& urls) {
    photoImages = ids;
    imageURLS = urls;
    // Each deletion frees one place: on a full wall the count goes from 0 to 1, which enables the
    // button again.
    photoCount += 1;
    photoBtn->setEnabled(photoCount != 0);
    // The empty wall is collapsed before photoWallResized, so the form's layout already finds a
    // height of 0.
    if (left == 0) {
        const CGRect w = photoWall->frame();
        photoWall->setFrame({w.origin.x, w.origin.y, w.size.width, 0});
    }
    photoWallResized(false);
    photoDeleted();
}

void CommentPhotoForm::browserPhotoOnTheView_andImage_andIndex(const Ref<VXPhotoWall>&, const Ref<UIImage>& image, long index) {
    if (!image) return;
    browserPictureIndex = index;
    // One image serves as both picture and thumbnail. The lists are filled before the browser is
    // made, because it reads them back through the delegate methods below.
    photos = {VXPicture::photoWithImage(image)};
    thumbs = {VXPicture::photoWithImage(image)};
    kVXPictueBrowser.make({}, {}, 0, {.delegate = weakSelf<CommentPhotoForm>(), .presentIn = self<CommentPhotoForm>()});
}

Ref<VXPicture> CommentPhotoForm::photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < photos.size() ? photos[index] : nullptr;
}

Ref<VXPicture> CommentPhotoForm::photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) {
    return index < thumbs.size() ? thumbs[index] : nullptr;
}

Ref<UIImageView> CommentPhotoForm::photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long) {
    // The browser's own index is ignored, as it counts within the one-picture list; the tapped
    // tile's index is used. It is checked against the wall as it is now, and the negative test
    // comes first because a cast to size_t would turn -1 into a huge number.
    if (browserPictureIndex < 0 || size_t(browserPictureIndex) >= photoWall->arrayPhotos.size()) return nullptr;
    return photoWall->arrayPhotos[size_t(browserPictureIndex)]->viewPhoto->imageView;
}
