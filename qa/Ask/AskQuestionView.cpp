/*
 * Lays out the ask form by hand and keeps its controls in step with the photo, the text, the
 * reward and the subject. didInit creates the table sources and delegates first, because setUpView
 * attaches them to the two picker tables. The owner then supplies canSelected, the subject tree
 * and the credit balance. Opening the picker loads both tables through reloadTheView, a
 * first-level tap refills the second table, and a second-level tap completes the pick and saves
 * it. That saved pair of rows is what the next opening selects again.
 */
#include "qa/Ask/AskQuestionView.h"

#include <algorithm>
#include <cmath>

#include "media/Category/UIImage+Compress.h"
#include "media/Category/UIImage+imagePickerOrientation.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "qa/QaColors.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"
#include "ui/widgets/VXScreenFactor.h"

using namespace UIColor_VXCommon;

namespace {

// The index into this array is a chip's tag minus kScoreChipTag, so tag 802 stands for 100. The
// same steps appear in getMaxAvailableScore, and the chip loop and tag checks assume four entries,
// so change them together.
constexpr unsigned long kAskChipValues[] = {0, 50, 100, 150};
constexpr double kPickerAnimation = 0.25;
// Seconds, and longer than the 0.25 second slide, so the remembered rows are selected once the
// tables have reached their open height.
constexpr double kReselectDelay = 0.3;

Ref<NSUserDefaults> askDefaults() { return NSUserDefaults::standardUserDefaults(); }

// Screens 480 points high have less room under the subject row, so the picker lists stop growing
// after 5 rows there instead of 8.
bool isShortScreen() { return UIScreen::mainScreen()->bounds().size.height == 480; }

// The origin stays put, so a view grows and shrinks from its top edge. That makes the picker lists
// unroll downwards from the subject row.
void setHeight(const Ref<UIView>& v, CGFloat h) {
    CGRect f = v->frame();
    f.size.height = h;
    v->setFrame(f);
}

}  // namespace

AskQuestionView::AskQuestionView(CGRect frame) : UIView(frame) {}

// The view tree is built here because setUpView hands out shared and weak references to this
// object, which need it to be owned already.
void AskQuestionView::didInit() {
    UIView::didInit();
    setBackgroundColor(qaColor(0xF6F6F6));
    firstRankDataSource = make<FirstRankTableViewDataSource>();
    firstRankDelegate = make<FirstRankTableViewDelegate>();
    secondRankDataSource = make<SecondRankTableViewDataSource>();
    secondRankDelegate = make<SecondRankTableViewDelegate>();
    setUpView();
    // Restores the id belonging to the title that setUpView put on the subject row, so a returning
    // user can submit without opening the picker.
    childId = askDefaults()->stringForKey(kChildId);
}

// Rows are 40 points high. A list within the limit shows in full, so 3 rows give 120; a longer one
// gets a fixed height and scrolls, so 12 rows give 300, or 200 on a short screen.
CGFloat AskQuestionView::listHeightForRows(size_t rows) {
    size_t limit = isShortScreen() ? 5 : 8;
    if (rows <= limit) return CGFloat(rows) * 40;
    return isShortScreen() ? 200 : 300;
}

