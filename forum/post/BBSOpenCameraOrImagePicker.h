#pragma once
// Opens the camera or the photo picker from a screen and hands what was picked to its delegate:
// one image from the camera, up to `imageCount` pictures picked in order from the library. A missing camera
// gives the alert "设备不可用". The forum's forms take their photos through it.

#include <vector>

#include "platform/sdk/photopicker/MultiplePhotoPickerController.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/controllers/UIViewController.h"

class BBSOpenCameraOrImagePicker;

class BBSOpenCameraOrImagePickerDelegate {
public:
    virtual ~BBSOpenCameraOrImagePickerDelegate() = default;
    virtual void openCameraOrImagePicker_imageArray(const Ref<BBSOpenCameraOrImagePicker>&, const std::vector<Ref<UIImage>>&) {}
};

class BBSOpenCameraOrImagePicker : public NSObject,
                                   public UIImagePickerControllerDelegate,
                                   public MultiplePhotoPickerControllerDelegate {
public:
    explicit BBSOpenCameraOrImagePicker(const Ref<UIViewController>& controller) : viewController(controller) {}
    Weak<BBSOpenCameraOrImagePickerDelegate> delegate;
    // The most photos one opening of the library may give.
    int64_t imageCount = 1;
    Weak<UIViewController> viewController;

    void openCamera();
    void openImagePicker();
    // The sheet of the forms' photo buttons: "选取照片", "拍照" and "取消".
    void showSourceSheet();
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;
    void multiplePhotoPickerController_didFinishPickingImages(const Ref<MultiplePhotoPickerController>& picker,
                                                              const std::vector<Ref<UIImage>>& images) override;
    void multiplePhotoPickerControllerDidCancel(const Ref<MultiplePhotoPickerController>& picker) override;

private:
    void present(UIImagePickerControllerSourceType source);
};
