#pragma once
// The ask-a-question screen ("问答"): loads the subject tree and the credit balance into its
// form, runs the photo flow the form asks for (source sheet, picker, centred square crop,
// editor), uploads the photo and posts the question, then hands over to the question list.
// Leaving always asks first.

#include <optional>
#include <string>
#include <vector>

#include "media/PhotoEdit/EditPhotoViewControllerDelegate.h"
#include "media/PhotoEdit/PECropViewControllerDelegate.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/alerts/UIActionSheet.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "qa/Ask/AskQuestionView.h"
#include "ui/base/screens/BaseViewController.h"

class HUDView;

class AskQuestionViewController : public BaseViewController,
                                  public AskQuestionDelegate,
                                  public UIImagePickerControllerDelegate,
                                  public UIAlertViewDelegate,
                                  public UIActionSheetDelegate,
                                  public EditPhotoViewControllerDelegate,
                                  public PECropViewControllerDelegate {
public:
    AskQuestionViewController();
    ~AskQuestionViewController() override;

    Ref<AskQuestionView> askQuestionView;
    Ref<UILabel> bottomLabel;
    Ref<UIBarButtonItem> myQuestionItem;
    Json resultDic;
    std::vector<Ref<AllSubjectModel>> listArray;
    Json questionDic, noPictureDic;
    Json questionDataDic = Json::object(), noPictureQuestionDataDic = Json::object();
    std::string questionIntegralString, integralString, questionInfoString, infoString;
    Ref<UIAlertView> leaveAlert;
    Ref<UIActionSheet> photoSheet;

    void viewDidLoad() override;
    void setUpView() override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void backAction(const Ref<NSObject>& sender) override;

    // --- the form's requests
    void takePhotos() override;
    void editPhoto() override;
    void submitQuestion(const std::optional<AskQuestionSubmission>& dic) override;
    void requestServer(const AskQuestionSubmission& dic);
    void handleDataToAnimationView();
    void handleDataToAnimationViewWithNoPicture();
    void gotoMyQuestion();
    void openEditor(const Ref<UIImage>& image);
    // The crop rectangle offered for a picked image: its largest centred square.
    static CGRect centredSquare(CGSize size);

    // --- callbacks
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;
    bool cropViewController_didFinishCroppingImage_transform_cropRect(const Ref<PECropViewController>& crop,
                                                                      const Ref<UIImage>& image, CGAffineTransform,
                                                                      CGRect) override;
    bool cropViewControllerDidCancel(const Ref<PECropViewController>& crop) override;
    void photoHasChanged(const Ref<UIImage>& image) override;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;

private:
    void openPicker(UIImagePickerControllerSourceType source);
    void askWithPicture(const AskQuestionSubmission& dic, const std::optional<std::string>& picId, const Ref<HUDView>& hud);
    void handOver(const Json& data);
    std::vector<std::string> files_;  // upload files still on disk
};
