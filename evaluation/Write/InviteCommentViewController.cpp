/*
 * Builds and sends the form with which a student evaluates a teacher, and also holds a selectable
 * teacher tile. viewDidLoad resets the state shared with CommentPhotoForm, then setUpView places
 * the parts from top to bottom. Choices are kept in courseId_, lessonWay_, teacherhours_ and
 * sumRate_, where an empty text or 0 means not chosen yet. doneBtnPressed checks these with the
 * text and the stars, and sends only when nothing is missing. When the photo wall changes size,
 * the rating rows and the send button are laid out again below it.
 */
#include "evaluation/Write/InviteCommentViewController.h"

#include <algorithm>
#include <iterator>

#include "evaluation/Write/CommentFormScale.h"
#include "network/api/APIClient+Course.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

constexpr CGFloat kInviteTop = 64, kInviteContentHeight = 720;
// The three verdict buttons use the tags 11 to 13. btnPressed walks this range and subtracts 10 to
// get the verdict, so a further verdict would need a larger kBadTag.
constexpr long kGoodTag = 11, kBadTag = 13;

Ref<UIColor> inviteColor(int red, int green, int blue) {
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

Ref<UILabel> inviteLabel(CGRect frame, const std::string& text) {
    auto label = make<UILabel>(frame);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = inviteColor(102, 102, 102);
    label->setText(text);
    return label;
}

// The caps of 7 points keep the corners of the background unscaled while the middle stretches. A
// missing image stays null.
Ref<UIImage> stretched(const Ref<UIImage>& image) { return image ? image->stretchableImageWithLeftCapWidth(7, 7) : nullptr; }

struct Verdict {
    const char* title;
    const char* icon;
    const char* selectedIcon;
};
// The position decides the value sent: the first row gets tag 11 and verdict 1, the second 12 and
// 2, the third 13 and 3.
constexpr Verdict kVerdicts[] = {
    {"好评: ", "ic_good_big_gray.png", "ic_good_big.png"},
    {"中评: ", "ic_medium_big_gray.png", "ic_medium_big.png"},
    {"差评: ", "ic_worse_big_gray.png", "ic_worse_big.png"},
};

struct LessonWay {
    const char* key;
    long code;
};
// The keys are matched against those of the teacher's lesson_ways. One code is held at a time in
// lessonWay_; the codes are not added up.
constexpr LessonWay kLessonWays[] = {{"discuss", 1}, {"online", 2}, {"student", 4}, {"teacher", 8}};

}  // namespace

// --- the teacher tile

CommentSelecTeachertBtn::CommentSelecTeachertBtn(CGRect frame) : UIButton(frame) {}

// Places the parts from the size at creation and does not move them when the frame changes later.
// In a 100 × 100 tile the avatar sits at (28, 18) and ends at 63, and the name runs from 69 to 82.
void CommentSelecTeachertBtn::didInit() {
    UIButton::didInit();
    const CGSize size = frame().size;
    setClipsToBounds(true);
    layer()->borderWidth = 1;
    layer()->borderColor = UIColor::whiteColor();
    setBackgroundColor(UIColor::whiteColor());
    avatar = make<UIImageView>(CGRect{size.width / 2 - 22, size.height / 2 - 32, 45, 45});
    // Half the side makes the avatar a circle, and masksToBounds is what clips the picture to it.
    avatar->layer()->cornerRadius = 45 / 2.0;
    avatar->layer()->masksToBounds = true;
    addSubview(avatar);
    name = make<UILabel>(CGRect{5, CGRectGetMaxY(avatar->frame()) + 6, size.width - 10, 13});
    name->setFont(UIFont::systemFontOfSize(12));
    name->textColor = vx_grey_400();
    name->textAlignment = NSTextAlignmentCenter;
    addSubview(name);
}

