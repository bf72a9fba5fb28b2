#pragma once
// The form on which a student writes the first evaluation of a purchase: the lesson (the first
// one that may be evaluated, or one chosen in the drop-down), one to five stars, 15 to 200
// characters, up to five photos (each uploading as it is added), the anonymous box, and the send
// button posting comment/addComment.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/Photo/CommentPhotoForm.h"
#include "evaluation/Write/CommentClassDropDown.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/indicators/RatingBar.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class NewCommentViewController : public CommentPhotoForm, public RatingBarDelegate {
public:
    static constexpr unsigned long kMinLength = 15, kMaxLength = 200;
    static constexpr const char* kDefaultPlaceholder = "老师水平怎么样？教学效果好不好？说说你的感受吧";

    NewCommentViewController();

    const std::optional<std::string>& teacherNumber() const { return teacherNumber_; }
    // Also the teacher number that is sent.
    void setTeacherNumber(const std::optional<std::string>& number);
    std::optional<std::string> purchase_id;
    std::optional<std::string> serial_number;
    std::function<void()> reloadWenViewBlock;
    bool isCloseWebView = false;
    bool isShowSuccessShareView = false;
    const std::optional<std::string>& notice() const { return notice_; }
    // Applies the placeholder of the current star count.
    void setNotice(const std::optional<std::string>& notice);

    long starNumber = 0;
    std::string imageIdStr;
    Json data;         // the purchase info's result
    Json lesson_list;  // the purchase's lessons
    Json teacher_list;
    std::string defaultClass = "总课程";
    std::string mainTeacherNum;
    long anonymity = 0;

    // The form.
    Ref<UIView> headerView, classInfoView, allCommentVIew, textCommentView, imageCommentView, bottomView, anonymityView;
    Ref<UILabel> className, mainTeachersLabel, classTypeLabel, startInfoLabel, limitLabel;
    Ref<RatingBar> allStarBar;
    Ref<UIPlaceHolderTextView> textView;
    Ref<UIButton> anonymityBtn, doneBtn;
    Ref<CommentClassDropDown> dropDown;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void setUpView() override;
    void requestServer() override;
    void setData(const Json& result);
    void setCanCommentLesson();
    void setDefaultClassName();
    void updateViewWithData();
    void selectClass();
    void gotoCommentViewWith(const Ref<RatingBar>& bar) override;
    void updateStarInfoLabelText();
    void updateTextViewPlaceHolder();
    void isAnonymityBtnAction();
    void doneBtnPressed();
    void contentIllegalNotice();
    void backAction(const Ref<NSObject>& sender) override;
    // A touch on the form outside the fields hides the keyboard.
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    // The count line's text for a text length in UTF-16 units.
    static std::string countLine(unsigned long length);
    void textViewDidBeginEditing(const Ref<UITextView>& textView) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;

    void photoWallUploadEnded(const Ref<VXPhotoWall>&) override;

protected:
    // Posts the form (the checks have passed and the HUD shows).
    virtual void send();
    void layoutContent();
    void photoWallResized(bool added) override { resizePhotoSection(added); }
    // The deleted tile may have been the upload a send waited for.
    void photoDeleted() override { sendWhenUploadsEnd(); }

private:
    void resizePhotoSection(bool scrollToIt);
    // A send tapped while photos upload waits for them, then posts with every id then known.
    void sendWhenUploadsEnd();
    bool sendPending_ = false;
    void chooseLesson(const Json& lesson);
    std::optional<std::string> teacherNumber_;
    std::optional<std::string> notice_;
};
