/*
 * Builds one of two banner styles, picked by groupType, and lays it out. didInit makes only the
 * chosen style's controls and hangs them all on the background picture, above a blur and a dark
 * veil; layoutSubviews then takes the same branch to place them. No picture is loaded and no name
 * is set here, so the owner writes into the public fields once didInit has run. Check-in and post
 * taps leave through a weakly held delegate.
 */
#include "forum/groups/cells/BBSGroupInfoView.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/views/UIVisualEffectView.h"

namespace {
Ref<UILabel> headerLabel(double size, const Ref<UIColor>& color, const std::string& text = "") {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(text);
    return label;
}

Ref<UIButton> framedButton(const std::string& title) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    button->layer()->borderWidth = 1;
    button->layer()->borderColor = UIColor::whiteColor();
    button->layer()->cornerRadius = 3;
    return button;
}
}  // namespace

// Clipping is what trims the picture to the rounded corner; the radius alone does not cut an image
// that fills the frame. A null stroke colour keeps the layer's present one, which does not show at
// the border width of 0 that the community style passes.
void BBSGroupInfoView::settingImageRoundConnerAndStorkeColor(const Ref<UIView>& view, double cornerRadius,
                                                             const Ref<UIColor>& strokeColor, double borderWidth) {
    view->layer()->cornerRadius = cornerRadius;
    view->setClipsToBounds(true);
    view->layer()->borderWidth = borderWidth;
    if (strokeColor) view->layer()->borderColor = strokeColor;
}

