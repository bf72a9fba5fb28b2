/*
 * Feeds the ask form with subjects and balance, obtains its photo and posts the finished question.
 * A new photo goes from the action sheet through the system picker and the crop editor to the
 * form's setPhoto. Submitting with a photo takes two requests in sequence, the upload and then the
 * question carrying the returned id; without one, the question is posted directly. A successful
 * post leads to handOver, which pushes the question list. The temporary upload files are tracked
 * in files_ until their upload ends.
 */
#include "qa/Ask/AskQuestionViewController.h"

#include <algorithm>

#include "media/Category/UIImage+Compress.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "qa/List/MyQuestionViewController.h"
#include "qa/QaUploadFile.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIBarButtonItem+Badge.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

AskQuestionViewController::AskQuestionViewController() { listArray.reserve(10); }

// Deletes the upload files still listed, which are those whose request had not finished when the
// screen went away.
AskQuestionViewController::~AskQuestionViewController() {
    for (const auto& path : files_) QaUploadFile::remove(path);
}

void AskQuestionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("问答");
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame({{0, 0}, {60, 35}});
    button->setTitle(std::string("我的提问"), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitleColor(vx_orange(), UIControlStateNormal);
    button->setTitleColor(vx_grey_200(), UIControlStateSelected);
    button->addTarget(self<AskQuestionViewController>(), &AskQuestionViewController::gotoMyQuestion, UIControlEventTouchUpInside);
    myQuestionItem = make<UIBarButtonItem>(button);
    myQuestionItem->tintColor = vx_orange();
    myQuestionItem->width = 60;
    addRightBarButtonItems({myQuestionItem});
    isNavBarToTop = false;
    setUpView();
    // Comes last because the reply handler writes to the form, the bottom label and the bar
    // button, which must exist by then.
    requestServer();
}

void AskQuestionViewController::setUpView() {
    CGRect bounds = view()->bounds();
    askQuestionView = make<AskQuestionView>(bounds);
    // The screen owns the form, so the way back is weak; two strong references would keep both
    // alive.
    askQuestionView->askQuestionDelegate = weakSelf<AskQuestionViewController>();
    askQuestionView->askVC = weakSelf<AskQuestionViewController>();
    view()->insertSubview(askQuestionView, 0);
    bottomLabel = make<UILabel>(CGRect{{0, bounds.size.height - 60}, {bounds.size.width, 60}});
    bottomLabel->setBackgroundColor(UIColor::clearColor());
    bottomLabel->textAlignment = NSTextAlignmentCenter;
    bottomLabel->textColor = vx_grey_600();
    bottomLabel->setFont(UIFont::systemFontOfSize(12));
    // Placed under the picker overlay so that an open picker dims and covers the label.
    askQuestionView->insertSubviewBelow(bottomLabel, askQuestionView->subjectsView);
}

// --- the subject tree