// Positions run from top to bottom, each block placed from the one above it. The order of
// addSubview calls also sets what covers what, which matters for the picker at the end.
void AskQuestionView::setUpView() {
    CGFloat W = bounds().size.width;
    auto me = self<AskQuestionView>();

    addQuestionBgView = make<UIView>(CGRect{{0, 74}, {W, 130}});
    addQuestionBgView->setBackgroundColor(UIColor::whiteColor());
    addQuestionBgView->layer()->borderWidth = 0.5;
    addQuestionBgView->layer()->borderColor = qaColor(0xE5E5E5);
    addSubview(addQuestionBgView);

    photoQuesionBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    photoQuesionBtn->setFrame({{15, 22}, {84, 84}});
    photoQuesionBtn->setImage(UIImage::imageNamed("bt_nor_photograph"), UIControlStateNormal);
    photoQuesionBtn->setImage(UIImage::imageNamed("bt_per_photograph.png"), UIControlStateHighlighted);
    photoQuesionBtn->imageView()->contentMode = UIViewContentModeScaleToFill;
    photoQuesionBtn->accessibilityIdentifier = "askPhoto";
    photoQuesionBtn->addTarget(me, &AskQuestionView::takePhotoBtnClicked, UIControlEventTouchUpInside);
    addQuestionBgView->addSubview(photoQuesionBtn);

    addDescriptionTextView = make<UIPlaceHolderTextView>(CGRect{{113, 22}, {W - 127, 84}});
    addDescriptionTextView->setTextViewInsert({0, 0, 0, 0});
    addDescriptionTextView->setPlaceholder(std::string("点击添加文字描述"));
    addDescriptionTextView->showCharacterLimit = true;
    addDescriptionTextView->limitNumber = 70;
    addDescriptionTextView->setBackgroundColor(UIColor::whiteColor());
    addDescriptionTextView->setTextFont(UIFont::systemFontOfSize(14));
    addDescriptionTextView->returnKey = UIReturnKeyDone;
    auto inner = addDescriptionTextView->textView();
    inner->setTextAlignment(NSTextAlignmentLeft);
    inner->textColor = qaColor(0x666666);
    // The explicit cast picks the text delegate among this view's several bases. The reference is
    // weak because this view owns the text view, and a strong one would keep both alive forever.
    addDescriptionTextView->delegate = Weak<UITextViewDelegate>(std::static_pointer_cast<UITextViewDelegate>(me));
    addQuestionBgView->addSubview(addDescriptionTextView);

    // 74 + 130 + 10 puts the subject row at 214. The reward block, the submit button and the
    // picker lists are placed from this value, so moving the row moves them too.
    CGFloat rowY = addQuestionBgView->frame().origin.y + 130 + 10;
    selectSubjectBgView = make<UIView>(CGRect{{0, rowY}, {W, 50}});
    selectSubjectBgView->setBackgroundColor(UIColor::whiteColor());
    selectSubjectBgView->layer()->borderWidth = 0.5;
    selectSubjectBgView->layer()->borderColor = qaColor(0xE5E5E5);
    selectSubjectLabel = make<UILabel>(CGRect{{15, 0}, {60, 50}});
    selectSubjectLabel->setText("提问科目");
    selectSubjectLabel->setFont(UIFont::systemFontOfSize(13));
    selectSubjectLabel->textColor = vx_grey_600();
    selectSubjectLabel->setBackgroundColor(UIColor::whiteColor());
    selectSubjectBgView->addSubview(selectSubjectLabel);
    subjectButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // The clear button spans the whole row and lies over the label, so a tap anywhere on the row
    // opens the picker. Its title starts at 100, clear of the label that ends at 75.
    subjectButton->setFrame({{0, 0}, {W, 50}});
    subjectButton->setBackgroundColor(UIColor::clearColor());
    subjectButton->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    subjectButton->titleEdgeInsets = {0, 100, 0, 0};
    subjectButton->setImage(UIImage::imageNamed("ic_more"), UIControlStateNormal);
    subjectButton->imageEdgeInsets = {0, W - 30, 0, 0};
    subjectButton->setTitleColor(qaColor(0xFD8C00), UIControlStateNormal);
    subjectButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    // The title is saved together with the subject id, so the text shown here names the subject
    // that childId will submit.
    auto remembered = askDefaults()->stringForKey(kSubjectTitleLabel);
    subjectButton->setTitle(remembered, UIControlStateNormal);
    subjectButton->setTitle(remembered, UIControlStateHighlighted);
    // Stays disabled until the owner has loaded a subject tree, set canSelected and called
    // reloadView.
    subjectButton->setEnabled(canSelected);
    subjectButton->accessibilityIdentifier = "askSubject";
    subjectButton->addTarget(me, &AskQuestionView::selectSubjectBtnClicked, UIControlEventTouchUpInside);
    selectSubjectBgView->addSubview(subjectButton);

    scoreBgView = make<UIView>(CGRect{{0, rowY + 50 + 10}, {W, 98}});
    scoreBgView->setBackgroundColor(UIColor::whiteColor());
    addSubview(scoreBgView);
    scoreLabel = make<UILabel>(CGRect{{15, 15}, {W, 14}});
    scoreLabel->setBackgroundColor(UIColor::clearColor());
    {
        auto caption = make<NSMutableAttributedString>(std::string("悬赏学分提高悬赏分数，吸引更多老师回答"), [] {
            TextAttributes a;
            a.font = UIFont::systemFontOfSize(13);
            a.foregroundColor = vx_grey_600();
            return a;
        }());
        // Kerning adds space after a character, so 10 points on the fourth one (index 3) separate
        // the four-character heading from the hint. The hint's style then starts at index 4. A
        // heading of another length needs both ranges changed.
        TextAttributes gap;
        gap.kern = 10;
        caption->addAttributes(gap, {3, 1});
        TextAttributes rest;
        rest.font = UIFont::systemFontOfSize(12);
        rest.foregroundColor = vx_grey_400();
        caption->addAttributes(rest, {4, caption->length() - 4});
        scoreLabel->setAttributedText(caption);
    }
    scoreBgView->addSubview(scoreLabel);
    // Rounding down keeps the chips on whole points and inside the margins: a width of 320 gives
    // 290 / 4 = 72.5, so 72 each and 2 points left over.
    CGFloat chipWidth = std::floor((W - 30) / 4);
    for (size_t i = 0; i < 4; ++i) {
        auto chip = UIButton::buttonWithType(UIButtonTypeCustom);
        chip->setTitle("+" + std::to_string(kAskChipValues[i]), UIControlStateNormal);
        chip->tag = kScoreChipTag + long(i);
        chip->setFrame({{15 + CGFloat(i) * chipWidth, 39}, {chipWidth, 44}});
        chip->setBackgroundImage(UIImage_utils::imageWithBorderColor(vx_grey_300(), UIColor::whiteColor(), 0),
                                 UIControlStateNormal);
        auto on = UIImage_utils::imageWithColor(vx_orange_300());
        // A selected chip being pressed is a state of its own. Without its own image and colour it
        // would fall back to the normal look during the touch.
        for (UIControlState s : {UIControlState(UIControlStateHighlighted), UIControlState(UIControlStateSelected),
                                 UIControlState(UIControlStateSelected | UIControlStateHighlighted)}) {
            chip->setBackgroundImage(on, s);
            chip->setTitleColor(UIColor::whiteColor(), s);
        }
        chip->setTitleColor(vx_grey_600(), UIControlStateNormal);
        chip->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        // The reward starts at 0, so the "+0" chip is lit until a balance arrives.
        chip->setSelected(kAskChipValues[i] == selectedScore_);
        chip->addTarget(me, &AskQuestionView::scoreCellSelected, UIControlEventTouchUpInside);
        scoreBgView->addSubview(chip);
        scoreButtons.push_back(chip);
    }

    CGFloat submitHeight = 44 * VXScreenFactor::widthFactor();
    submitBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    submitBtn->setFrame({{15, scoreBgView->frame().origin.y + 98 + 20}, {W - 30, submitHeight}});
    submitBtn->setBackgroundImage(UIImage::imageNamed("bt_nor_refe"), UIControlStateNormal);
    submitBtn->setBackgroundImage(UIImage::imageNamed("bt_per_refe.png"), UIControlStateHighlighted);
    submitBtn->setBackgroundImage(UIImage::imageNamed("bt_notactive_refe"), UIControlStateDisabled);
    // The form starts without text or photo; updateSubmitButton enables the button when either
    // appears.
    submitBtn->setEnabled(false);
    submitBtn->accessibilityIdentifier = "submit";
    submitBtn->addTarget(me, &AskQuestionView::submitBtnClicked, UIControlEventTouchUpInside);
    addSubview(submitBtn);

    CGSize screen = UIScreen::mainScreen()->bounds().size;
    subjectsView = make<UIView>(CGRect{{0, 0}, screen});
    subjectsView->setBackgroundColor(qaColor(0x828282, 0.4));
    subjectsView->setHidden(true);
    // This clear layer lies behind the tables and catches taps beside them. With the recognizer on
    // subjectsView itself, taps on table rows would reach it as well and could close the picker
    // before a row is chosen.
    auto dimmed = make<UIView>(CGRect{{0, 0}, screen});
    dimmed->setBackgroundColor(UIColor::clearColor());
    dimmed->addGestureRecognizer(make<UITapGestureRecognizer>(me, &AskQuestionView::hideSubjectsView));
    subjectsView->addSubview(dimmed);
    // The lists hang from the lower edge of the subject row: 214 + 50 = 264.
    CGFloat listY = rowY + 50;
    firstRankDelegate->rankDelegate = Weak<FirstRankDelegate>(std::static_pointer_cast<FirstRankDelegate>(me));
    secondRankDelegate->secondDelegate = Weak<SecondRankDelegate>(std::static_pointer_cast<SecondRankDelegate>(me));
    firstRankTableView = make<UITableView>(CGRect{{0, listY}, {120, 300}});
    firstRankTableView->setBackgroundColor(UIColor::whiteColor());
    firstRankTableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    firstRankTableView->setClipsToBounds(true);
    firstRankTableView->setDataSource(firstRankDataSource);
    firstRankTableView->setDelegate(firstRankDelegate);
    subjectsView->addSubview(firstRankTableView);
    theLineView = make<UIView>(CGRect{{120, listY}, {0.5, 300}});
    theLineView->setBackgroundColor(qaColor(0xE5E5E5));
    subjectsView->addSubview(theLineView);
    secondRankeTableView = make<UITableView>(CGRect{{120.5, listY}, {W - 120.5, 300}});
    secondRankeTableView->setBackgroundColor(UIColor::whiteColor());
    secondRankeTableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    secondRankeTableView->setDataSource(secondRankDataSource);
    secondRankeTableView->setDelegate(secondRankDelegate);
    subjectsView->addSubview(secondRankeTableView);
    addSubview(subjectsView);
    // Added after the overlay so that the row stays in front of the dimming and a second tap on it
    // can close the picker.
    addSubview(selectSubjectBgView);
}

