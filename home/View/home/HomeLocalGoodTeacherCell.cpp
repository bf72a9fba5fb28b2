/*
 * Lays out a card with a tappable title bar over a row of four teacher controls and turns touches
 * into delegate calls. didInit builds the views once, and setThemeModel later fills them and
 * spreads the row over the content width. The tags given to the controls serve twice: to find them
 * again when a theme arrives and to work out the index of a tapped one. The delegate is held
 * weakly, so a tap without one does nothing.
 */
#include "home/View/home/HomeLocalGoodTeacherCell.h"

#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UILabel> centredLabel(CGRect frame, const Ref<UIColor>& color, CGFloat size) {
    auto l = make<UILabel>(frame);
    l->setBackgroundColor(UIColor::clearColor());
    l->textColor = color;
    l->setFont(UIFont::systemFontOfSize(size));
    l->textAlignment = NSTextAlignmentCenter;
    // Touches have to pass through the label to the control beneath it, or a tap on the text would
    // not count as a tap on the teacher.
    l->userInteractionEnabled = false;
    return l;
}
}  // namespace

void TeacherBtn::didInit() {
    UIControl::didInit();
    setBackgroundColor(UIColor::whiteColor());
    // The photo starts at the scaled size, but setTeacherModel sets fixed frames, so the scaled
    // ones last only until the first model is set.
    CGFloat s = HomeMetrics::scaledByContent(60);
    iconImageView = make<AsynImageView>(CGRect{0, 0, s, s});
    iconImageView->setClipsToBounds(true);
    iconImageView->layer()->cornerRadius = 5;
    iconImageView->setContentMode(UIViewContentModeScaleAspectFill);
    iconImageView->defaultImageView->setBackgroundColor(vx_grey_300());
    iconImageView->setBackgroundColor(UIColor::clearColor());
    iconImageView->userInteractionEnabled = false;
    addSubview(iconImageView);
    yearLabel = centredLabel({0, s - 18, 60, 18}, UIColor::whiteColor(), 11);
    yearLabel->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    addSubview(yearLabel);
    nameLabel = centredLabel({0, s + 5, 60, 13}, vx_grey_500(), 13);
    addSubview(nameLabel);
    classlabel = centredLabel({0, s + 5 + 13 + 5, 60, 12}, vx_grey_400(), 12);
    addSubview(classlabel);
}

void TeacherBtn::setTeacherModel(const Ref<HomeLocalTeacherModel>& model) {
    teacherModel = model;
    // The parts stack up to the control's height of 100: the photo ends at 60 with the strip over
    // its last 18 points, the name runs from 65 to 83 and the second tag from 88 to 100. A null
    // model is accepted and blanks the three labels.
    iconImageView->setFrame({0, 0, 60, 60});
    yearLabel->setFrame({0, 42, 60, 18});
    nameLabel->setFrame({0, 65, 60, 18});
    classlabel->setFrame({0, 88, 60, 12});
    yearLabel->setText(model ? model->primaryTag.value_or("") : "");
    nameLabel->setText(model ? model->name.value_or("") : "");
    classlabel->setText(model ? model->secondTag.value_or("") : "");
    if (model && model->thumb && !model->thumb->empty())
        iconImageView->setAliyunImageWithURL(NSURL::URLWithString(*model->thumb), nullptr, CGSize{80, 80});
}

void TeacherBtn::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    iconImageView->setHighlighted(highlighted);
}

CGFloat HomeLocalGoodTeacherCell::hegihtForObject(const Json&) {
    // The two fives are the gaps above and below the card, and the rest is the card itself: title
    // bar, scaled gap, teacher row and bottom margin. Without scaling this gives 183. The scaled
    // gap must match the one in setThemeModel, or the bottom margin changes.
    return 43 + 5 + HomeMetrics::scaledByContent(15) + 100 + 15 + 5;
}

void HomeLocalGoodTeacherCell::didInit() {
    BaseTableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    CGRect b = contentView()->bounds();
    // The card is inset by 5 at top and bottom, and both cell backgrounds are clear, so the page
    // shows through between blocks. The flexible height keeps those gaps when the cell is resized.
    card_ = make<UIView>(CGRect{0, 5, b.size.width, b.size.height - 10});
    card_->setBackgroundColor(UIColor::whiteColor());
    card_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView()->addSubview(card_);
    headerView = make<HomeCellHeaderView>(CGRect{0, 0, b.size.width, 43});
    headerView->setBackgroundColor(UIColor::whiteColor());
    headerView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    UIView_Borders::addBottomBorderWithHeight(headerView, 0.5, vx_grey_200());
    headerView->addTarget(self<HomeLocalGoodTeacherCell>(), &HomeLocalGoodTeacherCell::moreTapped, UIControlEventTouchUpInside);
    card_->addSubview(headerView);
    for (long k = 0; k < 4; ++k) {
        auto teacher = make<TeacherBtn>(CGRect{0, 0, 60, 100});
        teacher->tag = kTagBase + k;
        teacher->addTarget(self<HomeLocalGoodTeacherCell>(), &HomeLocalGoodTeacherCell::teacherTapped,
                           UIControlEventTouchUpInside);
        card_->addSubview(teacher);
    }
}

void HomeLocalGoodTeacherCell::setThemeModel(const Ref<HomeThemeModel>& theme) {
    // A null theme leaves the current content in place, and the same theme object is not applied
    // twice, even if its contents have changed.
    if (!theme || theme == themeModel_) return;
    themeModel_ = theme;
    headerView->setTitle(theme->name.value_or(""));
    headerView->setSubTitle(theme->tag.value_or(""));
    CGFloat w = contentView()->bounds().size.width;
    for (long k = 0; k < 4; ++k) {
        auto teacher = std::dynamic_pointer_cast<TeacherBtn>(card_->viewWithTag(kTagBase + k));
        if (!teacher) continue;
        teacher->setFrame(
            {((w - 30 - 240) / 3 + 60) * static_cast<CGFloat>(k) + 15, 43 + HomeMetrics::scaledByContent(15), 60, 100});
        teacher->setTeacherModel(theme->itemAt<HomeLocalTeacherModel>(static_cast<size_t>(k)));
    }
}

void HomeLocalGoodTeacherCell::teacherTapped(const Ref<TeacherBtn>& button) {
    if (auto d = delegate.lock())
        d->homeLocalGoodTeacherCell_didSelectBtnIndex(self<HomeLocalGoodTeacherCell>(), button->tag - kTagBase);
}

void HomeLocalGoodTeacherCell::moreTapped() {
    if (auto d = delegate.lock()) d->homeLocalGoodTeacherCellClickMoreButton(self<HomeLocalGoodTeacherCell>());
}
