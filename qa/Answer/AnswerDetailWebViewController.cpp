/*
 * Runs the reply side of an answer thread shown in a web view: text, a photo or a voice clip from
 * the input bar ends in one call of sendAnswer. Text goes there directly, while a photo or clip is
 * first a file on disk, then an upload, and the answer carries the id which that upload returned.
 * files_ holds the paths waiting for an upload's reply, and forgetFile takes them off again. The
 * bar, picker and recorder are made by their accessors on first call, so code that must not create
 * one reads the member instead. Request callbacks hold the screen strongly; the animation, picker
 * dismissal and recorder callbacks hold it weakly.
 */
#include "qa/Answer/AnswerDetailWebViewController.h"

#include <cstdio>

#include "app/Base/AppNotifications.h"
#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "media/Category/UIImage+Compress.h"
#include "media/Voice/DXRecordView.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/media/ALAssetsLibrary.h"
#include "platform/media/AVCaptureDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "qa/QaColors.h"
#include "qa/QaUploadFile.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/UIViewController+HUD.h"

namespace {
// The web view's top edge inside view(), used when the bar's height changes and the web view is
// laid out again.
constexpr CGFloat kAnswerTop = 64;
}  // namespace

AnswerDetailWebViewController::~AnswerDetailWebViewController() {
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    if (chatToolBar_) chatToolBar_->delegate.reset();
    if (audioRecorder_) {
        // The callback is cleared before the cancel, so a cancel that reports its end cannot call
        // into a screen that is being destroyed.
        audioRecorder_->finishCallback = nullptr;
        audioRecorder_->cancelRecord();
    }
    // Paths leave files_ when their upload answers or fails; whatever is still listed here got
    // neither, and its file would stay on disk.
    for (const auto& path : files_) QaUploadFile::remove(path);
}

// --- made on first use

Ref<VXAnswerMessageToolBar> AnswerDetailWebViewController::chatToolBar() {
    // The bar sits on the bottom edge: in a view 667 high, a bar of 46 would start at y = 621. The
    // flexible top margin keeps it at the bottom when the view's height changes later.
    if (!chatToolBar_) {
        CGSize size = view()->bounds().size;
        CGFloat h = VXAnswerMessageToolBar::defaultHeight();
        chatToolBar_ = make<VXAnswerMessageToolBar>(CGRect{{0, size.height - h}, {size.width, h}});
        chatToolBar_->autoresizingMask = UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleRightMargin;
        // The screen owns the bar, so the bar refers back weakly; a strong reference would keep
        // both alive for good.
        chatToolBar_->delegate = Weak<VXAnswerMessageToolBarDelegate>(weakSelf<AnswerDetailWebViewController>());
    }
    return chatToolBar_;
}

// One picker serves both the photo library and the camera. Callers set sourceType and mediaTypes
// before each presentation, because the values of the last use are still in it.
Ref<UIImagePickerController> AnswerDetailWebViewController::imagePicker() {
    if (!imagePicker_) {
        imagePicker_ = make<UIImagePickerController>();
        imagePicker_->view()->setBackgroundColor(qaColor(0xF8F8F9));
        imagePicker_->delegate = Weak<UIImagePickerControllerDelegate>(weakSelf<AnswerDetailWebViewController>());
    }
    return imagePicker_;
}

Ref<VXAudioBufferRecorder> AnswerDetailWebViewController::audioRecorder() {
    // The same recorder is used again until viewWillDisappear drops it; the next call then makes a
    // new one.
    if (!audioRecorder_) audioRecorder_ = make<VXAudioBufferRecorder>(8000.0f);
    return audioRecorder_;
}

// --- life cycle