// --- photo and submit button

void AskQuestionView::setPhoto(const Ref<UIImage>& image) {
    // The upright full-size photo is kept for editing and submitting, while the 200 by 200
    // thumbnail serves the button. A null image takes the other branch and removes the photo.
    if (image) {
        photo_ = UIImage_imagePickerOrientation::fixOrientation(image);
        thumb = UIImage_Compress::imageByScalingAndCroppingForSize(photo_, {200, 200});
        photoQuesionBtn->setSelected(true);
        // The normal image is left alone, so the camera picture returns as soon as the button is
        // no longer selected.
        for (UIControlState s : {UIControlState(UIControlStateSelected), UIControlState(UIControlStateHighlighted),
                                 UIControlState(UIControlStateSelected | UIControlStateHighlighted)})
            photoQuesionBtn->setImage(thumb, s);
    } else {
        photo_ = nullptr;
        thumb = nullptr;
        photoQuesionBtn->setSelected(false);
        // Clearing the selected images is enough for those states, but the highlighted one was
        // overwritten by the thumbnail and needs its camera picture back.
        photoQuesionBtn->setImage(nullptr, UIControlStateSelected);
        photoQuesionBtn->setImage(nullptr, UIControlState(UIControlStateSelected | UIControlStateHighlighted));
        photoQuesionBtn->setImage(UIImage::imageNamed("bt_per_photograph.png"), UIControlStateHighlighted);
    }
    updateSubmitButton();
}

