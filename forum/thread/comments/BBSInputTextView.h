#pragma once
// The thread page's reply box: a photo button, the text with its placeholder, a send button,
// and once photos are picked their thumbnails in a strip just above it (in the page's view).
// Up to six photos; each picked photo is written at once as a JPEG into the box's own private
// folder and its path kept for the page, which uploads them on send. The box sends nothing and
// never moves itself.

#include <cstdint>
#include <string>
#include <vector>

#include "forum/post/BBSComposeToolbar.h"
#include "forum/post/BBSSelectPhotosView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/controllers/UIViewController.h"

class BBSInputTextView : public UIView, public UIImagePickerControllerDelegate, public BBSSelectPhotoDelegate {
public:
    static constexpr long kMostPhotos = 6;
    static constexpr double kThumbnailSide = 80, kStripHeight = 70;

    BBSInputTextView(CGRect frame, const Ref<UIViewController>& viewController)
        : UIView(frame),
          articleViewController(viewController) {}
    void didInit() override;

    Ref<UIButton> addPictureButton;
    Ref<UIButton> sendButton;
    Ref<BBSSelectPhotosView> selectPhotoView;  // in the page's view; nil until the first photo
    std::vector<std::string> chosenImages;     // in the strip's order
    Ref<BBSPostTopicTextView> inputTextView;
    bool isSend = false;
    int64_t randomNumber = 0;  // names the box's folder
    Weak<UIViewController> articleViewController;

    std::string folderName() const { return std::to_string(randomNumber); }
    long photoCount() const { return selectPhotoView ? selectPhotoView->imageCount : 0; }
    void setupView();
    void addPhotos();
    void selectPicture() { addPhotos(); }
    void openImagePicker();
    void openCamera();
    void cancelOpen();
    // Stores each image and hands the thumbnails of the stored ones to the strip.
    void addPickedImages(const std::vector<Ref<UIImage>>& images);
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;
    void deleteImage(long index) override;
    void layoutSubviews() override;

private:
    void backToWriting();
};