void CommentSelecTeachertBtn::setSelected(bool selected) {
    UIButton::setSelected(selected);
    // Before didInit has made the label there is nothing to recolour, so only the button's own
    // state changes.
    if (!name) return;
    name->textColor = selected ? vx_orange() : vx_grey_400();
    layer()->borderColor = selected ? vx_orange() : UIColor::whiteColor();
    setBackgroundColor(selected ? vx_orange_50() : UIColor::whiteColor());
    name->setNeedsDisplay();
}

// --- the form

long InviteCommentViewController::lessonWayCode(const std::string& key) {
    // An unknown key gives 0, the same value that lessonWay_ has while nothing is chosen.
    for (const auto& way : kLessonWays)
        if (key == way.key) return way.code;
    return 0;
}

void InviteCommentViewController::viewDidLoad() {
    CommentPhotoForm::viewDidLoad();
    setTitle("评价");
    photos.clear();
    thumbs.clear();
    photoImages.clear();
    photoCount = VXPhotoWall::kMaxPhotos;
    // Must come before setUpView, which preselects the first verdict and so sets sumRate_ to 1.
    // Resetting afterwards would leave a button lit with no verdict stored.
    sumRate_ = 0;
    lessonWay_ = 0;
    setUpView();
}

Ref<UIButton> InviteCommentViewController::dropButton(CGRect frame, const std::string& title) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(inviteColor(102, 102, 102), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    button->setImage(UIImage::imageNamed("ic_small_dropdown.png"), UIControlStateNormal);
    // The left inset pushes the arrow to the right end while the title stays on the left: in a
    // button 300 wide it is 280.
    button->imageEdgeInsets = {0, frame.size.width - 20, 0, 0};
    return button;
}