void AnswerDetailWebViewController::viewDidLoad() {
    BaseWebViewController::viewDidLoad();
    // The base class has set up its view by now. The web view gives up the bar's height at its
    // lower end, otherwise the bar would cover the last lines of the page.
    if (webView) {
        CGRect f = webView->frame();
        f.size.height -= VXAnswerMessageToolBar::defaultHeight();
        webView->setFrame(f);
    }
    setHideBackgroundTitle(true);
    // This call creates chatToolBar_, which the next statement dereferences without a check, so
    // the two must stay in this order.
    view()->addSubview(chatToolBar());
    // The panel behind the bar has a delegate of its own for the photo and camera buttons. The
    // cast gives null for another kind of view, and the panel is then left alone.
    if (auto panel = cast<DXChatBarMoreView>(chatToolBar_->moreView))
        panel->delegate = Weak<DXChatBarMoreViewDelegate>(weakSelf<AnswerDetailWebViewController>());
    auto center = NSNotificationCenter::defaultCenter();
    // Both observers are taken back in the destructor by one removeObserver(this).
    center->addObserver(self<AnswerDetailWebViewController>(), &AnswerDetailWebViewController::didReceiveRemoteNotification,
                        kAppRemoteNotification);
    center->addObserver(self<AnswerDetailWebViewController>(), &AnswerDetailWebViewController::applicationWillResignActive,
                        UIApplicationWillResignActiveNotification);
}

void AnswerDetailWebViewController::viewDidAppear(bool animated) {
    BaseWebViewController::viewDidAppear(animated);
    // Registered on appearing and removed in viewDidDisappear, so the bar does not follow a
    // keyboard raised for another screen.
    chatToolBar()->regeditKeyboardNotification();
}

void AnswerDetailWebViewController::viewDidDisappear(bool animated) {
    BaseWebViewController::viewDidDisappear(animated);
    chatToolBar()->unRegeditKeyboardNotification();
}

void AnswerDetailWebViewController::viewWillDisappear(bool animated) {
    BaseWebViewController::viewWillDisappear(animated);
    // Leaving the screen discards a running recording. The screen is still alive here, so its weak
    // reference would still lock; with the callback cleared first, a cancel that reports its end
    // cannot start an upload or show a hint.
    if (audioRecorder_) {
        audioRecorder_->finishCallback = nullptr;
        audioRecorder_->cancelRecord();
        audioRecorder_ = nullptr;
    }
    setOnPageVisibility(true);
}

void AnswerDetailWebViewController::applicationWillResignActive(const NSNotification&) { setOnPageVisibility(true); }

// --- following the bar

void AnswerDetailWebViewController::didChangeFrameToHeight(CGFloat height) {
    if (!webView) return;
    Weak<AnswerDetailWebViewController> weak = weakSelf<AnswerDetailWebViewController>();
    CGFloat viewHeight = view()->bounds().size.height;
    UIView::animateWithDuration(
        0.25, 0, UIViewAnimationOptionBeginFromCurrentState,
        [weak, height, viewHeight] {
            auto me = weak.lock();
            if (!me || !me->webView) return;
            CGRect f = me->webView->frame();
            me->webView->setFrame({{f.origin.x, kAnswerTop}, {f.size.width, viewHeight - kAnswerTop - height}});
        },
        [weak](bool) {
            auto me = weak.lock();
            if (!me || !me->webView) return;
            auto scroll = me->webView->scrollView();
            CGFloat y = scroll->contentSize().height - me->webView->frame().size.height;
            scroll->setContentOffset({0, y}, true);
        });
}

void AnswerDetailWebViewController::keyBoardHidden() { chatToolBar()->endEditing(true); }

// --- replies

void AnswerDetailWebViewController::sendAnswer(const Json& content, const Json& pic, const Json& audio, long audioLength,
                                               const Ref<HUDView>& hud, bool endEditingAfter) {
    // The strong reference keeps the screen alive until the request is answered, even if the user
    // has left it.
    auto me = self<AnswerDetailWebViewController>();
    APIClient::networkAddAnswerWithQuesNum(
        quesitonId.value_or(""), teacherNum.value_or(""), content, pic, audio, audio.is_null() ? Json() : Json(audioLength),
        [me, hud, endEditingAfter](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (reply && reply->code == 1) {
                hud->hide(true);
                me->setRefresh();
            } else {
                hud->showError(reply ? reply->message : "");
            }
            // Runs after a refused answer as well as an accepted one, but not when the request
            // itself fails: the keyboard then stays as it was.
            if (endEditingAfter) me->chatToolBar()->endEditing(true);
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->hide(true); });
}

