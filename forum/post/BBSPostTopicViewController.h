#pragma once
// The screen on which a signed-in user writes a new thread in one forum group: a title, a body
// and up to nine photos. On send it checks the inputs, uploads every photo without a storage id
// as its own request, all at once, then posts the thread; the profile codes lead through the
// facade's profile flows and send again.
//
// Each send has a generation: an upload or thread reply of an earlier send still fills its
// photo's slot but never starts a thread step, so a re-send after a failure posts one thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forum/core/BBSNetwork.h"
#include "forum/post/BBSComposeToolbar.h"
#include "forum/post/BBSSelectPhotosView.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/images/UIImagePickerController.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/controllers/UIViewController.h"

class BBSPostTopicViewController;

class BBSPostTopicViewControllerDelegate {
public:
    virtual ~BBSPostTopicViewControllerDelegate() = default;
    // YES after the server accepted the thread, NO when it reports the user muted.
    virtual void postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&, bool) {}
};

class BBSPostTopicViewController : public UIViewController,
                                   public BBSComposeToolbarDelegate,
                                   public BBSSelectPhotoDelegate,
                                   public UITextFieldDelegate,
                                   public UITextViewDelegate,
                                   public UIImagePickerControllerDelegate {
public:
    static constexpr const char* kFailedMark = "--failed--";
    static constexpr unsigned long kTitleLimit = 24;
    static constexpr unsigned long kBodyLimit = 10000;
    static constexpr long kMostPhotos = 9;
    static constexpr CGFloat kPanelHeight = 215, kToolbarHeight = 35, kBodyChrome = 98;

    void didInit() override;
    ~BBSPostTopicViewController() override;

    Weak<BBSPostTopicViewControllerDelegate> delegate;
    std::string groupID;

    Ref<UITextField> nameField;
    Ref<UIView> middleView;
    Ref<BBSPostTopicTextView> postTopicTextView;
    Ref<UIView> bottomView;
    Ref<BBSComposeToolbar> composeToolbar;
    Ref<BBSSelectPhotosView> selectPhotoView;
    Ref<UIBarButtonItem> sendItem;
    std::vector<std::string> chosenImages;  // temporary JPEG files, in grid order
    std::map<long, std::string> imageDict;  // photo index → storage id or the failure mark
    int64_t randomNumber = 0;
    bool isshow = true;
    CGRect keyboardF{};

    // How requests leave (the forum's request layer); a test may route them elsewhere.
    using Sender =
        std::function<Ref<VXCNNetRequestOperation>(const Ref<VXCNRequestParams>&, BBSNetwork::Success, BBSNetwork::Failure)>;
    Sender sender;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void backButton();
    void composeToolbar_didClickButton(const Ref<BBSComposeToolbar>& toolbar, int buttonType) override;
    void selectPicture();
    void openImagePicker();
    void openCamera();
    void OpenCancel();
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;
    // Each picture: an 80 × 80 thumbnail in the grid, the full picture as a JPEG file.
    void addPickedImages(const std::vector<Ref<UIImage>>& images);
    static Ref<UIImage> thumbnailWithImage(const Ref<UIImage>& image, CGSize size);
    void setupSmallimageiconNumber(long count) override;
    void deleteImage(long index) override;

    void sendTopic();
    void uploadImagesAndSendThread();
    void sendThread();

    void textFiledEditChanged(const NSNotification& notification);
    void textViewEditChanged(const NSNotification& notification);
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
    void keyboardWillChangeFrame(const NSNotification& notification);
    void handleSwipeFrom();
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    void messageShow(const std::string& text);
    void showPromptViewWithContent(const std::string& text);
    std::string folderName() const { return std::to_string(randomNumber); }

private:
    void setUpView();
    void refreshSendItem();
    void raisePanel();
    void placePanel(CGFloat panelTop, CGFloat bodyHeight, double duration);
    void endSending(bool enableSend, const std::string& toast);
    void handleThreadReply(const Json& reply, const BBSNetwork::Failure& failure);
    void askProfile(long code);
    Ref<VXCNNetRequestOperation> send(const Ref<VXCNRequestParams>& request, BBSNetwork::Success success,
                                      BBSNetwork::Failure failure);
    uint64_t generation_ = 0;
    bool threadStepRan_ = false;
};
