#pragma once
// The request form "帮我找老师": subject, teacher's sex, lesson way, price band, address where
// the way needs one, and a written or spoken note; "开始找" checks, confirms and posts it, then
// follows the answers on the applicant screen.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "course/picker/ClassCategoryViewControllerDelegate.h"
#include "findteacher/Voice/AudioPlayButton.h"
#include "media/Voice/AudioView.h"
#include "platform/media/AVAudioPlayer.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/editing/UITextField.h"
#include "ui/base/screens/BaseViewController.h"

class CityModel;
class CustomAlertView;
class NSTimer;
class VXAnswerRecordView;
class VXAudioBufferRecorder;
class UITextField;
class UIButton;
struct NSNotification;

class LookingForTeacherViewController : public BaseViewController,
                                        public UITableViewDataSource,
                                        public UITableViewDelegate,
                                        public ClassCategoryViewControllerDelegate,
                                        public AudioViewDelegate,
                                        public AudioPlayButtonDelegate,
                                        public AVAudioPlayerDelegate,
                                        public UITextFieldDelegate {
public:
    static constexpr long kAddressLimit = 20;
    static constexpr long kTextLimit = 40;
    static constexpr double kClosedPopDelay = 2.1;

    // --- the request being composed
    int64_t subjece_id = 0;
    int64_t teacher_sex = 2;
    int64_t lesson_type = 0;
    std::string classWayStr;
    std::optional<std::string> location;
    double lng = 0, lat = 0;
    int64_t pay_low_price = 0, pay_up_price = 0;
    bool isAudition = true;
    int64_t a_city_id = 0;
    Ref<CityModel> cityResult;
    std::optional<std::string> message_text, message_audio;
    int64_t audio_length = 0;
    // The recorded clip waiting for upload (a file in the temporary folder).
    std::string audioUrl;

    // --- the spoken note: a press state machine over the two buttons' control events
    static constexpr double kHoldToRecord = 0.5;
    static constexpr double kRecordLimit = 180;
    static constexpr float kRecordSampleRate = 8000;
    std::string inputType = "text";  // "text" or "voice"
    std::string type = "play";       // "voice" while a press records
    Ref<VXAudioBufferRecorder> audioRecorder;
    bool isRecording = false;
    Ref<NSTimer> tapTimer;
    Ref<AVAudioPlayer> audioPlayer;
    Ref<VXAnswerRecordView> recordView;
    Ref<AudioView> recordButton;
    Ref<AudioPlayButton> playButton;
    bool hasClip() const { return !audioUrl.empty() && audio_length > 0; }
    std::optional<NSIndexPath> selectCellIndex;
    std::vector<std::vector<Json>> dataArray;

    // --- views
    Ref<UITableView> tableView;
    std::vector<Ref<UIButton>> wayButtons;
    Ref<UITextField> addressField, noteField;
    Ref<UIButton> switchButton, findButtonView;
    Ref<UIView> recoStatusView;  // shown in voice mode in place of the note field
    Ref<CustomAlertView> shownAlert;
    bool isVoiceMode() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void backAction(const Ref<NSObject>& sender) override;

    void wayButtonTapped(const Ref<UIButton>& sender);
    void switchNoteMode();
    // Writes a chosen value into the row last tapped (nothing for a missing or empty value).
    void replaceData(const std::optional<std::string>& value);
    void selectedCategory(const Ref<SubjectModel>& subject) override;
    void getCurrentCityID();
    void textDidChange(const NSNotification& note);
    // Return cuts both fields to their limits and closes the keyboard.
    bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
    // The keyboard lifts the table until the note field is clear of it (plus a margin), and
    // puts it back when it goes; a touch outside the fields ends editing.
    static constexpr CGFloat kKeyboardClearance = 40;
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    // The map address picker (opened through its key; it hands back "location_addr", "lng", "lat").
    using AddressChosen = std::function<void(const Json&)>;
    void openAddressPicker(const std::string& shownAddress);

    void recordTouchDown();
    void playTouchDown();
    void touchUpInside();
    void touchUpOutside();
    void dragOutside();
    void dragInside();
    void cancelAudio() override;
    void didStartRecordingVoiceAction();
    bool canRecord();
    void playAudio();
    void showHint(const std::string& hint);
    void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) override;

    // --- submission
    void findButton(const Ref<NSObject>& sender);
    // The first failing check's toast text, or nothing when the form may be posted.
    std::optional<std::string> checkInfo() const;
    void searchServer();

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Ref<UITableViewCell> wayStripCell();
    Ref<UITableViewCell> addressCell();
    Ref<UITableViewCell> noteCell();
    void showChoices(const std::vector<std::string>& titles, const std::string& current,
                     std::function<void(long index, const std::string& title)> chosen);
    void confirmAndSubmit();
    void uploadThenSubmit();
    void buildVoiceBox();
    void finishRecording();
    void recorderReported(const std::string& path, int64_t seconds, bool success, bool final);
    void stopPlayback();
    void dropRecorder();
    Ref<UITableViewCell> wayCell_, addressCell_, noteCell_;
    std::vector<Ref<NSObject>> observers_;
};
