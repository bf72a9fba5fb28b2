#pragma once
// The 220-point more panel under the input bar's toolbar: a grid of the bundle's
// "ChatInputMore" actions; "picture" and "camera" open the picker, and the picked picture is
// written as a JPEG of at most 2 MB to the chat's image folder and sent once it is there.

#include "chat/input/VXChatInputBaseViewController.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/images/UIImagePickerController.h"

class VXChatInputMoreViewController : public VXChatInputBaseViewController,
                                      public UICollectionViewDataSource,
                                      public UICollectionViewDelegate,
                                      public UIImagePickerControllerDelegate {
public:
    static constexpr CGFloat kHeight = 220;
    static constexpr int64_t kJpegLimitMiB = 2;
    using VXChatInputBaseViewController::VXChatInputBaseViewController;
    void didInit() override;

    Json editList = Json::array();
    Ref<UICollectionView> collectionView();
    Ref<UIImagePickerController> imagePicker();

    void didSelectWithKey(const std::string& key);
    void showPictureView();
    void showCameraView();
    void sendImageMessage(const Ref<UIImage>& image);

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;

private:
    void openPicker(UIImagePickerControllerSourceType source);
    Ref<UICollectionView> collectionView_;
    Ref<UIImagePickerController> imagePicker_;
};