// Text or a photo alone is enough. The subject is not part of this test; submitBtnClicked checks
// it and tells the user when it is missing.
void AskQuestionView::updateSubmitButton() {
    submitBtn->setEnabled(!addDescriptionTextView->text().empty() || photo_ != nullptr);
}

// The same button adds and edits: with a photo present it asks the delegate for the editor,
// otherwise for a new photo.
void AskQuestionView::takePhotoBtnClicked() {
    endEditing(true);
    auto d = askQuestionDelegate.lock();
    if (!d) return;
    if (photo_) d->editPhoto();
    else d->takePhotos();
}

// --- reward

unsigned long AskQuestionView::getMaxAvailableScore(long balance) {
    // Tested from the top down, so the balance is rounded down to the highest reward it can pay:
    // 120 gives 100, while 49 or a negative balance gives 0.
    if (balance >= 150) return 150;
    if (balance >= 100) return 100;
    if (balance >= 50) return 50;
    return 0;
}

// A new balance also preselects the highest affordable reward, replacing an earlier choice. A
// balance of 120 lights "+100".
void AskQuestionView::setCurrentScore(long score) {
    currentScore_ = score;
    setSelectedScore(getMaxAvailableScore(score));
}

// Stores the score as given, without capping it; both callers in this class pass it through
// getMaxAvailableScore first. A score that matches no chip leaves them all unlit.
void AskQuestionView::setSelectedScore(unsigned long score) {
    selectedScore_ = score;
    for (const auto& chip : scoreButtons) {
        if (chip->tag < kScoreChipTag || chip->tag > kScoreChipTag + 3) continue;
        std::string title = chip->titleForState(UIControlStateNormal).value_or("");
        // The value is read back from the title by dropping its first character, so "+100" becomes
        // 100. Titles must keep exactly one leading sign; text that is not a number becomes -1 and
        // does not match a reward.
        chip->setSelected(jsonAsLong(Json(title.empty() ? "" : title.substr(1))).value_or(-1) == long(score));
    }
}