// groupType must keep its value from here on: the other style's controls stay null, and
// layoutSubviews would reach into them if the type changed.
void BBSGroupInfoView::didInit() {
    UIView::didInit();
    backgroundView = make<AsynImageView>(CGRectZero);
    backgroundView->setContentMode(UIViewContentModeScaleAspectFill);
    backgroundView->setClipsToBounds(true);
    // Image views ignore touches by default in UIKit, which would also cut off the buttons placed
    // inside this one.
    backgroundView->userInteractionEnabled = true;
    addSubview(backgroundView);
    blur_ = make<UIVisualEffectView>(UIBlurEffect::effectWithStyle(UIBlurEffectStyleLight));
    dim_ = make<UIView>(CGRectZero);
    dim_->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    // The order of adding is the stacking order: blur, veil, then the sharp icon and the controls.
    // A blur added later would smear what lies beneath it.
    backgroundView->addSubview(blur_);
    backgroundView->addSubview(dim_);
    headerIconImageview = make<AsynImageView>(CGRectZero);
    headerIconImageview->setContentMode(UIViewContentModeScaleAspectFill);
    backgroundView->addSubview(headerIconImageview);

    auto me = self<BBSGroupInfoView>();
    if (groupType == 1) {
        // 37 is half the 74-point side set in layoutSubviews, which makes the icon a circle;
        // change both together.
        settingImageRoundConnerAndStorkeColor(headerIconImageview, 37, UIColor::whiteColor(), 2);
        groupNameLabel = headerLabel(18, UIColor::whiteColor());
        threadsTitle_ = headerLabel(11, UIColor::whiteColor(), "帖子");
        topicNumber = headerLabel(11, UIColor_VXCommon::bbs_orange_200(), "0");
        membersTitle_ = headerLabel(11, UIColor::whiteColor(), "成员");
        attentionNumber = headerLabel(11, UIColor_VXCommon::bbs_orange_200(), "0");
        // This button gets no target here, so the owner has to wire it. Setting its selected state
        // is enough to swap the title.
        joinGroupButton = framedButton("+ 加入");
        joinGroupButton->setTitle("已加入", UIControlStateSelected);
        publishButton = framedButton("发帖");
        publishButton->addTarget(me, &BBSGroupInfoView::publishTopic, UIControlEventTouchUpInside);
        checkInIcon_ = make<UIImageView>(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_check_n.png"));
        checkInbutton = UIButton::buttonWithType(UIButtonTypeCustom);
        checkInbutton->setTitle("打卡", UIControlStateNormal);
        checkInbutton->setTitle("已打卡", UIControlStateSelected);
        checkInbutton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        checkInbutton->setBackgroundColor(UIColor_VXCommon::bbs_orange());
        checkInbutton->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        checkInbutton->addTarget(me, &BBSGroupInfoView::checkInButton, UIControlEventTouchUpInside);
        for (const Ref<UIView>& v :
             std::vector<Ref<UIView>>{groupNameLabel, threadsTitle_, topicNumber, membersTitle_, attentionNumber, joinGroupButton,
                                      publishButton, checkInIcon_, checkInbutton})
            backgroundView->addSubview(v);
    } else {
        settingImageRoundConnerAndStorkeColor(headerIconImageview, 23, nullptr, 0);
        userNameLabel = headerLabel(16, UIColor::whiteColor());
        userNameLabel->textAlignment = NSTextAlignmentCenter;
        experienceValueLabel = headerLabel(11, UIColor_VXCommon::bbs_orange_200(), "0");
        experienceValueLabel->textAlignment = NSTextAlignmentCenter;
        experienceValueLabel->userInteractionEnabled = true;
        backgroundView->addSubview(userNameLabel);
        backgroundView->addSubview(experienceValueLabel);
    }
}

void BBSGroupInfoView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    backgroundView->setFrame(bounds());
    blur_->setFrame(bounds());
    dim_->setFrame(bounds());
    if (groupType != 1) {
        headerIconImageview->setFrame({(size.width - 45) / 2, 15, 45, 45});
        userNameLabel->setFrame({(size.width - 200) / 2, 15 + 45 + 6, 200, 20});
        // At the community height of 115, top is 91 and the label gets 19 points, ending 5 above
        // the bottom edge. A banner lower than 96 gives height 0 instead of a negative one.
        const double top = 15 + 45 + 6 + 20 + 5;
        experienceValueLabel->setFrame({0, top, size.width, std::max(0.0, size.height - 5 - top)});
        return;
    }
    // At the group height of 104 the icon spans 15 to 89, so its top lines up with the name and
    // its bottom with the two buttons.
    const double iconY = (size.height - 74) / 2;
    headerIconImageview->setFrame({15, iconY, 74, 74});
    checkInbutton->setFrame({size.width - 43, 0, 43, 30});
    checkInIcon_->setFrame({size.width - 43 - 30, 0, 30, 30});
    groupNameLabel->setFrame({104, 15, std::max(0.0, size.width - 43 - 30 - 104), 20});
    const double lineY = 15 + 20 + 6;
    // Gives a label the width its text needs and returns its right edge, from which the next one
    // starts: a 22-point title at 104 puts the count at 131. Widths are measured in this pass, so
    // a changed count shifts its neighbours only at the next layout.
    auto place = [&](const Ref<UILabel>& label, double x) {
        const double w = label->sizeThatFits({1e6, 10}).width;
        label->setFrame({x, lineY, w, 12});
        return x + w;
    };
    double x = place(threadsTitle_, 104);
    x = place(topicNumber, x + 5);
    x = place(membersTitle_, x + 20);
    place(attentionNumber, x + 5);
    const double bottom = iconY + 74;
    joinGroupButton->setFrame({104, bottom - 25, 70, 25});
    publishButton->setFrame({104 + 70 + 10, bottom - 25, 70, 25});
}

// With the delegate gone, lock yields null and the tap is dropped.
void BBSGroupInfoView::checkInButton(const Ref<UIButton>& sender) {
    if (auto delegate = bbsGroupInfoDelegate.lock()) delegate->clickCheckInButton_andGroupId(sender, std::nullopt);
}

// Unlike the check-in tap, this hands over the banner itself and not the tapped button.
void BBSGroupInfoView::publishTopic(const Ref<UIButton>&) {
    if (auto delegate = bbsGroupInfoDelegate.lock())
        delegate->clickPublishTopicButton_andGroupId(self<BBSGroupInfoView>(), std::nullopt);
}
