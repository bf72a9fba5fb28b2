#pragma once
// The evaluation forms' pictures: the picture button and the photo wall's add tile offer an
// action sheet ("拍照" / "相册", with how many may still be added), the picked picture goes to the
// wall (which uploads it), the wall's reports keep the count, the button and the uploaded ids,
// and a tapped tile opens the picture browser on it. A form lays itself out again when told.

#include <string>
#include <vector>

#include "evaluation/Photo/VXPhotoWall.h"
#include "media/PictureBrowser/VXPictureBrowserDelegate.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "ui/base/screens/ScrollableBaseViewController.h"

class VXPicture;

class CommentPhotoForm : public ScrollableBaseViewController,
                         public VXPhotoWallDelegate,
                         public UIActionSheetDelegate,
                         public UIImagePickerControllerDelegate,
                         public VXPictureBrowserDelegate {
public:
    Ref<VXPhotoWall> photoWall;
    Ref<UIButton> photoBtn;
    bool isEditModel = false;
    long photoCount = VXPhotoWall::kMaxPhotos;        // pictures that may still be added
    std::vector<std::string> photoImages, imageURLS;  // uploaded pictures, in the wall's order
    std::vector<Ref<VXPicture>> photos, thumbs;       // what the browser shows
    long browserPictureIndex = 0;

    void addPhotos();
    void openEditor(const Ref<UIImage>& image, const std::string& referenceURL);

    void controllAddPhoto_andPhotos(long count, const std::vector<std::string>& ids) override;
    void hadPhoto_andPhotos_imageURLS(const Ref<VXPhotoWall>&, const std::vector<std::string>& ids,
                                      const std::vector<std::string>& urls) override;
    void deletedThePhoto_andPhoto_imageURLS(long left, const std::vector<std::string>& ids,
                                            const std::vector<std::string>& urls) override;
    void browserPhotoOnTheView_andImage_andIndex(const Ref<VXPhotoWall>&, const Ref<UIImage>& image, long index) override;
    void photoWallAddAction() override { addPhotos(); }
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    std::optional<unsigned long> numberOfPhotosInPhotoBrowser(const Ref<VXPictueBrowser>&) override { return photos.size(); }
    Ref<VXPicture> photoBrowser_photoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<VXPicture> photoBrowser_thumbPhotoAtIndex(const Ref<VXPictueBrowser>&, unsigned long index) override;
    Ref<UIImageView> photoBrowser_thumbImageViewAtIndex(const Ref<VXPictueBrowser>&, unsigned long) override;

protected:
    // The wall changed height: a picture was added (`added`) or one deleted.
    virtual void photoWallResized(bool added) = 0;
    // A picture was deleted (after the wall's report has been kept and the form laid out).
    virtual void photoDeleted() {}
};