void AskQuestionView::scoreCellSelected(const Ref<UIButton>& chip) {
    if (!chip) return;
    long index = chip->tag - kScoreChipTag;
    if (index < 0 || index > 3) return;
    unsigned long value = kAskChipValues[index];
    // With a balance of 70 the cap is 50, so tapping "+150" shows the message and lights "+50"
    // instead. Tapping "+0" is within the cap and goes through unchanged.
    unsigned long chosen = std::min(value, getMaxAvailableScore(currentScore_));
    if (chosen != value) HUDView::showMessage("抱歉，学分不足", self<UIView>(), 2.0);
    setSelectedScore(chosen);
}

// --- subject picker

void AskQuestionView::reloadView() { subjectButton->setEnabled(canSelected); }

// The first row is settled before the second, because the second is checked against that subject's
// children. Saved rows 1 and 6 with only four children under subject 1 give 1 and 0.
std::pair<size_t, size_t> AskQuestionView::rememberedRows() const {
    Json info = askDefaults()->objectForKey(kSubjectRankInfo);
    long r1 = jsonLong(info, kFirstRankRow), r2 = jsonLong(info, kSecondRankRow);
    // A remembered row beyond a newly loaded, smaller tree falls back to the first row.
    size_t first = r1 >= 0 && size_t(r1) < subjectsListArray.size() ? size_t(r1) : 0;
    // The test for an empty tree comes first because the fallback row 0 does not exist there.
    size_t children = subjectsListArray.empty() ? 0 : subjectsListArray[first]->childs.size();
    size_t second = r2 >= 0 && size_t(r2) < children ? size_t(r2) : 0;
    return {first, second};
}

