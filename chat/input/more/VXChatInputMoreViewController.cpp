/*
 * Shows a grid of actions read from a property list and turns a tap into an image message. A
 * tapped cell's key selects the photo library or the camera, both served by one shared picker that
 * reports back here. The picked image is compressed and written on a background queue, and the
 * main queue then either sends it or shows a failure notice. The action list is filled once at
 * initialisation, and the grid's data source and tap handler both index it.
 */
#include "chat/input/more/VXChatInputMoreViewController.h"

#include "chat/files/VXChatFileCacheManager.h"
#include "chat/input/more/VXActionCollectionViewCell.h"
#include "chat/send/VXSendMessageHelper.h"
#include "foundation/common/UIColor+Util.h"
#include "media/Category/UIImage+compressionSize.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Anything unusable, be it an entry that is no object, a missing key or a value that is no string,
// becomes an empty string; an action without a usable key can therefore be tapped without effect.
std::string actionText(const Json& entry, const char* key) {
    if (!entry.is_object()) return {};
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void VXChatInputMoreViewController::didInit() {
    VXChatInputBaseViewController::didInit();
    auto panel = view();
    // The panel keeps the fixed height set below, whatever its parent's size does.
    panel->autoresizingMask = UIViewAutoresizingNone;
    panel->setFrame({0, 0, UIScreen::mainScreen()->bounds().size.width, kHeight});
    // The list is read before the grid is created, so the grid's first load already finds the
    // entries. With a missing or malformed file the list stays an empty array and the grid has no
    // cells.
    if (auto path = NSBundle::mainBundle()->pathForResource("ChatInputMore", "plist"))
        if (auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(*path); list && list->is_array())
            editList = *list;
    panel->addSubview(collectionView());
    // Added after the grid, so that the line is drawn over its top edge.
    auto hairline = make<UIView>(CGRect{0, 0, panel->bounds().size.width, 0.5});
    hairline->setBackgroundColor(UIColor::colorWithWhite(0.8, 1));
    panel->addSubview(hairline);
}

// Created on the first call and kept; later calls return the same grid.
Ref<UICollectionView> VXChatInputMoreViewController::collectionView() {
    if (collectionView_) return collectionView_;
    const CGFloat W = UIScreen::mainScreen()->bounds().size.width;
    // Four cells of 59 take 236 points, and the rest is split into five equal gaps: two side
    // insets and three between cells. At a width of 375 that is 139 / 5 = 27.8. The 13 below is
    // only a minimum; the flow layout spreads a full row over the width left between the insets,
    // which brings the inner gaps to the same 27.8.
    const CGFloat spacing = (W - 236) / 5;
    auto layout = make<UICollectionViewFlowLayout>();
    layout->itemSize = {59, 80};
    layout->scrollDirection = UICollectionViewScrollDirectionVertical;
    layout->minimumInteritemSpacing = 13;
    layout->minimumLineSpacing = spacing;
    layout->sectionInset = {20, spacing, 27, spacing};
    collectionView_ = make<UICollectionView>(CGRect{0, 0, W, kHeight}, layout);
    collectionView_->showsVerticalScrollIndicator = false;
    collectionView_->setBackgroundColor(UIColor_Util::colorWithHexString("#F4F4F6"));
    // Must come before the first dequeue, which asks for this same identifier.
    collectionView_->registerClass<VXActionCollectionViewCell>(VXActionCollectionViewCell::kIdentifier);
    auto me = self<VXChatInputMoreViewController>();
    collectionView_->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(me));
    collectionView_->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(me));
    return collectionView_;
}

Ref<UIImagePickerController> VXChatInputMoreViewController::imagePicker() {
    if (imagePicker_) return imagePicker_;
    imagePicker_ = make<UIImagePickerController>();
    imagePicker_->modalPresentationStyle = UIModalPresentationFullScreen;
    imagePicker_->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(self<VXChatInputMoreViewController>());
    return imagePicker_;
}

long VXChatInputMoreViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return static_cast<long>(editList.size());
}

