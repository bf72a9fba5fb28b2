/*
 * Builds the evaluation form in code, fills it from the purchase's data, and posts the student's
 * stars, text and photo ids. Loading runs from viewDidLoad through requestServer to setData, which
 * picks a lesson and updates the labels. Choosing another lesson, tapping stars or ticking the box
 * changes the fields that send() later reads. The send button checks the form first and then
 * either posts at once or sets sendPending_, in which case the end of an upload or the deletion of
 * a photo resumes it. Network callbacks hold the screen weakly, so a reply that arrives after it
 * has gone is dropped.
 */
#include "evaluation/Write/NewCommentViewController.h"

#include <algorithm>

#include "app/Base/AppNotifications.h"
#include "network/api/APIClient+Course.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "evaluation/Write/CommentFormScale.h"
#include "evaluation/Write/CommentSuccessShareView.h"
#include "media/PictureBrowser/VXPicture.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using namespace UIImage_utils;

namespace {

// Height left free above the scroll view. The scroll view's frame, the content height and the
// scroll to new photos all subtract it, so they must keep using the same value.
constexpr CGFloat kWriteBarHeight = 64;
constexpr const char* kShortTextToast = "评价内容没到15字哦~写一些上课感受吧~";

// Both pointers must be non-null, since each is turned into a std::string; a row without a score
// uses an empty literal.
struct StarRow {
    const char* score;
    const char* placeholder;
};
// By star count, 0 to 5.
constexpr StarRow kStarRows[] = {
    {"", NewCommentViewController::kDefaultPlaceholder},    {"极不满意", "对老师不满意？可以先跟老师沟通一下哦"},
    {"不满意", "说说老师哪儿可以改进，帮助老师一起进步吧"}, {"一般", "说说老师哪儿可以改进，帮助老师一起进步吧"},
    {"满意", "写点感受吧，对其他同学很有帮助哦~"},          {"非常满意", "写点感受吧，对其他同学很有帮助哦~"},
};

// Clamping keeps the index inside the six rows: a count of 7 reads the row for 5 and a negative
// one reads the row for 0.
const StarRow& starRow(long stars) { return kStarRows[std::clamp(stars, 0L, 5L)]; }

Ref<UILabel> formLabel(CGRect frame, CGFloat size, const Ref<UIColor>& color, const std::string& text = "") {
    auto label = make<UILabel>(frame);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->setText(text);
    return label;
}

Ref<UIView> section(CGRect frame) {
    auto view = make<UIView>(frame);
    view->setBackgroundColor(UIColor::whiteColor());
    return view;
}

// Places the line inside the bottom edge, at 69.5 for a view 70 high. It reads the frame once, so
// the view needs its final size before the call.
void addHairline(const Ref<UIView>& view) {
    auto line = make<UIView>(CGRect{0, view->frame().size.height - 0.5, view->frame().size.width, 0.5});
    line->setBackgroundColor(vx_grey_200());
    view->addSubview(line);
}

// True for empty text as well, since all_of holds on an empty range. The cast to unsigned char
// matters because isspace is undefined for negative values, which UTF-8 bytes can give as plain
// char.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

NewCommentViewController::NewCommentViewController() = default;

// No number is sent as an empty string. The number sent is replaced when a lesson is selected,
// while teacherNumber() keeps returning what was set here.
void NewCommentViewController::setTeacherNumber(const std::optional<std::string>& number) {
    teacherNumber_ = number;
    mainTeacherNum = number.value_or("");
}

// May be called before the view loads: the value is then only stored, and setUpView reads it when
// it creates the text view.
void NewCommentViewController::setNotice(const std::optional<std::string>& notice) {
    notice_ = notice;
    updateTextViewPlaceHolder();
}

// The views must exist before the request starts, because setData writes straight into the labels.
void NewCommentViewController::viewDidLoad() {
    ScrollableBaseViewController::viewDidLoad();
    setTitle("评价");
    setUpView();
    requestServer();
}

// Sections are stacked at fixed offsets: header 10 to 80, lesson 80 to 124, stars 134 to 189, text
// 189 to 311, photo button 321 to 355, and the photos from 355 down. Only the photo section
// changes height later, and it is last, so nothing below it has to move. The bottom bar is added
// to the screen's view rather than the scroll view, so it stays put while the form scrolls.
void NewCommentViewController::setUpView() {
    const CGRect b = view()->bounds();
    const CGFloat w = b.size.width;
    view()->setBackgroundColor(vx_grey_100());
    scrollView = make<UIScrollView>(CGRect{0, kWriteBarHeight, w, b.size.height - kWriteBarHeight - 44});
    scrollView->setDelegate(weakSelf<UIScrollViewDelegate>());
    view()->addSubview(scrollView);
    scrollInnerView = make<UIView>(CGRect{0, 0, w, scrollView->frame().size.height});
    scrollView->addSubview(scrollInnerView);

    headerView = section({0, 10, w, 70});
    className = formLabel({15, 15, w - 30, 16}, 15, vx_grey_600());
    mainTeachersLabel = formLabel({15, 41, w - 30, 14}, 13, vx_grey_400());
    headerView->addSubview(className);
    headerView->addSubview(mainTeachersLabel);
    addHairline(headerView);

    classInfoView = section({0, 80, w, 44});
    classTypeLabel = formLabel({15, 15, 300, 14}, 14, vx_grey_600(), defaultClass);
    classInfoView->addSubview(classTypeLabel);
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_down_gray_n"));
    const CGSize a = arrow->frame().size;
    arrow->setFrame({w - 15 - a.width, 22 - a.height / 2, a.width, a.height});
    classInfoView->addSubview(arrow);
    classInfoView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<NewCommentViewController>(), &NewCommentViewController::selectClass));

    allCommentVIew = section({0, 134, w, 55});
    auto overall = formLabel({15, 18, 0, 0}, 15, vx_grey_600(), "总体评价");
    // The label starts with a zero size, so it must be fitted before its right edge can position
    // the star bar.
    overall->sizeToFit();
    allCommentVIew->addSubview(overall);
    const CGFloat overallRight = overall->frame().origin.x + overall->frame().size.width;
    allStarBar = make<RatingBar>(CGRect{overallRight + 10, 15, 165 * commentFormScale(), 25});
    allStarBar->setBackgroundColor(UIColor::clearColor());
    allStarBar->setStarNumber(0);
    allStarBar->enable = true;
    allStarBar->delegate = weakSelf<NewCommentViewController>();
    allCommentVIew->addSubview(allStarBar);
    startInfoLabel = formLabel({w - 15 - 60, 20, 60, 14}, 14, vx_orange());
    allCommentVIew->addSubview(startInfoLabel);
    addHairline(allCommentVIew);

    textCommentView = section({0, 189, w, 122});
    textView = make<UIPlaceHolderTextView>(CGRect{10, 10, w - 20, 80});
    textView->setTextViewInsert({0, 0, 0, 0});
    textView->showCharacterLimit = false;
    textView->delegate = weakSelf<UITextViewDelegate>();
    // A non-empty notice that is already set serves as the first placeholder. Later updates take
    // the text from the star row instead.
    textView->setPlaceholder(notice_ && !notice_->empty() ? *notice_ : std::string(kDefaultPlaceholder));
    textCommentView->addSubview(textView);
    limitLabel = formLabel({w - 10 - 100, 100, 100, 12}, 12, vx_grey_400(), countLine(0));
    limitLabel->textAlignment = NSTextAlignmentRight;
    textCommentView->addSubview(limitLabel);

    auto photoRow = section({0, 321, w, 34});
    photoBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    photoBtn->setFrame({15, 0, w - 15, 34});
    photoBtn->setImage(UIImage::imageNamed("ic_add_photo"), UIControlStateNormal);
    photoBtn->setTitle("晒照片", UIControlStateNormal);
    photoBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    photoBtn->setTitleColor(vx_grey_500(), UIControlStateNormal);
    photoBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    photoBtn->titleEdgeInsets = {10, 10, 0, 0};
    photoBtn->imageEdgeInsets = {7, 0, 0, 0};
    photoBtn->addTarget(self<CommentPhotoForm>(), &CommentPhotoForm::addPhotos, UIControlEventTouchUpInside);
    photoRow->addSubview(photoBtn);
    // The height of 10 is the padding under a photo wall that is still empty; resizePhotoSection
    // keeps the same 10 below the pictures.
    imageCommentView = section({0, 355, w, 10});
    photoWall = make<VXPhotoWall>(CGRect{0, 0, w, 0});
    photoWall->setBackgroundColor(UIColor::whiteColor());
    photoWall->delegate = weakSelf<VXPhotoWallDelegate>();
    imageCommentView->addSubview(photoWall);
    isEditModel = true;

    for (const auto& v : {headerView, classInfoView, allCommentVIew, textCommentView, photoRow, imageCommentView})
        scrollInnerView->addSubview(v);

    bottomView = section({0, b.size.height - 44, w, 44});
    anonymityView = make<UIView>(CGRect{0, 0, 150, 44});
    anonymityBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    anonymityBtn->setFrame({5, 0, 40, 44});
    anonymityBtn->setImage(UIImage::imageNamed("ic_check_nor_n"), UIControlStateNormal);
    // The selected and highlighted combination needs its own image, or a ticked box would show the
    // unticked picture while it is pressed.
    for (UIControlState state :
         {UIControlState(UIControlStateSelected), UIControlState(UIControlStateSelected | UIControlStateHighlighted)})
        anonymityBtn->setImage(UIImage::imageNamed("ic_check_press_n"), state);
    anonymityBtn->addTarget(self<NewCommentViewController>(), &NewCommentViewController::isAnonymityBtnAction,
                            UIControlEventTouchUpInside);
    anonymityView->addSubview(anonymityBtn);
    anonymityView->addSubview(formLabel({45, 15, 100, 14}, 14, vx_grey_600(), "匿名评价"));
    bottomView->addSubview(anonymityView);
    doneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    doneBtn->setFrame({w - 10 - 100, 7, 100, 30});
    doneBtn->setBackgroundImage(imageWithColor(vx_orange_800())->stretchableImageWithLeftCapWidth(7, 7), UIControlStateNormal);
    doneBtn->setTitle("发表评价", UIControlStateNormal);
    doneBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    doneBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    doneBtn->setTitleColor(vx_orange_200(), UIControlStateDisabled);
    doneBtn->addTarget(self<NewCommentViewController>(), &NewCommentViewController::doneBtnPressed, UIControlEventTouchUpInside);
    bottomView->addSubview(doneBtn);
    view()->addSubview(bottomView);
    layoutContent();
}