// Sets both tables to their full open height and records those heights. A caller that wants to
// animate the opening must therefore collapse them afterwards.
void AskQuestionView::reloadTheView() {
    CGFloat listY = selectSubjectBgView->frame().origin.y + 50;
    CGFloat W = bounds().size.width;
    firstRankTableViewHeight = listHeightForRows(subjectsListArray.size());
    firstRankTableView->setFrame({{0, listY}, {120, firstRankTableViewHeight}});
    // Source and delegate each hold the list, and both must change before reloadData so that a
    // tapped row leads to the model it displays.
    firstRankDataSource->firstRankSubjectArray = subjectsListArray;
    firstRankDelegate->firstRankArray = subjectsListArray;
    firstRankTableView->reloadData();
    // Nothing can be selected in an empty tree, and indexing it with the remembered row below
    // would read past its end.
    if (subjectsListArray.empty()) return;
    auto [r1, r2] = rememberedRows();
    Weak<AskQuestionView> weak = self<AskQuestionView>();
    auto later = dispatch_time(DISPATCH_TIME_NOW, int64_t(kReselectDelay * 1e9));
    // The weak reference lets the form go away during the delay. The r1 = r1 form makes a copy
    // because a structured binding cannot be captured by name before C++20.
    dispatch_after(later, dispatch_get_main_queue(), [weak, r1 = r1] {
        if (auto me = weak.lock())
            me->firstRankTableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(long(r1), 0), true,
                                                         UITableViewScrollPositionTop);
    });
    const auto& children = subjectsListArray[r1]->childs;
    secontRankTableViewHeight = listHeightForRows(children.size());
    secondRankeTableView->setFrame({{120.5, listY}, {W - 120.5, secontRankTableViewHeight}});
    secondRankDataSource->secondRankSubjectArray = children;
    secondRankDelegate->secondSubjectArray = children;
    secondRankeTableView->reloadData();
    // A subject without children has no row 0 to select.
    if (!children.empty()) {
        dispatch_after(later, dispatch_get_main_queue(), [weak, r2 = r2] {
            if (auto me = weak.lock())
                me->secondRankeTableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(long(r2), 0), true,
                                                               UITableViewScrollPositionTop);
        });
    }
    theLineView->setFrame({{120, listY}, {0.5, secontRankTableViewHeight}});
}

// Tapping a first-level row overwrites kFirstRankRow at once, even if no subject is picked
// afterwards. This puts back the row of the last completed pick: with 1 and 3 saved, browsing to
// row 4 and closing returns it to 1.
void AskQuestionView::restoreRememberedFirstRow() {
    Json info = askDefaults()->objectForKey(kSubjectRankInfo);
    askDefaults()->setInteger(jsonLong(info, kFirstRankRow), kFirstRankRow);
}

void AskQuestionView::selectSubjectBtnClicked() {
    if (!subjectButton->isEnabled()) return;
    endEditing(true);
    restoreRememberedFirstRow();
    Weak<AskQuestionView> weak = self<AskQuestionView>();
    // 1 means the picker is open and 0 means it is closed, so the same tap handler opens and
    // closes it.
    if (hiddenTheSubjectViewTimes == 1) {
        subjectButton->setImage(UIImage::imageNamed("ic_more"), UIControlStateNormal);
        hiddenTheSubjectViewTimes = 0;
        // The overlay is hidden in the completion block; hiding it earlier would cut the slide
        // off. Starting from the current state lets a quick second tap continue from the height on
        // screen.
        UIView::animateWithDuration(
            kPickerAnimation, 0, UIViewAnimationOptionBeginFromCurrentState,
            [weak] {
                if (auto me = weak.lock())
                    for (const Ref<UIView>& v :
                         {Ref<UIView>(me->firstRankTableView), me->theLineView, Ref<UIView>(me->secondRankeTableView)})
                        setHeight(v, 0);
            },
            [weak](bool) {
                if (auto me = weak.lock()) me->subjectsView->setHidden(true);
            });
        return;
    }
    subjectButton->setImage(UIImage::imageNamed("ic_litle"), UIControlStateNormal);
    subjectsView->setHidden(false);
    // Must come before the heights are set to 0: it writes full-height frames and the two stored
    // heights that the animation below grows towards.
    reloadTheView();
    for (const Ref<UIView>& v : {Ref<UIView>(firstRankTableView), theLineView, Ref<UIView>(secondRankeTableView)})
        setHeight(v, 0);
    UIView::animateWithDuration(
        kPickerAnimation, 0, UIViewAnimationOptionBeginFromCurrentState,
        [weak] {
            auto me = weak.lock();
            if (!me) return;
            setHeight(me->firstRankTableView, me->firstRankTableViewHeight);
            setHeight(me->theLineView, me->secontRankTableViewHeight);
            setHeight(me->secondRankeTableView, me->secontRankTableViewHeight);
        },
        nullptr);
    hiddenTheSubjectViewTimes = 1;
}

// Handles a tap beside the lists and hides the picker at once, without the slide. Resetting the
// flag makes the next tap on the row open it again.
void AskQuestionView::hideSubjectsView() {
    restoreRememberedFirstRow();
    subjectButton->setImage(UIImage::imageNamed("ic_more"), UIControlStateNormal);
    subjectsView->setHidden(true);
    hiddenTheSubjectViewTimes = 0;
}