void AskQuestionViewController::requestServer() {
    Weak<AskQuestionViewController> weak = weakSelf<AskQuestionViewController>();
    // On an error or a code other than 1 the form stays as it was built, with the subject row
    // disabled. The weak reference lets the screen close while the request is running.
    APIClient::networkWenDaGetAllSubjectSuccess(
        [weak](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || !reply || reply->code != 1) return;
            me->resultDic = reply->result;
            me->handleDataToUpdateView();
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void AskQuestionViewController::handleDataToUpdateView() {
    // The list is rebuilt for each reply, so a repeated load does not append the subjects twice.
    listArray.clear();
    if (jsonBool(resultDic, "read_status")) {
        UIBarButtonItem_Badge::setPointValue(myQuestionItem, std::string("-1"));
        UIBarButtonItem_Badge::setBadgeBGColor(myQuestionItem, vx_orange_600());
        UIBarButtonItem_Badge::setBadgePointSize(myQuestionItem, 6);
        // Measured from the item's width of 60, which puts the point at 56, near the right edge.
        UIBarButtonItem_Badge::setPointOriginX(myQuestionItem, myQuestionItem->width - 4);
        UIBarButtonItem_Badge::setPointOriginY(myQuestionItem, 5);
        UIBarButtonItem_Badge::setBadgeValue(myQuestionItem, std::string("-1"));
    } else {
        UIBarButtonItem_Badge::setBadgeValue(myQuestionItem, std::string("0"));
    }
    for (auto& m : AllSubjectModel::initWithNSArrayDic(jsonArray(resultDic, "wenda_subject_list"))) listArray.push_back(m);
    // Without subjects the row is disabled, and the return leaves the balance and the statistics
    // line untouched.
    if (listArray.empty()) {
        askQuestionView->canSelected = false;
        askQuestionView->reloadView();
        return;
    }
    askQuestionView->canSelected = true;
    askQuestionView->subjectsListArray = listArray;
    askQuestionView->reloadView();
    // Also preselects the highest reward this balance can pay.
    askQuestionView->setCurrentScore(jsonLong(jsonObject(resultDic, "additional"), "integral"));
    std::string total = jsonText(resultDic, "totalcount"), reply = jsonText(resultDic, "replytime");
    std::string line = "已有" + total + "个问题得到解答，平均解答时间为" + reply + "分钟";
    TextAttributes plain;
    plain.font = bottomLabel->font();
    plain.foregroundColor = bottomLabel->textColor;
    auto text = make<NSMutableAttributedString>(line, plain);
    // Ranges count the attributed string's own units, while std::string counts UTF-8 bytes, so the
    // lengths are measured through NSAttributedString.
    unsigned long totalLength = NSAttributedString(total).length(), replyLength = NSAttributedString(reply).length();
    TextAttributes orange;
    orange.foregroundColor = vx_orange();
    // The first number follows two characters and the second is followed by two. For "12" and "5"
    // the line is 22 long, so the orange ranges are 2 with length 2 and 22 - 1 - 2 = 19 with
    // length 1. Rewording the sentence's start or end means changing these offsets.
    text->addAttributes(orange, {2, totalLength});
    text->addAttributes(orange, {text->length() - replyLength - 2, replyLength});
    bottomLabel->setAttributedText(text);
}

// --- photo flow

void AskQuestionViewController::takePhotos() {
    // Kept in a member so that the click handler can tell this sheet from another one.
    photoSheet = make<UIActionSheet>("选择照片", self<AskQuestionViewController>(), std::string("取    消"), std::nullopt,
                                     std::vector<std::string>{"拍    照", "从相册选取"});
    photoSheet->showInView(view());
}

void AskQuestionViewController::actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) {
    // Index 0 is the camera and 1 the library, in the order of the titles given to the sheet.
    // Cancelling matches neither and just drops the sheet.
    if (sheet != photoSheet) return;
    photoSheet = nullptr;
    if (index == 0) openPicker(UIImagePickerControllerSourceTypeCamera);
    else if (index == 1) openPicker(UIImagePickerControllerSourceTypePhotoLibrary);
}

void AskQuestionViewController::openPicker(UIImagePickerControllerSourceType source) {
    // A device can lack a camera or refuse a source, and presenting the picker for an unavailable
    // source raises an exception in UIKit.
    if (!UIImagePickerController::isSourceTypeAvailable(source)) {
        make<UIAlertView>("提示", "设备不可用", nullptr, std::string("确定"))->show();
        return;
    }
    auto picker = make<UIImagePickerController>();
    picker->sourceType = source;
    // The picker's own editing step is off because the crop editor follows.
    picker->allowsEditing = false;
    picker->delegate = weakSelf<AskQuestionViewController>();
    presentViewController(picker, true);
}

void AskQuestionViewController::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                                    const UIImagePickerMediaInfo& info) {
    Weak<AskQuestionViewController> weak = weakSelf<AskQuestionViewController>();
    Ref<UIImage> image = info.originalImage;
    (void)picker;
    // The editor opens from the completion block, since a new screen cannot be presented while the
    // picker is still being dismissed. The image is captured by itself, so it outlives the info
    // object.
    dismissViewControllerAnimated(true, [weak, image] {
        if (auto me = weak.lock()) me->openEditor(image);
    });
}

void AskQuestionViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>&) {
    dismissViewControllerAnimated(true);
}