// Relies on the photo section's current frame, so call it after that frame changes. With no photos
// the section ends at 365 and needs 410; in a view 667 high the other candidate, 667 - 64 = 603,
// wins. The inner view gets the same height as the content size.
void NewCommentViewController::layoutContent() {
    const CGFloat photoBottom = imageCommentView->frame().origin.y + imageCommentView->frame().size.height;
    const CGFloat height = std::max(view()->bounds().size.height - kWriteBarHeight, photoBottom + 45);
    scrollView->setContentSize({view()->bounds().size.width, height});
    auto f = scrollInnerView->frame();
    scrollInnerView->setFrame({f.origin.x, f.origin.y, f.size.width, height});
}

// Also runs again from the reload block of the failed view, so it first removes a failed view left
// by the previous try. A missing purchase_id is passed as a JSON null.
void NewCommentViewController::requestServer() {
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    Weak<NewCommentViewController> weak = weakSelf<NewCommentViewController>();
    APIClient::networkOrderCommentWithPurchase_id(
        purchase_id ? Json(*purchase_id) : Json(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // A reply with another code leaves the form as it was built; the view with the reload
            // action appears only in the error callback.
            if (response->code == ResponseCodeSuccess) me->setData(response->result);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            if (auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->view()->bounds()))
                failed->reloadBlock = [weak] {
                    if (auto screen = weak.lock()) screen->requestServer();
                };
        });
}