bool AnswerDetailWebViewController::didSendText(const std::string& text) {
    // Empty text is reported as handled, without a request or a hud.
    if (text.empty()) return true;
    auto hud = HUDView::showMessag("提交中...", nullptr);
    sendAnswer(text, Json(), Json(), 0, hud, true);
    return true;
}

// --- photos

bool AnswerDetailWebViewController::moreViewPhotoAction(const Ref<DXChatBarMoreView>&) {
    keyBoardHidden();
    // Without a photo source nothing is presented, yet the action still counts as handled, as it
    // does on the other ways out.
    if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeSavedPhotosAlbum)) return true;
    auto picker = imagePicker();
    picker->sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
    picker->mediaTypes = {kUTTypeImage};
    presentViewController(picker, true);
    return true;
}

bool AnswerDetailWebViewController::moreViewTakePicAction(const Ref<DXChatBarMoreView>&) {
    keyBoardHidden();
    if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera)) return true;
    auto status = AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo);
    // Only a restricted or denied camera stops here. A status not yet determined goes on to the
    // picker.
    if (status == AVAuthorizationStatusRestricted || status == AVAuthorizationStatusDenied) {
        shownAlert_ = make<UIAlertView>("无法使用相机", "请在iPhone的\"设置-隐私-相机\"选项中,允许Quorvel访问你的相机", nullptr,
                                        std::string("好"));
        shownAlert_->show();
        return true;
    }
    auto picker = imagePicker();
    picker->sourceType = UIImagePickerControllerSourceTypeCamera;
    picker->mediaTypes = {kUTTypeImage};
    presentViewController(picker, true);
    return true;
}

void AnswerDetailWebViewController::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>&,
                                                                                        const UIImagePickerMediaInfo& info) {
    Ref<UIImage> original = info.originalImage;
    // The compressed copy is what gets uploaded; the original goes to the photo album at full
    // size, and a failure to save it there is ignored.
    Ref<UIImage> scaled = UIImage_Compress::compressedImage(original);
    if (original) UIImageWriteToSavedPhotosAlbum(original, [](const Ref<NSError>&) {});
    Weak<AnswerDetailWebViewController> weak = weakSelf<AnswerDetailWebViewController>();
    // Sending starts once the picker is dismissed, so the hud appears on this screen's view and
    // not beneath the picker. The scaled image is held by the callback itself and does not depend
    // on the picker.
    dismissViewControllerAnimated(true, [weak, scaled] {
        if (auto me = weak.lock()) me->sendIamge(scaled);
    });
}

void AnswerDetailWebViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>&) {
    dismissViewControllerAnimated(true);
}

// Deletes the file and drops its path from the list. Pass a copy, as the upload callbacks do: a
// reference to an element of files_ could change while std::remove shifts the entries.
void AnswerDetailWebViewController::forgetFile(const std::string& path) {
    QaUploadFile::remove(path);
    files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
}