// The largest square that fits, placed in the middle: 4000 by 3000 gives side 3000 at x 500, y 0.
CGRect AskQuestionViewController::centredSquare(CGSize size) {
    CGFloat side = std::min(size.width, size.height);
    return {{(size.width - side) / 2, (size.height - side) / 2}, {side, side}};
}

void AskQuestionViewController::openEditor(const Ref<UIImage>& image) {
    if (!image) return;
    // The crop starts on the centred square. If no editor is made, nothing is presented and the
    // form keeps its present photo.
    auto crop = kPECropViewController.make(image, {.delegate = weakSelf<AskQuestionViewController>(),
                                                   .imageCropRect = centredSquare(image->size()),
                                                   .toolbarHidden = true});
    if (crop) presentViewController(make<BaseNavigationController>(crop), true);
}

bool AskQuestionViewController::cropViewController_didFinishCroppingImage_transform_cropRect(const Ref<PECropViewController>&,
                                                                                             const Ref<UIImage>& image,
                                                                                             CGAffineTransform, CGRect) {
    // The form receives the compressed image before the dismissal starts, so its thumbnail is in
    // place when it comes back into view.
    askQuestionView->setPhoto(UIImage_Compress::compressedImage(image));
    dismissViewControllerAnimated(true);
    return true;
}

bool AskQuestionViewController::cropViewControllerDidCancel(const Ref<PECropViewController>&) {
    dismissViewControllerAnimated(true);
    return true;
}

// The form calls this only while it holds a photo; without one it calls takePhotos.
void AskQuestionViewController::editPhoto() {
    auto editor = kEditPhotoViewController.make(askQuestionView->photo(), {.delegate = weakSelf<AskQuestionViewController>()});
    if (editor) presentViewController(editor, true);
}

// Passing null on to the form removes its photo and may disable the submit button again.
void AskQuestionViewController::photoHasChanged(const Ref<UIImage>& image) { askQuestionView->setPhoto(image); }

// --- submitting

void AskQuestionViewController::submitQuestion(const std::optional<AskQuestionSubmission>& dic) {
    if (dic) requestServer(*dic);
}

// One progress display spans both requests, so it is passed along and ends with the success or
// error of whichever step finishes the job.
void AskQuestionViewController::requestServer(const AskQuestionSubmission& dic) {
    auto hud = HUDView::showMessag("提交中...", view());
    if (!dic.photo) return askWithPicture(dic, std::nullopt, hud);
    Bytes data = UIImageJPEGRepresentation(dic.photo, 1.0);
    Weak<AskQuestionViewController> weak = weakSelf<AskQuestionViewController>();
    // The file is written in the background to keep the interface responsive, and the work then
    // returns to the main queue for the screen and the display. The submission is captured by
    // value, so later edits to the form do not change what is sent.
    dispatch_async(dispatch_get_global_queue(0, 0), [weak, hud, dic, data = std::move(data)] {
        auto path = data.empty() ? std::nullopt : QaUploadFile::write(data, "AnswerQuest", ".jpg");
        dispatch_async(dispatch_get_main_queue(), [weak, hud, dic, path] {
            auto me = weak.lock();
            // The file is not in files_ yet, so the destructor did not know of it and it has to be
            // deleted here.
            if (!me) {
                if (path) QaUploadFile::remove(*path);
                return;
            }
            // A photo that cannot be written ends like a failed upload.
            if (!path) return hud->showError("图片上传失败");
            me->files_.push_back(*path);
            // Runs on success and on failure. It holds its own copy of the path, so the file is
            // deleted even if the screen has gone; only the list entry needs the screen.
            auto done = [weak, path = *path] {
                QaUploadFile::remove(path);
                if (auto again = weak.lock())
                    again->files_.erase(std::remove(again->files_.begin(), again->files_.end(), path), again->files_.end());
            };
            APIClient::networkUpLoadImageWithAttachement(
                *path,
                [weak, hud, dic, done](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                    done();
                    auto screen = weak.lock();
                    if (!reply || reply->code != 1) return hud->showError(reply ? reply->message : "图片上传失败");
                    // The upload's id goes into the question request. If the screen was closed
                    // meanwhile, the question is not posted.
                    if (screen) screen->askWithPicture(dic, jsonAsText(jsonValue(reply->result, "id")), hud);
                },
                [hud, done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                    done();
                    hud->showError("图片上传失败");
                },
                nullptr);
        });
    });
}