// The order matters: the lessons are stored first, then one is picked by serial number, then its
// title and teacher are looked up by that number.
void NewCommentViewController::setData(const Json& result) {
    data = result;
    // Anything but an array becomes an empty one, so the loops and the drop-down can walk the list
    // without checking.
    lesson_list = jsonArray(result, "lesson_list").is_array() ? jsonArray(result, "lesson_list") : Json::array();
    teacher_list = jsonArray(result, "teacher_list");
    const Json& activity = jsonValue(result, "comment_activity_info");
    setNotice(activity.is_string() ? std::optional<std::string>(activity.get<std::string>()) : std::nullopt);
    setCanCommentLesson();
    setDefaultClassName();
    updateViewWithData();
}

// Takes the first lesson that may be evaluated and overwrites a serial number set earlier. If no
// lesson qualifies, the earlier value stays, or none at all.
void NewCommentViewController::setCanCommentLesson() {
    for (const auto& lesson : lesson_list)
        if (jsonBool(lesson, "can_comment")) {
            serial_number = jsonAsText(jsonValue(lesson, "serial_number"));
            return;
        }
}

// Copies title and teacher from the lesson whose serial number is selected. Without a match
// defaultClass and the teacher number keep their values, so a fresh form still shows "总课程".
void NewCommentViewController::setDefaultClassName() {
    if (serial_number)
        for (const auto& lesson : lesson_list) {
            if (jsonText(lesson, "serial_number") != *serial_number) continue;
            defaultClass = jsonText(lesson, "display_title");
            mainTeacherNum = jsonText(lesson, "teacher_number");
            mainTeachersLabel->setText("老师：" + jsonText(lesson, "teacher_display_name"));
            break;
        }
    classTypeLabel->setText(defaultClass);
}

