/*
 * Declares a page whose edits live in two places until they are saved: the name in nameTextField
 * and the uploaded avatar's id in storage_id. The page is its own image picker delegate, so a
 * picked image comes back to it and goes on to uploadFile.
 */
#pragma once
// "群名称": the owner changes the group's name and avatar (album or camera, uploaded at once)
// and saves both in one call; every other member sees the page read-only.

#include <string>

#include "im/core/Models/GroupDetail.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/controllers/UIViewController.h"

class IMActionSheet;

class GroupNameViewController : public UIViewController, public UIImagePickerControllerDelegate {
public:
    GroupNameViewController(std::string groupId, Ref<GroupDetail> detail)
        : im_group_id(std::move(groupId)),
          groupDetail(std::move(detail)) {}

    std::string im_group_id;
    // The name in here is what textFieldChanged compares against, so it has to stay the saved name
    // while the user types. It may be null.
    Ref<GroupDetail> groupDetail;
    Ref<UIImageView> faceImageView;
    Ref<UILabel> tipLable;
    Ref<UITextField> nameTextField;
    // Stays null for anyone but the owner.
    Ref<UIButton> saveBtn;
    // The id from the latest successful upload, or 0 while there is none. A second pick replaces
    // it.
    long storage_id = 0;
    Ref<IMActionSheet> actionSheet;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void textFieldChanged();
    void faceImagePressed();
    void saveAction();
    void backAction();
    void uploadFile(const Bytes& data, const std::string& extension);
    void setGRoupFaceImageUrl(const Ref<UIImage>& image);
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;

private:
    void setSaveEnabled(bool enabled);
};