// Builds the form from top to bottom, each part placed from the frame of the one above, so the
// order of the blocks matters. The factor k widens the verdict gaps and insets and the rating bars
// on larger screens.
void InviteCommentViewController::setUpView() {
    const CGRect b = view()->bounds();
    const CGFloat w = b.size.width, k = commentFormScale();
    scrollView = make<UIScrollView>(CGRect{0, kInviteTop, w, b.size.height - kInviteTop});
    scrollView->setDelegate(weakSelf<UIScrollViewDelegate>());
    view()->addSubview(scrollView);
    contentView_ = make<UIView>(CGRect{0, 0, w, kInviteContentHeight});
    // The same view under two names: this class adds its parts to contentView_, and
    // scrollInnerView points to it as well.
    scrollInnerView = contentView_;
    scrollView->addSubview(contentView_);
    scrollView->setContentSize({w, kInviteContentHeight});

    // The lesson information: three drop-downs in an orange box.
    auto info = make<UIView>(CGRect{0, 0, w, 173});
    contentView_->addSubview(info);
    info->addSubview(inviteLabel({10, 0, w - 20, 32}, "选择上课信息:"));
    auto box = make<UIView>(CGRect{10, 32, w - 20, 120});
    box->layer()->cornerRadius = 4;
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = inviteColor(253, 140, 0);
    info->addSubview(box);
    const CGFloat boxWidth = box->frame().size.width;
    courseBtn = dropButton({0, 0, boxWidth, 40}, "请选择教学科目");
    methodBtn = dropButton({0, 40, boxWidth, 40}, "请选择上课方式");
    timeBtn = dropButton({0, 80, boxWidth, 40}, "请选择课程时长");
    courseBtn->addTarget(self<InviteCommentViewController>(), &InviteCommentViewController::coureseBtnPressed,
                         UIControlEventTouchUpInside);
    methodBtn->addTarget(self<InviteCommentViewController>(), &InviteCommentViewController::methodBtnPressed,
                         UIControlEventTouchUpInside);
    timeBtn->addTarget(self<InviteCommentViewController>(), &InviteCommentViewController::timeBtnPressed,
                       UIControlEventTouchUpInside);
    for (const auto& button : {courseBtn, methodBtn, timeBtn}) box->addSubview(button);
    // The two separators lie on the borders between the 40-point rows. They are added after the
    // buttons so that they are drawn above them.
    for (CGFloat y : {40.0, 80.0}) {
        auto line = make<UIView>(CGRect{0, y, boxWidth, 0.5});
        line->setBackgroundColor(inviteColor(253, 140, 0));
        box->addSubview(line);
    }
    info->addSubview(inviteLabel({10, CGRectGetMaxY(box->frame()), w - 20, 32}, "课程总评:"));

    // The verdict, good preselected.
    const CGFloat verdictTop = CGRectGetMaxY(info->frame()) + 10;
    // Three buttons, two gaps of 9 * k and margins of 10 share the width. With w = 320 and k = 1
    // each is 94 wide, they start at 10, 113 and 216, and the last ends at 310.
    const CGFloat verdictWidth = (w - 20 - 18 * k) / 3;
    CGFloat x = 10;
    for (long i = 0; i < long(std::size(kVerdicts)); ++i) {
        const Verdict& v = kVerdicts[i];
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({x, verdictTop, verdictWidth, 33});
        button->tag = kGoodTag + i;
        button->setTitle(v.title, UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(inviteColor(156, 156, 156), UIControlStateNormal);
        button->setTitleColor(inviteColor(51, 51, 51), UIControlStateSelected);
        button->setBackgroundImage(stretched(UIImage::imageNamed("btn_lightgray.png")), UIControlStateNormal);
        button->setBackgroundImage(stretched(UIImage::imageNamed("frame_standard_stroke_orange.png")), UIControlStateSelected);
        button->setImage(UIImage::imageNamed(v.icon), UIControlStateNormal);
        button->setImage(UIImage::imageNamed(v.selectedIcon), UIControlStateSelected);
        // The two insets swap the usual order of a button's parts: the title moves left and the
        // icon moves right, behind it.
        button->titleEdgeInsets = {0, 0, 0, 40 * k};
        button->imageEdgeInsets = {0, 50 * k, 0, 0};
        // Keeps UIKit from darkening the icon while the button is pressed.
        button->adjustsImageWhenHighlighted = false;
        button->addTarget(self<InviteCommentViewController>(), &InviteCommentViewController::btnPressed,
                          UIControlEventTouchUpInside);
        contentView_->addSubview(button);
        // Uses the tap handler, so the look and sumRate_ agree from the start. The buttons not yet
        // built are simply not found by their tags.
        if (i == 0) btnPressed(button);
        x += verdictWidth + 9 * k;
    }
    verdictBottom_ = verdictTop + 33;

    // The text and the picture button beside it.
    textView = make<UIPlaceHolderTextView>(CGRect{10, verdictBottom_ + 20, w - 85, 55});
    textView->setTextViewInsert({3, 2, 14, 3});
    textView->setPlaceholder(std::string("对你的老师进行评价"));
    textView->showCharacterLimit = true;
    textView->limitNumber = 200;
    textView->layer()->cornerRadius = 4;
    textView->layer()->borderWidth = 0.5;
    textView->layer()->borderColor = inviteColor(229, 229, 229);
    textView->delegate = weakSelf<UITextViewDelegate>();
    contentView_->addSubview(textView);
    // The text view's width of w - 85 leaves 10 points at the left, a gap of 10, the 55-point
    // square and 10 at the right. With w = 320 the text ends at 245 and the square spans 255 to
    // 310.
    const CGFloat textRight = CGRectGetMaxX(textView->frame());
    const CGRect pictureFrame{textRight + 10, verdictBottom_ + 20, 55, 55};
    auto square = make<UIView>(pictureFrame);
    square->setBackgroundColor(inviteColor(239, 239, 239));
    contentView_->addSubview(square);
    auto picture = make<UIImageView>(CGRect{textRight + 25, verdictBottom_ + 34.5, 25, 21});
    picture->setImage(UIImage::imageNamed("ic_uploadphotos"));
    contentView_->addSubview(picture);
    // A clear button of the same frame as the square, added last so that it lies over the square
    // and the icon and takes the taps.
    photoBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    photoBtn->setFrame(pictureFrame);
    photoBtn->setBackgroundColor(UIColor::clearColor());
    photoBtn->addTarget(self<CommentPhotoForm>(), &CommentPhotoForm::addPhotos, UIControlEventTouchUpInside);
    contentView_->addSubview(photoBtn);

    // Starts with no height, so the rows below can first be placed from the text view.
    // photoWallResized moves them once the wall changes.
    photoWall = make<VXPhotoWall>(CGRect{0, CGRectGetMaxY(textView->frame()) + 10, w, 0});
    photoWall->delegate = weakSelf<VXPhotoWallDelegate>();
    isEditModel = true;
    contentView_->addSubview(photoWall);

    // The three aspects and the send button.
    descLabel_ = inviteLabel(CGRectZero, "描述相符");
    attitudeLabel_ = inviteLabel(CGRectZero, "教学态度");
    serviceLabel_ = inviteLabel(CGRectZero, "服务态度");
    for (const auto& label : {descLabel_, attitudeLabel_, serviceLabel_}) contentView_->addSubview(label);
    // Goes over the addresses of the members so that the new bars are stored in them; a loop over
    // copies would leave the members null. The bars start at 0 stars, which doneBtnPressed reads
    // as not rated.
    for (auto* bar : {&descBar, &attitudeBar, &serviceBar}) {
        *bar = make<RatingBar>(CGRect{0, 0, 230 * k, 44});
        (*bar)->setBackgroundColor(UIColor::clearColor());
        (*bar)->setStarNumber(0);
        (*bar)->enable = true;
        contentView_->addSubview(*bar);
    }
    doneBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    doneBtn->setTitle("发表评价", UIControlStateNormal);
    doneBtn->setBackgroundImage(stretched(UIImage::imageNamed("btn_orange_normal.png")), UIControlStateNormal);
    doneBtn->addTarget(self<InviteCommentViewController>(), &InviteCommentViewController::doneBtnPressed,
                       UIControlEventTouchUpInside);
    contentView_->addSubview(doneBtn);
    // Comes last because layOutRows moves the labels, the bars and the send button, which must all
    // exist by then.
    layOutRows(CGRectGetMaxY(textView->frame()) + 20, false);
}

// The aspect rows from `firstLabelTop` down; below the photo wall the labels are 65 × 16 and the
// third one keeps 30 points under the second bar.
void InviteCommentViewController::layOutRows(CGFloat firstLabelTop, bool belowWall) {
    const CGFloat w = view()->bounds().size.width;
    auto place = [](const Ref<UILabel>& label, const Ref<RatingBar>& bar, CGFloat top, bool fixed) {
        if (fixed) {
            label->setFrame({10, top, 65, 16});
        } else {
            label->setFrame({10, top, 0, 0});
            label->sizeToFit();
        }
        const CGRect l = label->frame();
        const CGRect f = bar->frame();
        // Lines up the centres: the bar is 44 high and a fixed label 16, so 14 points up puts both
        // middles 8 points below the label's top.
        bar->setFrame({CGRectGetMaxX(l) + 25, l.origin.y - 14, f.size.width, f.size.height});
    };
    place(descLabel_, descBar, firstLabelTop, belowWall);
    place(attitudeLabel_, attitudeBar, CGRectGetMaxY(descLabel_->frame()) + 30, belowWall);
    // Below the wall, with the first label at 300, the second is at 346 and its bar ends at 376,
    // so the third is at 406. Its bar ends at 420 - 14 + 30 = 436, and the send button starts at
    // 456.
    place(serviceLabel_, serviceBar,
          belowWall ? CGRectGetMaxY(attitudeBar->frame()) + 30 : CGRectGetMaxY(attitudeLabel_->frame()) + 30, belowWall);
    doneBtn->setFrame({10, CGRectGetMaxY(serviceBar->frame()) + 20, w - 20, 44});
}

// From the first resize on, the rows follow the wall's bottom edge and use the fixed label size.
void InviteCommentViewController::photoWallResized(bool) { layOutRows(CGRectGetMaxY(photoWall->frame()) + 10, true); }

// --- choices

void InviteCommentViewController::showList(const Ref<UIButton>& button, CGFloat rowHeight, const std::vector<std::string>& items,
                                           std::function<void(long row, const std::string& text)> chosen) {
    // One DropDown serves the three buttons. It is made on demand and released by the second
    // callback below, after which the next tap makes a new one.
    if (!dropDown) dropDown = make<DropDown>();
    Weak<InviteCommentViewController> weak = weakSelf<InviteCommentViewController>();
    Weak<UIButton> weakButton = button;
    // The callbacks take their own copy of the items and hold the screen and the button weakly,
    // since a choice arrives after this method has returned.
    dropDown->showDropDown(
        button, contentView_, rowHeight, items,
        [weak, weakButton, items, chosen](const Json&, long row) {
            auto me = weak.lock();
            // The range check also protects the chosen callbacks, which use the row as an index
            // into lists of the same length without checking it again.
            if (!me || row < 0 || size_t(row) >= items.size()) return;
            if (auto b = weakButton.lock()) b->setTitle(items[size_t(row)], UIControlStateNormal);
            chosen(row, items[size_t(row)]);
        },
        [weak] {
            if (auto me = weak.lock()) me->dropDown.reset();
        });
}

void InviteCommentViewController::coureseBtnPressed(const Ref<NSObject>&) {
    view()->endEditing(true);
    // Names and ids are filled in step, and a null course is skipped in both, so a row in the list
    // is also the index of its id. Without a teacher the list is empty.
    std::vector<std::string> names, ids;
    if (teacherModel)
        for (const auto& course : teacherModel->courses) {
            if (!course) continue;
            names.push_back(course->subject_all_name.value_or(""));
            ids.push_back(course->course_id.value_or(""));
        }
    Weak<InviteCommentViewController> weak = weakSelf<InviteCommentViewController>();
    showList(courseBtn, 40, names, [weak, ids](long row, const std::string&) {
        if (auto me = weak.lock()) me->courseId_ = ids[size_t(row)];
    });
}

void InviteCommentViewController::methodBtnPressed(const Ref<NSObject>&) {
    std::vector<std::string> texts;
    // Anything but a JSON object is replaced by an empty one, so the loop has nothing to offer and
    // the list stays empty.
    const Json ways = teacherModel && teacherModel->lesson_ways.is_object() ? teacherModel->lesson_ways : Json::object();
    for (const auto& [key, value] : ways.items())
        if (auto text = jsonAsText(value)) texts.push_back(*text);
    Weak<InviteCommentViewController> weak = weakSelf<InviteCommentViewController>();
    // Looks the choice up by its text and not by its row, because values that give no text are
    // left out of the list and the rows may not match the object's entries. A text found under
    // "online" sets code 2; if several known keys share the text, the last one wins.
    showList(methodBtn, 40, texts, [weak, ways](long, const std::string& text) {
        auto me = weak.lock();
        if (!me) return;
        // The key whose text is the chosen one; a text no known key carries changes nothing.
        for (const auto& [key, value] : ways.items())
            if (jsonAsText(value).value_or("") == text)
                if (long code = lessonWayCode(key)) me->lessonWay_ = code;
    });
}

// The row number gives the value: row 0, "1小时", is stored as "1", and row 4, "5小时以上", as "5".
void InviteCommentViewController::timeBtnPressed(const Ref<NSObject>&) {
    std::vector<std::string> lengths;
    for (int hours = 1; hours <= 4; ++hours) lengths.push_back(std::to_string(hours) + "小时");
    lengths.push_back("5小时以上");
    Weak<InviteCommentViewController> weak = weakSelf<InviteCommentViewController>();
    showList(timeBtn, 35, lengths, [weak](long row, const std::string&) {
        if (auto me = weak.lock()) me->teacherhours_ = std::to_string(row + 1);
    });
}

void InviteCommentViewController::btnPressed(const Ref<NSObject>& sender) {
    auto tapped = std::dynamic_pointer_cast<UIButton>(sender);
    if (!tapped) return;
    // Clears the whole group first, as the tapped button is part of it, and selects that one
    // afterwards. In the other order it would end up unselected.
    for (long tag = kGoodTag; tag <= kBadTag; ++tag)
        if (auto button = std::dynamic_pointer_cast<UIButton>(contentView_->viewWithTag(tag))) button->setSelected(false);
    tapped->setSelected(true);
    // Tags 11, 12 and 13 become 1, 2 and 3, which leaves 0 free to mean no verdict.
    sumRate_ = tapped->tag - 10;
}

// --- text

void InviteCommentViewController::textViewDidBeginEditing(const Ref<UITextView>& tv) {
    CommentPhotoForm::textViewDidBeginEditing(tv);
    viewMoveTo(textView, true);
}

bool InviteCommentViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>&, NSRange,
                                                                                   const std::string& text) {
    // The return key arrives as a lone newline: it ends the editing and is refused as text. A
    // longer replacement that contains a newline is let through.
    if (text != "\n") return true;
    view()->endEditing(true);
    return false;
}

void InviteCommentViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    // A touch that reaches the controller, outside the text view and the buttons, puts the
    // keyboard away.
    view()->endEditing(true);
    CommentPhotoForm::touchesBegan(touches, event);
}

// --- sending

void InviteCommentViewController::doneBtnPressed(const Ref<NSObject>&) {
    view()->endEditing(true);
    const std::string text = textView->text();
    // Picks the first gap in this order, so one message shows at a time. The last test needs at
    // least one star on each of the three bars.
    const char* missing = courseId_.empty()       ? "请选择教学科目"
                          : lessonWay_ == 0       ? "请选择上课方式"
                          : teacherhours_.empty() ? "请选择课程时长"
                          : sumRate_ == 0         ? "请选择评价"
                          : text.empty()          ? "请输入评价信息"
                          : descBar->starNumber() == 0 || attitudeBar->starNumber() == 0 || serviceBar->starNumber() == 0
                              ? "请填写评分"
                              : nullptr;
    if (missing) return HUDView::showError(missing, view());

    // Kept in a member so that whichever callback runs can take the indicator down.
    sending_ = HUDView::showHUDAddedTo(view(), true);
    imageIdStr.clear();
    // Joins the entries with commas and none at the ends: "a" and "b" give "a,b", and no photos
    // give an empty text.
    for (size_t i = 0; i < photoImages.size(); ++i) imageIdStr += (i ? "," : "") + photoImages[i];
    Weak<InviteCommentViewController> weak = weakSelf<InviteCommentViewController>();
    APIClient::networkTeacherInviteCommentWithTeacherNum(
        Json(teacherModel ? teacherModel->number.value_or("") : ""), Json(courseId_), Json(teacherhours_), Json(sumRate_),
        Json(descBar->starNumber()), Json(attitudeBar->starNumber()), Json(serviceBar->starNumber()), Json(lessonWay_),
        Json(text), Json(imageIdStr),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Moves the indicator out of the member, so sending_ is empty again and the local
            // keeps it alive until it is dealt with below.
            auto hud = std::move(me->sending_);
            // A refusal shows the server's message in the same indicator and leaves the form open
            // with its entries, so it can be sent again.
            if (response->code != ResponseCodeSuccess) {
                if (hud) hud->showError(response->message, 2.0);
                return;
            }
            if (hud) hud->hide(false);
            // The success shows over the screen the form returns to.
            auto nav = me->navigationController();
            // Attached to the navigation controller's view because the form's own view goes away
            // with the pop. The form's view serves only when there is no navigation controller.
            HUDView::showSuccess(response->message, nav ? nav->view() : me->view());
            if (nav) nav->popViewControllerAnimated(true);
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // A failed request just removes the indicator; the form stays as filled in.
            if (auto hud = std::move(me->sending_)) hud->hide(true);
        });
}
