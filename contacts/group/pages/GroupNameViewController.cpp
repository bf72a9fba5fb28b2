/*
 * Shows a group's avatar and name and, for the owner, lets both be changed. The two edits travel
 * differently: a picked image is written to a local file and uploaded at once, leaving its storage
 * id in storage_id, while the name stays in the text field. saveAction then sends the name and
 * that id together and closes the page on success. setSaveEnabled is the one switch for the save
 * button, driven by typing and by finished uploads.
 */
#include "contacts/group/pages/GroupNameViewController.h"

#include <cstdio>
#include <cstdlib>

#include "chat/files/VXChatFileCacheManager.h"
#include "chat/tools/IMLinshiTool.h"
#include "contacts/group/GroupPageLook.h"
#include "contacts/dialog/IMActionSheet.h"
#include "ui/base/hud/HUDView.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

using GroupPageLook::hex;

// Lays out the same views for everyone, then branches on ownership: the owner gets the tap, the
// edit handler and the save button, while others get a disabled field and no hint. The detail may
// be null, in which case the name is empty and no avatar is loaded.
void GroupNameViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    GroupPageLook::setUp(self<UIViewController>(), "群名称");
    const double W = view()->bounds().size.width;
    const bool owner = GroupPageLook::isOwner(groupDetail);
    faceImageView = make<UIImageView>(CGRect{(W - 70) / 2, 40, 70, 70});
    faceImageView->layer()->cornerRadius = 3;
    faceImageView->setClipsToBounds(true);
    faceImageView->setBackgroundColor(UIColor::lightGrayColor());
    if (groupDetail) GroupPageLook::loadAvatar(faceImageView, groupDetail->avatar);
    view()->addSubview(faceImageView);
    tipLable = make<UILabel>(CGRect{(W - 100) / 2, 120, 100, 20});
    tipLable->setBackgroundColor(UIColor::clearColor());
    tipLable->setFont(UIFont::systemFontOfSize(13));
    tipLable->textColor = hex("#6d6e6e");
    tipLable->textAlignment = NSTextAlignmentCenter;
    tipLable->setText("点击换头像");
    view()->addSubview(tipLable);
    auto row = make<UIView>(CGRect{0, 160, W, 44});
    row->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(row);
    nameTextField = make<UITextField>(CGRect{15, 0, W - 30, 44});
    nameTextField->setBackgroundColor(UIColor::clearColor());
    nameTextField->font = UIFont::systemFontOfSize(13);
    nameTextField->setText(groupDetail ? groupDetail->group_name : std::string());
    row->addSubview(nameTextField);
    if (owner) {
        faceImageView->userInteractionEnabled = true;
        faceImageView->addGestureRecognizer(
            make<UITapGestureRecognizer>(self<GroupNameViewController>(), &GroupNameViewController::faceImagePressed));
        nameTextField->addTarget(self<GroupNameViewController>(), &GroupNameViewController::textFieldChanged,
                                 UIControlEventEditingChanged);
        saveBtn = make<UIButton>(CGRect{0, 0, 50, 25});
        saveBtn->setTitle(std::string("保存"), UIControlStateNormal);
        saveBtn->addTarget(self<GroupNameViewController>(), &GroupNameViewController::saveAction, UIControlEventTouchUpInside);
        navigationItem()->setRightBarButtonItem(make<UIBarButtonItem>(Ref<UIView>(saveBtn)));
        // Nothing has changed yet, so saving starts off. This has to follow the creation of
        // saveBtn, because setSaveEnabled does nothing without a button.
        setSaveEnabled(false);
    } else {
        faceImageView->userInteractionEnabled = false;
        nameTextField->setEnabled(false);
        tipLable->setHidden(true);
    }
}

void GroupNameViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

// Blocks taps through userInteractionEnabled and shows the state by colour. The button exists for
// the owner alone, hence the null test.
void GroupNameViewController::setSaveEnabled(bool enabled) {
    if (!saveBtn) return;
    saveBtn->userInteractionEnabled = enabled;
    saveBtn->setTitleColor(enabled ? UIColor::orangeColor() : hex("#9d9e9e"), UIControlStateNormal);
}

void GroupNameViewController::textFieldChanged() {
    // An uploaded avatar is worth saving by itself, so from then on going back to the old name
    // must not turn the button off.
    if (storage_id != 0) return;
    const std::string text = nameTextField->text();
    // With the name "abc", typing "abcd" enables saving, while returning to "abc" or clearing the
    // field disables it.
    if (groupDetail && text == groupDetail->group_name) setSaveEnabled(false);
    else setSaveEnabled(!text.empty());
}