void AskQuestionViewController::askWithPicture(const AskQuestionSubmission& dic, const std::optional<std::string>& picId,
                                               const Ref<HUDView>& hud) {
    // The id is kept as text and sent as a number; missing or non-numeric text becomes 0. The form
    // has already refused an empty id before this point.
    long subject = jsonAsLong(Json(askQuestionView->childId.value_or(""))).value_or(0);
    bool withPicture = dic.photo != nullptr;
    Json pic = picId ? Json(*picId) : Json();
    // A strong reference, unlike the upload's weak one: once the question is on its way, the
    // screen stays alive until the reply is handled.
    auto me = self<AskQuestionViewController>();
    APIClient::networkWenDaAskQuestionWithSubject_id(
        subject, dic.description, pic, long(dic.score),
        [me, hud, withPicture](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            // A refusal shows the server's message, or a fixed text when there is no reply. The
            // screen stays, so the user can submit again.
            if (!reply || reply->code != 1) return hud->showError(reply ? reply->message : "提交问题失败");
            (withPicture ? me->questionDic : me->noPictureDic) = reply->result;
            hud->showSuccess(reply->message);
            if (withPicture) me->handleDataToAnimationView();
            else me->handleDataToAnimationViewWithNoPicture();
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { hud->showError("提交问题失败"); });
}

// Questions with and without a photo keep their replies in separate members, but both end in
// handOver.
void AskQuestionViewController::handleDataToAnimationView() {
    questionDataDic = jsonObject(questionDic, "ask_question_data");
    questionIntegralString = jsonText(questionDataDic, "integral");
    questionInfoString = jsonText(questionDataDic, "info");
    handOver(questionDataDic);
}

void AskQuestionViewController::handleDataToAnimationViewWithNoPicture() {
    noPictureQuestionDataDic = jsonObject(noPictureDic, "ask_question_data");
    integralString = jsonText(noPictureQuestionDataDic, "integral");
    infoString = jsonText(noPictureQuestionDataDic, "info");
    handOver(noPictureQuestionDataDic);
}

void AskQuestionViewController::handOver(const Json& data) {
    auto list = make<MyQuestionViewController>();
    // The reward animation plays only for a positive amount, and only then are its two texts
    // filled in. Zero or a negative value opens the plain list.
    if (jsonLong(data, "integral") <= 0) {
        list->showTheAnimationView = false;
    } else {
        list->showTheAnimationView = true;
        list->integarlStr = jsonText(data, "integral");
        list->infoStr = jsonText(data, "info");
    }
    list->hidesBottomBarWhenPushed = true;
    if (navigationController()) navigationController()->pushViewController(list, true);
}

void AskQuestionViewController::gotoMyQuestion() {
    // Opening the list clears the badge at once, without waiting for another reply.
    UIBarButtonItem_Badge::setBadgeValue(myQuestionItem, std::string("0"));
    auto list = make<MyQuestionViewController>();
    // Set on this path only; handOver leaves the flag untouched after a successful question.
    list->isKeepAskVCInStack = true;
    list->hidesBottomBarWhenPushed = true;
    if (navigationController()) navigationController()->pushViewController(list, true);
}

// --- leaving

void AskQuestionViewController::backAction(const Ref<NSObject>&) {
    // Leaving needs a confirmation even when the form is empty, and the alert is kept so that its
    // answer can be recognised.
    leaveAlert = make<UIAlertView>("", "亲，提问还没提交，确定要放弃吗？", self<AskQuestionViewController>(), std::string("取消"),
                                   std::vector<std::string>{"确定"});
    leaveAlert->show();
}

void AskQuestionViewController::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) {
    if (alert != leaveAlert) return;
    leaveAlert = nullptr;
    // In an alert view index 0 is the cancel button, so 1 is the confirmation. The action sheet
    // above differs: there, 0 is already the first choice.
    if (index == 1 && navigationController()) navigationController()->popViewControllerAnimated(true);
}