void NewCommentViewController::updateViewWithData() {
    const Json& info = jsonObject(data, "purchase_info");
    if (info.is_object()) className->setText(jsonText(info, "course_name"));
}

// The row titles are built in the order of lesson_list, the same list the drop-down receives as
// data. The chosen lesson comes back as JSON and goes to chooseLesson.
void NewCommentViewController::selectClass() {
    dropDown = make<CommentClassDropDown>();
    dropDown->setTextAlignment(NSTextAlignmentLeft);
    dropDown->setData(lesson_list);
    dropDown->setDefaultClass(defaultClass);
    std::vector<std::string> rows;
    for (const auto& lesson : lesson_list) rows.push_back(jsonText(lesson, "display_title"));
    Weak<NewCommentViewController> weak = weakSelf<NewCommentViewController>();
    dropDown->showDropDown(
        classInfoView, view(), 44, rows,
        [weak](const Json& lesson, long) {
            if (auto me = weak.lock()) me->chooseLesson(lesson);
        },
        [] {});
}

void NewCommentViewController::chooseLesson(const Json& lesson) {
    // Refused before any field changes, so the earlier selection stays complete.
    if (!jsonBool(lesson, "can_comment")) return HUDView::showMessage("请选择待评价课程", view());
    // Serial number, teacher number and both labels change together; otherwise the form could show
    // one lesson and post another.
    mainTeacherNum = jsonText(lesson, "teacher_number");
    serial_number = jsonAsText(jsonValue(lesson, "serial_number"));
    defaultClass = jsonText(lesson, "display_title");
    classTypeLabel->setText(defaultClass);
    mainTeachersLabel->setText("老师：" + jsonText(lesson, "teacher_display_name"));
}

// Called by the star bar as its delegate. A null bar counts as zero stars, which brings back the
// empty score and the default placeholder.
void NewCommentViewController::gotoCommentViewWith(const Ref<RatingBar>& bar) {
    starNumber = bar ? bar->starNumber() : 0;
    updateStarInfoLabelText();
    updateTextViewPlaceHolder();
}

void NewCommentViewController::updateStarInfoLabelText() {
    if (startInfoLabel) startInfoLabel->setText(starRow(starNumber).score);
}

void NewCommentViewController::updateTextViewPlaceHolder() {
    // The text view is still null when a notice is set before the view loads.
    if (textView) textView->setPlaceholder(std::string(starRow(starNumber).placeholder));
}

// An empty text asks for 15 more and 14 units for 1 more; 15 units leave 185 and 200 leave 0. The
// test against the maximum comes before the subtraction because the lengths are unsigned and would
// wrap to a huge number.
std::string NewCommentViewController::countLine(unsigned long length) {
    if (length < kMinLength) return "还需输入" + std::to_string(kMinLength - length) + "字";
    return "还可输入" + std::to_string(length >= kMaxLength ? 0 : kMaxLength - length) + "字";
}

void NewCommentViewController::textViewDidBeginEditing(const Ref<UITextView>& tv) {
    ScrollableBaseViewController::textViewDidBeginEditing(tv);
    // The whole section is moved into view, not just the text view, so the count line below the
    // text comes along.
    firstResponse = textCommentView;
    viewMoveTo(textCommentView, true);
}