void GroupNameViewController::faceImagePressed() {
    view()->endEditing(true);
    actionSheet = make<IMActionSheet>();
    Weak<GroupNameViewController> weak = weakSelf<GroupNameViewController>();
    actionSheet->showWithTitle(
        "请选择上传方式", {"从相册选择", "打开相机拍照"}, -1,
        [weak](long row) {
            auto me = weak.lock();
            if (!me) return;
            // Row 1 is the camera, the second title in the list above; row 0 is the album.
            const auto source =
                row == 1 ? UIImagePickerControllerSourceTypeCamera : UIImagePickerControllerSourceTypeSavedPhotosAlbum;
            // A device without the source (no camera) offers nothing to pick from.
            if (!UIImagePickerController::isSourceTypeAvailable(source)) return;
            auto picker = make<UIImagePickerController>();
            picker->sourceType = source;
            // Limiting the picker to images keeps videos out of the choice. With editing off, the
            // delegate method below takes the original image.
            picker->mediaTypes = {kUTTypeImage};
            picker->allowsEditing = false;
            picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(me);
            me->presentViewController(picker, true);
        },
        nullptr);
}

// Uploads the picked image as JPEG at quality 0.75, which is why the extension is fixed to "jpg"
// whatever the source format was. The picker is dismissed in each case, without waiting for the
// upload.
void GroupNameViewController::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                                  const UIImagePickerMediaInfo& info) {
    if (info.mediaType == kUTTypeImage) {
        auto image = picker && picker->allowsEditing && info.editedImage ? info.editedImage : info.originalImage;
        if (image) uploadFile(UIImageJPEGRepresentation(image, 0.75), "jpg");
    }
    if (picker) picker->dismissViewControllerAnimated(true);
}

void GroupNameViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    if (picker) picker->dismissViewControllerAnimated(true);
}

// Writes the bytes to the upload cache, then uploads from that path, so a failed write ends the
// attempt before any request. Group "42" at time 1700000000.5 gives the name
// "group_42_faceimage_1700000000.500000"; its MD5 plus the extension becomes the file name. The
// time gives a later pick a file of its own.
void GroupNameViewController::uploadFile(const Bytes& data, const std::string& extension) {
    char name[160];
    std::snprintf(name, sizeof name, "group_%s_faceimage_%f", im_group_id.c_str(), NSDate::date().timeIntervalSince1970());
    const std::string folder = VXChatFileCacheManager::chatUploadFilePath();
    // The folder must exist before the write, which doesn't create it.
    if (!IMLinshiTool::ifExistDircory(folder)) IMLinshiTool::createDirectory(folder);
    const auto path =
        VXChatFileCacheManager::uploadFileCachePathwithName(IMLinshiTool::getStringWithStringByMD5(name) + "." + extension);
    if (!path || !NSDataWriteToFile(data, *path, true)) {
        HUDView::imShowError("图片上传失败", view());
        return;
    }
    Weak<GroupNameViewController> weak = weakSelf<GroupNameViewController>();
    VXIMManager::shareInstance()->uploadImageFile(
        "faceimage." + extension, *path,
        [weak, data](const Ref<NSError>& error, long storageId, const std::optional<std::string>&) {
            auto me = weak.lock();
            if (!me) return;
            // An id of 0 counts as a failure even without an error, because 0 in storage_id means
            // that no new avatar was uploaded.
            if (error || storageId == 0) {
                HUDView::imShowError("图片上传失败", me->view());
                return;
            }
            me->storage_id = storageId;
            me->setGRoupFaceImageUrl(UIImage::imageWithData(data));
        });
}

// Runs after a successful upload, so until then, and after a failure, the previous avatar stays on
// screen. Saving is enabled whether or not the name changed.
void GroupNameViewController::setGRoupFaceImageUrl(const Ref<UIImage>& image) {
    faceImageView->setImage(image);
    setSaveEnabled(true);
}

// Sends the name as it stands in the field together with storage_id, which is still 0 if no avatar
// was uploaded. On failure the page stays open with both edits kept, so the owner can press save
// again.
void GroupNameViewController::saveAction() {
    view()->endEditing(true);
    Weak<GroupNameViewController> weak = weakSelf<GroupNameViewController>();
    VXIMManager::shareInstance()->setGroupNameAvatar(std::strtol(im_group_id.c_str(), nullptr, 10), nameTextField->text(),
                                                     storage_id, [weak](const Ref<NSError>& error) {
                                                         auto me = weak.lock();
                                                         if (!me) return;
                                                         if (error) {
                                                             HUDView::imShowError("保存失败", me->view());
                                                             return;
                                                         }
                                                         me->backAction();
                                                     });
}

void GroupNameViewController::backAction() {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