// Encodes the image, writes it to a file off the main thread, uploads the file and then answers
// with the returned id. One hud covers the whole way, so each exit must close it or hand it on.
void AnswerDetailWebViewController::sendIamge(const Ref<UIImage>& image) {
    auto hud = HUDView::showMessag("提交中...", view());
    // A null image and a failed encoding both give empty data, and both end in the same error
    // message.
    Bytes data = image ? UIImageJPEGRepresentation(image, 1.0) : Bytes{};
    if (data.empty()) {
        hud->hide(false);
        HUDView::showError("发送失败", view());
        return;
    }
    auto me = self<AnswerDetailWebViewController>();
    // The bytes are moved into the block, not copied, as an image at quality 1.0 can be large.
    // Just the write happens on the global queue.
    dispatch_async(dispatch_get_global_queue(0, 0), [me, hud, data = std::move(data)] {
        auto path = QaUploadFile::write(data, "Answer", ".jpg");
        // Back on the main queue before touching files_, the hud or the network call. files_ has
        // no lock, so its changes must stay on one thread.
        dispatch_async(dispatch_get_main_queue(), [me, hud, path] {
            if (!path) {
                hud->hide(false);
                HUDView::showError("发送失败", me->view());
                return;
            }
            // Listed before the upload starts, so that forgetFile finds the path even if a
            // callback comes at once.
            me->files_.push_back(*path);
            APIClient::networkUpLoadImageWithAttachement(
                *path,
                [me, hud, path = *path](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                    me->forgetFile(path);
                    // The file is already deleted at this point, so a refused upload cannot be
                    // retried from it; the user has to pick the photo again.
                    if (!reply || reply->code != 1) return hud->showError(reply ? reply->message : "");
                    me->sendAnswer(Json(), jsonValue(reply->result, "id"), Json(), 0, hud, false);
                },
                [me, hud, path = *path](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                    me->forgetFile(path);
                    hud->hide(true);
                },
                nullptr);
        });
    });
}

// --- voice clips

bool AnswerDetailWebViewController::canRecord() {
    // A status not yet determined counts as allowed here, so the first recording attempt is not
    // blocked by the alert.
    auto status = PermissionProvider::forKind(PermissionKindMicrophone)->status;
    return status != PlatformAuthorizationDenied && status != PlatformAuthorizationRestricted;
}

bool AnswerDetailWebViewController::didStartRecordingVoiceAction(const Ref<UIView>& recordView) {
    if (!canRecord()) {
        shownAlert_ = make<UIAlertView>("无法录音", "请在iPhone的\"设置-隐私-麦克风\"选项中,允许Quorvel访问你的手机麦克风",
                                        nullptr, std::string("好"));
        shownAlert_->show();
        return true;
    }
    audioRecorder()->duration = kClipLimitSeconds;
    setOnPageVisibility(true);
    Weak<AnswerDetailWebViewController> weak = weakSelf<AnswerDetailWebViewController>();
    Weak<UIView> weakHud = recordView;
    // The start is put off by 0.1 seconds on the main queue. The screen and the record view are
    // held weakly meanwhile, as either may go before the block runs.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(0.1 * 1e9)), dispatch_get_main_queue(), [weak, weakHud] {
        auto me = weak.lock();
        if (!me) return;
        auto recorder = me->audioRecorder();
        Weak<VXAudioBufferRecorder> weakRecorder = recorder;
        // The recorder appears in its own callback as a weak reference; a strong one would let a
        // recorder that stores the callback keep itself alive.
        recorder->startRecord([weak, weakHud, weakRecorder](bool started) {
            auto screen = weak.lock();
            if (!screen) return;
            // When the recorder does not start, the user gets a hint and the record view is never
            // added to the screen.
            if (!started) return UIViewController_HUD::showHint(screen, "录音失败");
            auto hud = weakHud.lock();
            auto rec = weakRecorder.lock();
            if (auto answerHud = cast<VXAnswerRecordView>(hud)) answerHud->setAudioResource(rec);
            // A record view that has gone is skipped, and metering is still switched on for the
            // running recording.
            if (hud) {
                screen->view()->addSubview(hud);
                screen->view()->bringSubviewToFront(hud);
            }
            if (rec) rec->enableLevelMetering(true);
        });
        recorder->finishCallback = [weak](const std::string& text, int64_t seconds, bool ok, bool encoded) {
            if (auto screen = weak.lock()) screen->recordingFinished(text, seconds, ok, encoded);
        };
    });
    return true;
}

