/*
 * Builds the bar along the bottom of the course page, with up to four buttons: collect, consult,
 * trial lesson and enrol. didInit makes all the buttons, picks one of four layouts from the course
 * type and the presence of trial data, then fills in titles and colours from the model. A later
 * model goes through updateData alone, so it changes how the buttons look but not which ones are
 * placed. Frames are computed once from the bar's size at set-up.
 */
#include "course/detail/CourseDetailsBottomControl.h"

#include "course/detail/CourseDetailViewModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/VXScreenFactor.h"

namespace {

// The starting look of one button; a null image means a title without an icon.
struct Look {
    const char* title;
    double fontSize;
    const char* image;
    bool light;  // white titles on a coloured background
};
const Look kCollect{"收藏", 13, "ic_detail_collect_n", false};
const Look kConsult{"咨询", 13, "ic_detail_advisory_gray_n", false};
const Look kTrial{"预约试听", 15, "ic_listen_white_n", true};
const Look kEnrol{"立刻报名", 15, nullptr, true};

Ref<UIButton> makeButton(const Look& look) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setTitle(std::string(look.title), UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(look.fontSize));
    b->setTitleColor(look.light ? UIColor::whiteColor() : UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    b->setTitleColor(look.light ? UIColor_VXCommon::vx_grey_50() : UIColor_VXCommon::vx_grey_400(), UIControlStateDisabled);
    if (look.image) b->setImage(UIImage::imageNamed(look.image), UIControlStateNormal);
    return b;
}

// Fill and border share one colour, so the result is a plain rounded block usable as a button
// background.
Ref<UIImage> rounded(const Ref<UIColor>& colour) { return UIImage_utils::imageWithBorderColor(colour, colour, 2); }

// One physical pixel in points: at a screen scale of 3 this is a third of a point, the thinnest
// line that still draws sharply.
double onePixel() { return 1 / UIScreen::mainScreen()->scale(); }

}  // namespace

CourseDetailsBottomControl::CourseDetailsBottomControl(CGRect frame, const Ref<CourseDetailViewModel>& model)
    : UIView(frame),
      model_(model) {}

// Type 4 drops the collect button, and types 2 and 4 drop the trial button when there is no trial
// data. Any other type, including the 0 of a missing course, gets the full layout whatever
// hasTrial says.
CourseDetailsBottomControl::Style CourseDetailsBottomControl::styleFor(unsigned long courseType, bool hasTrial) {
    if (courseType == 2) return hasTrial ? CourseBottomStyleAll : CourseBottomStyleNonePreListenBtn;
    if (courseType == 4) return hasTrial ? CourseBottomStyleNoneCollected : CourseBottomStyleNonePreListenBtnCollected;
    return CourseBottomStyleAll;
}

// The width of the trial and enrol buttons. The worked numbers below take a factor of 1, so a unit
// of 100, and a bar 375 wide.
double CourseDetailsBottomControl::widthUnit() { return 100 * VXScreenFactor::widthFactor(); }

void CourseDetailsBottomControl::didInit() {
    UIView::didInit();
    autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin);
    setBackgroundColor(UIColor::whiteColor());
    // All four buttons must exist before the layout and updateData run. A layout only adds the
    // ones it needs, and updateData writes to the others without checking.
    makeButtons();
    style_ = model_ ? styleFor(model_->courseType(), model_->hasTrialButton()) : CourseBottomStyleAll;
    switch (style_) {
        case CourseBottomStyleAll: setCourseBottomStyleAll(); break;
        case CourseBottomStyleNoneCollected: setCourseBottomStyleNoneCollected(); break;
        case CourseBottomStyleNonePreListenBtn: setCourseBottomStyleNonePreListenBtn(); break;
        case CourseBottomStyleNonePreListenBtnCollected: setCourseBottomStyleNonePreListenBtnCollected(); break;
    }
    // Added after the buttons, so the top border lies over them instead of being covered.
    addLine({0, 0, frame().size.width, onePixel()}, UIColor_VXCommon::vx_grey_300());
    updateData();
}

void CourseDetailsBottomControl::makeButtons() {
    collectedBtn = makeButton(kCollect);
    // The orange icon shows only in the selected state, which updateData sets from the favourite
    // flag.
    collectedBtn->setImage(UIImage::imageNamed("ic_detail_collect_orange_n"), UIControlStateSelected);
    contactBtn = makeButton(kConsult);
    preListenBtn = makeButton(kTrial);
    preListenBtn->setBackgroundImage(rounded(UIColor_VXCommon::vx_blue()), UIControlStateNormal);
    applicateBtn = makeButton(kEnrol);
    // Grey is the colour until button data arrives, and it remains if the model brings none.
    applicateBtn->setBackgroundImage(rounded(UIColor_VXCommon::getColorFromStr(std::string("gray"))), UIControlStateNormal);
}

void CourseDetailsBottomControl::addLine(CGRect frame, const Ref<UIColor>& colour) {
    auto line = make<UIView>(frame);
    line->setBackgroundColor(colour);
    addSubview(line);
}