Ref<UICollectionViewCell> VXChatInputMoreViewController::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& grid,
                                                                                               const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<VXActionCollectionViewCell>(
        grid->dequeueReusableCellWithReuseIdentifier(VXActionCollectionViewCell::kIdentifier, indexPath));
    // An index outside the list gets the cell back unfilled. For a valid one both picture and
    // title are set each time, since a reused cell still carries those of its previous action.
    if (!cell || indexPath.item < 0 || indexPath.item >= static_cast<long>(editList.size())) return cell;
    const Json& entry = editList[static_cast<size_t>(indexPath.item)];
    cell->imageView->setImage(UIImage::imageNamed(actionText(entry, "icon")));
    cell->nameLabel->setText(actionText(entry, "name"));
    return cell;
}

void VXChatInputMoreViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&,
                                                                            const NSIndexPath& indexPath) {
    if (indexPath.item < 0 || indexPath.item >= static_cast<long>(editList.size())) return;
    didSelectWithKey(actionText(editList[static_cast<size_t>(indexPath.item)], "key"));
}

// A key other than these two is ignored, so a new entry in the list needs a branch here before it
// does anything.
void VXChatInputMoreViewController::didSelectWithKey(const std::string& key) {
    if (key == "picture") showPictureView();
    else if (key == "camera") showCameraView();
}

void VXChatInputMoreViewController::showPictureView() { openPicker(UIImagePickerControllerSourceTypePhotoLibrary); }
void VXChatInputMoreViewController::showCameraView() { openPicker(UIImagePickerControllerSourceTypeCamera); }

void VXChatInputMoreViewController::openPicker(UIImagePickerControllerSourceType source) {
    // Tells the delegate that editing has ended before the picker covers the screen.
    if (auto d = delegate.lock()) d->chatInputDidEndEdit();
    auto picker = imagePicker();
    // Library and camera share the one picker, so the source has to be set at each opening or the
    // previous choice would remain.
    picker->sourceType = source;
    picker->mediaTypes = {kUTTypeImage, kUTTypeJPEG, kUTTypePNG};
    // The navigation controller presents the picker if there is one, otherwise the parent does;
    // with neither, nothing opens.
    Ref<UIViewController> host = navigationController();
    if (!host) host = parentViewController();
    if (host) host->presentViewController(picker, true);
}

void VXChatInputMoreViewController::imagePickerController_didFinishPickingMediaWithInfo(
    const Ref<UIImagePickerController>& picker, const UIImagePickerMediaInfo& info) {
    auto image = info.originalImage;
    picker->dismissViewControllerAnimated(true);
    sendImageMessage(image);
}

void VXChatInputMoreViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

// Does nothing without an image, which also covers a pick that delivered none. The size sent along
// is that of the picked image, read before compression.
void VXChatInputMoreViewController::sendImageMessage(const Ref<UIImage>& image) {
    if (!image) return;
    const auto name = VXChatFileCacheManager::generateJpgImageName();
    const auto path = VXChatFileCacheManager::imageCachePathWithName(name).value_or("");
    const CGSize size = image->size();
    // Taken at the moment of the pick: the blocks capture this instead of the controller, so the
    // send does not depend on the panel still being there once the file is written.
    auto target = chatInfo;
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [image, path, size, target] {
        const Bytes jpeg = UIImage_compressionSize::vx_jpgDataWithCompressionSize(image, kJpegLimitMiB);
        // An empty result from the compression counts as a failure and skips the write.
        const bool written = !jpeg.empty() && NSDataWriteToFile(jpeg, path, true);
        // Back to the main queue, because the notice is user interface work.
        dispatch_async(dispatch_get_main_queue(), [written, path, size, target] {
            // A message whose picture was never written could not be uploaded: nothing goes out.
            if (!written) {
                HUDView::showMessage("图片保存失败", nullptr, false, 2.0);
                return;
            }
            VXSendMessageHelper::sendImageMessage(path, size, target);
        });
    });
}