// Enforces the maximum after the edit, by cutting the end of the text. The count is in UTF-16
// units, so a character outside the basic plane, such as most emoji, counts as two.
void NewCommentViewController::textViewDidChange(const Ref<UITextView>& tv) {
    if (!tv) return;
    auto mode = UITextInputMode::currentInputMode();
    // With the simplified Chinese keyboard, marked text is pinyin still being composed. Counting
    // or cutting it would disturb the input, so the check waits until the characters are
    // committed.
    if (mode && mode->primaryLanguage == "zh-Hans" && tv->markedTextRange()) return;
    const std::string text = tv->text();
    const unsigned long length = TextUTF16::length(text);
    if (length > kMaxLength) {
        auto units = TextUTF16::fromUTF8(text);
        unsigned long cut = kMaxLength;
        // If units 199 and 200, counted from zero, are the two halves of one character, the cut
        // moves back to 199 and the whole character is dropped.
        if (TextUTF16::splitsPair(units, cut)) --cut;  // never half a character
        tv->setText(TextUTF16::toUTF8(units.substr(0, cut)));
        // Shows 0 left even when the cut kept only 199 units.
        limitLabel->setText(countLine(kMaxLength));
        return;
    }
    limitLabel->setText(countLine(length));
}

bool NewCommentViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& tv, NSRange,
                                                                                const std::string& text) {
    // Only a replacement that is exactly one newline counts as the return key and hides the
    // keyboard. Pasted text that contains line breaks among other characters is accepted.
    if (text == "\n") {
        if (tv) tv->resignFirstResponder();
        return false;
    }
    return true;
}

// The button's selected state decides; anonymity mirrors it as 1 or 0, the form in which it is
// posted.
void NewCommentViewController::isAnonymityBtnAction() {
    anonymityBtn->setSelected(!anonymityBtn->isSelected());
    anonymity = anonymityBtn->isSelected() ? 1 : 0;
}

// The checks run in order and the first failure ends the tap with its message. Fifteen spaces
// would pass the length test, which is why blank text is tested separately.
void NewCommentViewController::doneBtnPressed() {
    const std::string text = textView->text();
    if (blank(text) || TextUTF16::length(text) < kMinLength) return HUDView::showError(kShortTextToast, view());
    if (allStarBar->starNumber() == 0) return HUDView::showError("星星不能空着哦~给老师打个分吧~", view());
    // A send is already waiting for uploads and will go out by itself, so another tap must not
    // start a second one.
    if (sendPending_) return;
    CustomProgressHUD::showInView(view());
    // The ids of photos still uploading are not complete yet. The HUD stays up during the wait,
    // and sendWhenUploadsEnd either posts or takes it down.
    if (photoWall->hasUploadRunning()) {
        sendPending_ = true;
        return;
    }
    send();
}

// Runs after each finished upload and each deleted photo, and does nothing unless a send is
// waiting and the last upload has ended. With two photos in progress the first one to end changes
// nothing; the second triggers the post.
void NewCommentViewController::sendWhenUploadsEnd() {
    if (!sendPending_ || photoWall->hasUploadRunning()) return;
    // Cleared before the check for failures, so that the student can tap send again after a failed
    // upload.
    sendPending_ = false;
    // A photo that did not reach the server stays on the form with its "上传失败"; nothing goes out.
    if (photoWall->hasFailedUpload()) return CustomProgressHUD::hideViewForView(view());
    send();
}

void NewCommentViewController::photoWallUploadEnded(const Ref<VXPhotoWall>&) { sendWhenUploadsEnd(); }