// Places buttons from the right edge inwards. At 375 wide, enrol runs from 265 to 365 and trial
// from 155 to 255, leaving 10 points between them and 10 at the edge. The 7-point inset at top and
// bottom makes them 14 lower than the bar.
void CourseDetailsBottomControl::placeRightButtons(bool withTrial) {
    double W = frame().size.width, H = frame().size.height, u = widthUnit();
    if (withTrial) {
        preListenBtn->setFrame({W - 2 * u - 20, 7, u, H - 14});
        preListenBtn->imageEdgeInsets = {0, -10, 0, 0};
        addSubview(preListenBtn);
    }
    applicateBtn->setFrame({W - u - 10, 7, u, H - 14});
    applicateBtn->imageEdgeInsets = {0, -10, 0, 0};
    addSubview(applicateBtn);
}

void CourseDetailsBottomControl::setCourseBottomStyleAll() {
    double W = frame().size.width, H = frame().size.height, u = widthUnit();
    // The space left of the trial button, halved, less 5 each: (375 - 220) / 2 - 5 = 72.5. The two
    // buttons end at 145, 10 points short of the trial button at 155.
    double F = (W - 2 * u - 20) / 2 - 5;
    for (auto [b, x] : {std::pair{collectedBtn, 0.0}, {contactBtn, F}}) {
        b->setFrame({x, 0, F, H});
        // The opposite insets move the icon up and right and the title down and left, so the icon
        // stands above its text in the narrow button.
        b->imageEdgeInsets = {-18, 16, 0, 0};
        b->titleEdgeInsets = {20, -16, 0, 0};
        addSubview(b);
    }
    addLine({F, 7, onePixel(), H - 14}, UIColor_VXCommon::vx_grey_200());
    placeRightButtons(true);
}

void CourseDetailsBottomControl::setCourseBottomStyleNonePreListenBtn() {
    double W = frame().size.width, H = frame().size.height, u = widthUnit();
    // Without a trial button each gets (375 - 110) / 2 - 5 = 127.5, wide enough to keep icon and
    // title side by side.
    double F = (W - u - 10) / 2 - 5;
    for (auto [b, x] : {std::pair{collectedBtn, 0.0}, {contactBtn, F}}) {
        b->setFrame({x, 0, F, H});
        b->imageEdgeInsets = {0, -5, 0, 0};
        addSubview(b);
    }
    placeRightButtons(false);
}

void CourseDetailsBottomControl::setCourseBottomStyleNoneCollected() {
    double W = frame().size.width, H = frame().size.height, u = widthUnit();
    // Consult takes 132.5 points at the left, which still clears the trial button starting at 155.
    contactBtn->setFrame({0, 0, (W - u - 10) / 2, H});
    contactBtn->imageEdgeInsets = {0, -5, 0, 0};
    addSubview(contactBtn);
    placeRightButtons(true);
}

void CourseDetailsBottomControl::setCourseBottomStyleNonePreListenBtnCollected() {
    double W = frame().size.width, H = frame().size.height, u = widthUnit();
    double g = (W - u - 10) / 2;
    // Starting at g / 2 centres the button in the free space: with g = 132.5 it runs from 66.25 to
    // 198.75 within the 265 points before enrol.
    contactBtn->setFrame({g / 2, 0, g, H});
    contactBtn->imageEdgeInsets = {0, -5, 0, 0};
    addSubview(contactBtn);
    placeRightButtons(false);
}

void CourseDetailsBottomControl::setCourseDetailViewModel(const Ref<CourseDetailViewModel>& model) {
    // A null or identical model is ignored. After changing the current model in place, call
    // updateData directly, since passing it here again does nothing.
    if (!model || model == model_) return;
    model_ = model;
    updateData();
}

void CourseDetailsBottomControl::updateData() {
    if (!model_) return;
    // Falls back to orange when the dictionary is missing or has no colour key.
    auto colourOf = [](const Json& dictionary) {
        return UIColor_VXCommon::getColorFromStr(jsonAsText(
            dictionary.is_object() && dictionary.contains("button_color") ? dictionary["button_color"] : Json("orange")));
    };
    if (model_->hasButtonStatus()) {
        // With no name in the reply the button keeps the title it already has.
        if (auto title = jsonAsText(jsonValue(model_->button_status, "button_name")))
            applicateBtn->setTitle(title, UIControlStateNormal);
        applicateBtn->setBackgroundImage(rounded(colourOf(model_->button_status)), UIControlStateNormal);
        // Only touches are switched off, not the enabled state, so a button without an address
        // keeps its normal colours.
        applicateBtn->userInteractionEnabled = !model_->buttonURL().empty();
    } else {
        // Restores touches that an earlier model may have turned off.
        applicateBtn->userInteractionEnabled = true;
    }
    // Without trial data the trial button is left as it was, whether or not the layout shows it.
    if (model_->hasTrialButton()) {
        if (auto title = jsonAsText(jsonValue(model_->trial_button, "button_name")))
            preListenBtn->setTitle(title, UIControlStateNormal);
        preListenBtn->setBackgroundImage(rounded(colourOf(model_->trial_button)), UIControlStateNormal);
    }
    collectedBtn->setSelected(model_->isFavorite());
}
