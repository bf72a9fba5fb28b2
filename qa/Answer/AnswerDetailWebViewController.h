#pragma once
// A teacher's answer to one of the student's questions: the answer thread as a web page, with
// the answer input bar under it. Each reply (text, photo or voice clip) becomes one
// "wenda/answer" request naming the question and the teacher; photos and clips are uploaded
// first. A push of type 12002 about the same question and teacher reloads the page.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/alerts/UIAlertView.h"
#include "qa/InputBar/VXAnswerMessageToolBar.h"
#include "routing/BaseWebViewController.h"

class HUDView;
class VXAudioBufferRecorder;

class AnswerDetailWebViewController : public BaseWebViewController,
                                      public VXAnswerMessageToolBarDelegate,
                                      public DXChatBarMoreViewDelegate {
public:
    static constexpr int kAnswerPushType = 12002;
    static constexpr double kClipLimitSeconds = 120;

    ~AnswerDetailWebViewController() override;

    std::optional<std::string> quesitonId, teacherNum;
    void setQuesitonId(const std::optional<std::string>& id) { quesitonId = id; }
    void setTeacherNum(const std::optional<std::string>& number) { teacherNum = number; }

    Ref<VXAnswerMessageToolBar> chatToolBar();
    Ref<UIImagePickerController> imagePicker();
    Ref<VXAudioBufferRecorder> audioRecorder();
    // The recorder made for the current recording, if any (audioRecorder() makes one).
    const Ref<VXAudioBufferRecorder>& currentRecorder() const { return audioRecorder_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // --- the bar
    void didChangeFrameToHeight(CGFloat height) override;
    bool inputTextViewWillBeginEditing(const Ref<XHMessageTextView>&) override { return true; }
    bool didSendText(const std::string& text) override;
    bool didStartRecordingVoiceAction(const Ref<UIView>& recordView) override;
    bool didCancelRecordingVoiceAction(const Ref<UIView>& recordView) override;
    bool didFinishRecoingVoiceAction(const Ref<UIView>& recordView) override;
    bool moreViewPhotoAction(const Ref<DXChatBarMoreView>& view) override;
    bool moreViewTakePicAction(const Ref<DXChatBarMoreView>& view) override;

    void keyBoardHidden();
    bool canRecord();
    void sendIamge(const Ref<UIImage>& image);
    void uploadAudio(const std::string& path, int64_t seconds);
    void didReceiveRemoteNotification(const NSNotification& notification);
    void applicationWillResignActive(const NSNotification& notification);
    void gotoShare(const Ref<NSObject>& sender) override;

    // The fields of a push's `p` (a URL query); a part without a value gives null.
    static Json parsePushQuery(const std::string& query);

    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;

private:
    void sendAnswer(const Json& content, const Json& pic, const Json& audio, long audioLength, const Ref<HUDView>& hud,
                    bool endEditingAfter);
    void recordingFinished(const std::string& text, int64_t seconds, bool ok, bool encoded);
    void forgetFile(const std::string& path);
    Ref<VXAnswerMessageToolBar> chatToolBar_;
    Ref<UIImagePickerController> imagePicker_;
    Ref<VXAudioBufferRecorder> audioRecorder_;
    Ref<UIAlertView> shownAlert_;
    std::vector<std::string> files_;  // upload files still on disk
};