// Reads the text, stars and ids at the moment of posting, so photos that finished or were removed
// during the wait are accounted for.
void NewCommentViewController::send() {
    const std::string text = textView->text();
    // Starts from empty because a second try after an error would otherwise append the ids again.
    // Two ids "a" and "b" give "a,b", and no photos give an empty string.
    imageIdStr.clear();
    for (size_t i = 0; i < photoImages.size(); ++i) imageIdStr += (i ? "," : "") + photoImages[i];
    Weak<NewCommentViewController> weak = weakSelf<NewCommentViewController>();
    APIClient::networkAddCommentWithPurchase_id(
        purchase_id ? Json(*purchase_id) : Json(), Json(text), Json(allStarBar->starNumber()), Json(imageIdStr),
        serial_number ? Json(*serial_number) : Json(), Json(mainTeacherNum), Json(anonymity),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // This code gets a dialog instead of a short message. The form stays open with its
            // text so that the student can edit it and send again.
            if (response->code == 7003) return me->contentIllegalNotice();
            if (response->code != ResponseCodeSuccess) return HUDView::showMessage(response->message, me->view(), 2.0);
            AnalyticsSDK::shared()->event("commentEditDeliverSuccessSummary");
            const Json& share = jsonObject(response->result, "share");
            // The card needs both the opener's flag and a non-empty share object. It receives the
            // whole result, not just that object.
            if (me->isShowSuccessShareView && share.is_object() && !share.empty()) {
                auto card =
                    make<CommentSuccessShareView>(CGRect{0, 0, me->view()->bounds().size.width - 60, 500}, response->result);
                card->show();
            }
            // Listeners and the opener's block are told before the screen is popped. The strong
            // reference taken at the top of the callback keeps this object alive until the end,
            // even if the pop releases it.
            NSNotificationCenter::defaultCenter()->postNotificationName(kAppOrderVCRefreshNotification, nullptr);
            if (me->reloadWenViewBlock) me->reloadWenViewBlock();
            if (auto nav = me->navigationController()) nav->popViewControllerAnimated(true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

// --- photos

void NewCommentViewController::resizePhotoSection(bool scrollToIt) {
    const CGRect wall = photoWall->frame();
    const CGRect f = imageCommentView->frame();
    imageCommentView->setFrame({f.origin.x, f.origin.y, f.size.width, wall.size.height + 10});
    layoutContent();
    if (!scrollToIt) return;
    const CGFloat bottom = f.origin.y + wall.size.height + 10;
    const CGFloat visible = UIScreen::mainScreen()->bounds().size.height - kWriteBarHeight - 44;
    if (bottom > visible) scrollView->setContentOffset({0, bottom - visible});
}

void NewCommentViewController::contentIllegalNotice() {
    auto label = formLabel({0, 0, 270, 60}, 14, vx_grey_600(), "您的评价中包含违禁词语，请修改后再发送");
    label->setNumberOfLines(0);
    label->textAlignment = NSTextAlignmentCenter;
    auto alert = make<CustomAlertView>("温馨提示", label);
    alert->addButtonWithTitle("确定", CustomAlertButtonKindCancel, [](const Ref<CustomAlertView>&) {});
    // The button has to be added before it can be fetched by index and coloured.
    alert->buttonAtIndex(0)->setTitleColor(vx_orange(), UIControlStateNormal);
    alert->show();
}

// Asks before leaving, whether or not anything was entered. The buttons are indexed in the order
// they are added: 0 leaves, 1 stays.
void NewCommentViewController::backAction(const Ref<NSObject>& sender) {
    view()->endEditing(true);
    auto label = formLabel({0, 0, 270, 60}, 14, vx_grey_600(), "离开后评价内容将清空，仍然要离开么？");
    label->setNumberOfLines(0);
    label->textAlignment = NSTextAlignmentCenter;
    auto alert = make<CustomAlertView>("", label);
    Weak<NewCommentViewController> weak = weakSelf<NewCommentViewController>();
    alert->addButtonWithTitle("离开", CustomAlertButtonKindCancel, [weak, sender](const Ref<CustomAlertView>&) {
        // Names the base class explicitly; a plain call would reach this override again and reopen
        // the dialog instead of leaving.
        if (auto me = weak.lock()) me->ScrollableBaseViewController::backAction(sender);
    });
    alert->addButtonWithTitle("继续评价", CustomAlertButtonKindNormal, [](const Ref<CustomAlertView>&) {});
    alert->buttonAtIndex(0)->setTitleColor(vx_grey_500(), UIControlStateNormal);
    alert->buttonAtIndex(1)->setTitleColor(vx_orange(), UIControlStateNormal);
    alert->show();
}

void NewCommentViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    view()->endEditing(true);
    ScrollableBaseViewController::touchesBegan(touches, event);
}

// The event is recorded on each appearance, including a return from a screen pushed on top.
void NewCommentViewController::viewWillAppear(bool animated) {
    ScrollableBaseViewController::viewWillAppear(animated);
    AnalyticsSDK::shared()->event("commentEditSummary");
}

// With isCloseWebView set, takes web and QR scan screens out of the stack, so going back skips
// them. A stack of list, web page and this form becomes list and form.
void NewCommentViewController::viewDidAppear(bool animated) {
    ScrollableBaseViewController::viewDidAppear(animated);
    auto nav = navigationController();
    if (!isCloseWebView || !nav) return;
    std::vector<Ref<UIViewController>> kept;
    for (const auto& screen : nav->viewControllers()) {
        const std::string name = screen->className();
        // This screen is kept whatever its class name, so it cannot remove itself.
        if (screen.get() != this && (name == "BaseWebViewController" || name == "ScanQRViewController")) continue;
        kept.push_back(screen);
    }
    // The stack is replaced only if something was dropped, and without animation because the
    // visible screen stays the same.
    if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
}