// The meaning of text depends on ok: the clip's file path when true, a message for the user when
// false. A clip with a length above zero is uploaded, and one of zero seconds is deleted with a
// hint. When encoded is false nothing happens, and the bar's button is left as it is.
void AnswerDetailWebViewController::recordingFinished(const std::string& text, int64_t seconds, bool ok, bool encoded) {
    if (!encoded) return;
    if (ok && seconds > 0) {
        // The clip goes into the private upload folder under a name of its own.
        std::string dir = QaUploadFile::privateDirectory();
        // Keeps the file name and swaps the folder: "/tmp/a.amr" with dir "/private" becomes
        // "/private/a.amr". A path without a slash also works, since npos + 1 is 0 and the whole
        // text is taken.
        std::string moved = dir.empty() ? text : dir + "/" + text.substr(text.rfind('/') + 1);
        // A rename can fail, for instance across file systems. The clip is then still at its old
        // path and is uploaded from there.
        if (!dir.empty() && std::rename(text.c_str(), moved.c_str()) != 0) moved = text;
        uploadAudio(moved, seconds);
    } else if (ok) {
        QaUploadFile::remove(text);
        UIViewController_HUD::showHint(self<UIViewController>(), "录音时间太短");
    } else {
        HUDView::showMessage(text, view(), 2.0);
    }
    // Reached after an upload has begun, a clip that was too short and a failed recording alike,
    // so the record button is released in all three cases.
    chatToolBar()->recordButtonTouchUpInside();
}

bool AnswerDetailWebViewController::didCancelRecordingVoiceAction(const Ref<UIView>&) {
    // Reads the member, not the accessor: cancelling must not create a recorder just to cancel it.
    if (audioRecorder_) audioRecorder_->cancelRecord();
    return true;
}

bool AnswerDetailWebViewController::didFinishRecoingVoiceAction(const Ref<UIView>&) {
    // Stopping leads on through finishCallback to recordingFinished, where the clip is uploaded or
    // dropped; nothing is sent from here.
    if (audioRecorder_ && audioRecorder_->isRecording()) audioRecorder_->stopRecord();
    return true;
}

// Uploads the clip and then answers with its id and length. The path is listed in files_ before
// the request, and both callbacks take it off and delete the file, whatever the outcome.
void AnswerDetailWebViewController::uploadAudio(const std::string& path, int64_t seconds) {
    auto hud = HUDView::showMessag("", view());
    files_.push_back(path);
    auto me = self<AnswerDetailWebViewController>();
    APIClient::networkUpLoadAudioWithAttachement(
        path,
        [me, hud, path, seconds](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            me->forgetFile(path);
            if (!reply || reply->code != 1) return hud->showError(reply ? reply->message : "");
            // The upload's hud stays up for the second request with a new label, and sendAnswer
            // closes it.
            hud->detailsLabelText = "提交中...";
            hud->updateLayout();
            me->sendAnswer(Json(), Json(), jsonValue(reply->result, "id"), long(seconds), hud, true);
        },
        [me, hud, path](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            me->forgetFile(path);
            hud->hide(true);
        },
        nullptr);
}

void AnswerDetailWebViewController::gotoShare(const Ref<NSObject>& sender) {
    // Sharing is ignored while a clip is being recorded; otherwise the base class handles it.
    if (audioRecorder_ && audioRecorder_->isRecording()) return;
    BaseWebViewController::gotoShare(sender);
}

// --- the answer push

Json AnswerDetailWebViewController::parsePushQuery(const std::string& query) {
    Json fields = Json::object();
    // "number=7&teacher_id" gives {"number": "7", "teacher_id": null}. A key met again overwrites
    // the earlier value.
    for (auto& [key, value] : NSString_queryFields(query)) fields[key] = value ? Json(*value) : Json();
    return fields;
}

void AnswerDetailWebViewController::didReceiveRemoteNotification(const NSNotification& notification) {
    // The push type is compared as text, so kAnswerPushType is turned into "12002" first.
    if (jsonText(notification.userInfo, "c") != std::to_string(kAnswerPushType)) return;
    Json fields = parsePushQuery(jsonText(notification.userInfo, "p"));
    auto teacher = jsonOptString(fields, "teacher_id");
    auto number = jsonOptString(fields, "number");
    // Both fields must be present before they are compared. Two empty optionals are equal, so
    // without that check a push lacking both fields would reload a screen whose own ids are not
    // set.
    if (teacher && number && teacher == teacherNum && number == quesitonId) reloadWebView();
}