// A first-level tap only swaps the second list and resizes it with its divider. The submitted
// subject, the row title and the saved pair stay as they were until a child is picked.
void AskQuestionView::selectedTheRow_andModel_andRow(const Ref<FirstRankTableViewDelegate>&, const Ref<AllSubjectModel>& model,
                                                     long row) {
    if (!model) return;
    size_t n = model->childs.size();
    CGFloat W = bounds().size.width;
    CGRect line = theLineView->frame();
    line.size = {0.5, n < 9 ? CGFloat(n) * 40 : 300};
    theLineView->setFrame(line);
    CGRect second = secondRankeTableView->frame();
    size_t limit = isShortScreen() ? 5 : 8;
    // Seven children need 280 points and fit a tall screen, but exceed the five-row limit of a
    // short one and get 200 there.
    second.size = n > limit ? CGSize{W - 120.5, listHeightForRows(n)} : CGSize{W - 120, CGFloat(n) * 40};
    secondRankeTableView->setFrame(second);
    secondRankDataSource->secondRankSubjectArray = model->childs;
    secondRankDelegate->secondSubjectArray = model->childs;
    indexRow = row;
    // Kept in the defaults because the second-level pick reads it from there to save the complete
    // pair.
    askDefaults()->setInteger(row, kFirstRankRow);
    secondRankeTableView->reloadData();
}

// Completes a pick: title and id are updated on the form and in the defaults together, so the two
// agree when the form is built again.
void AskQuestionView::selectedSecondRank_andModel_andRow(const Ref<SecondRankTableViewDelegate>&, const Ref<ChildsModel>& model,
                                                         long row) {
    if (!model) return;
    std::string dname = model->dname.value_or("");
    subjectButton->setTitle(dname, UIControlStateNormal);
    subjectButton->setTitle(dname, UIControlStateHighlighted);
    childId = model->child_id;
    askDefaults()->setString(dname, kSubjectTitleLabel);
    askDefaults()->setString(model->child_id.value_or(""), kChildId);
    subjectButton->setImage(UIImage::imageNamed("ic_more"), UIControlStateNormal);
    // The first row comes from the latest first-level tap, or from the restore made on opening.
    // Opening on rows 1 and 3 and tapping child 5 directly therefore saves 1 and 5.
    askDefaults()->setObject(Json{{kFirstRankRow, askDefaults()->integerForKey(kFirstRankRow)}, {kSecondRankRow, row}},
                             kSubjectRankInfo);
    hiddenTheSubjectViewTimes = 0;
    // Runs after the pair is saved, since it reads that pair to choose the children and the rows
    // to select.
    reloadTheView();
    subjectsView->setHidden(true);
}

// --- text and submit

bool AskQuestionView::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange,
                                                                       const std::string& text) {
    // The return key serves as Done: it closes the keyboard, and returning false keeps the line
    // break out of the text. Pasted text that merely contains a line break is accepted.
    if (text == "\n") {
        if (textView) textView->resignFirstResponder();
        endEditing(true);
        return false;
    }
    return true;
}

void AskQuestionView::textViewDidChange(const Ref<UITextView>&) { updateSubmitButton(); }

// A touch elsewhere on the form closes the keyboard.
void AskQuestionView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIView::touchesBegan(touches, event);
    // A touch the text itself takes (handed up the responder chain) keeps the keyboard.
    for (const auto& touch : touches)
        if (auto hit = touch ? touch->view.lock() : nullptr; hit && hit->isDescendantOfView(addDescriptionTextView)) return;
    endEditing(true);
}

// The submission carries photo, text and reward, but not the subject id, which the screen reads
// from childId. Without an id nothing is sent and the user is asked to choose a subject.
void AskQuestionView::submitBtnClicked() {
    AskQuestionSubmission submission{photo_, addDescriptionTextView->text(), selectedScore_};
    if (childId && !childId->empty()) {
        if (auto d = askQuestionDelegate.lock()) d->submitQuestion(submission);
        return;
    }
    HUDView::showError("请选择科目", self<UIView>());
}
