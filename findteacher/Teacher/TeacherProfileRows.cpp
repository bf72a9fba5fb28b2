// The teacher's profile rows: teaching cases, teaching achievements, trial courses and past class courses.
#include <algorithm>
#include <limits>

#include "app/Base/NSString+utils.h"
#include "findteacher/Teacher/CaseTableViewCell.h"
#include "findteacher/Teacher/HistoryClassesTableViewCell.h"
#include "findteacher/Teacher/TeacherDemoCourseTableViewCell.h"
#include "findteacher/Teacher/TeachingAchievementsTableViewCell.h"
#include "foundation/common/UIColor+HSV.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

using namespace NSString_utils;

namespace {

CGFloat screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
constexpr CGFloat kProfileUnbounded = std::numeric_limits<float>::max();
Ref<UIColor> grey(CGFloat white) { return UIColor::colorWithWhite(white, 1); }
Ref<UIColor> hairlineColor() { return grey(229 / 255.0); }

Ref<UILabel> label(const Ref<UIFont>& font, const Ref<UIColor>& color) {
    auto l = make<UILabel>();
    l->setFont(font);
    l->textColor = color;
    l->setBackgroundColor(UIColor::clearColor());
    return l;
}

std::string text(const std::optional<std::string>& t) { return t.value_or(""); }

// Case rows: the card and the heading take the first 44 points.
constexpr CGFloat kCaseHeading = 44;
constexpr CGFloat kCaseCardHeight = 95;
constexpr CGFloat kCaseOverlap = 4;
constexpr CGFloat kCaseFont = 14;

// Achievement rows.
constexpr CGFloat kAchievementFont = 13;

std::string achievementHeading(const Ref<CaseModel>& c) { return text(c->date) + " " + text(c->title); }
std::string trimmedContent(const Ref<CaseModel>& c) {
    return NSString_stringByTrimmingCharactersInSet(text(c->content), NSCharacterSet::whitespaceAndNewlineCharacterSet());
}

}  // namespace

// --- CaseTableViewCell

void CaseTableViewCell::setUpView() {
    const CGFloat S = screenWidth();
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    setBackgroundView(make<UIView>());
    setClipsToBounds(true);
    contentView()->setClipsToBounds(true);

    backGroundImageView = make<UIImageView>(CGRect{{10, 0}, {S - 20, kCaseCardHeight}});
    backGroundImageView->setBackgroundColor(UIColor::whiteColor());
    backGroundImageView->layer()->cornerRadius = 4;
    backGroundImageView->setClipsToBounds(true);
    backGroundImageView->layer()->borderWidth = 0.5;
    backGroundImageView->layer()->borderColor = hairlineColor();
    contentView()->addSubview(backGroundImageView);

    auto hairline = [] {
        auto line = make<UIImageView>();
        line->setBackgroundColor(UIColor::colorWithWhite(0.8, 0.3));
        return line;
    };
    lineImageView = hairline();
    lineImageView->setFrame({{10, kCaseHeading - 1}, {S - 20, 0.5}});
    contentView()->addSubview(lineImageView);

    timeLabel = label(UIFont::boldSystemFontOfSize(kCaseFont), grey(0.2));
    timeLabel->setFrame({{10, 0}, {S - 20, kCaseHeading}});
    contentView()->addSubview(timeLabel);

    lineImageView1 = hairline();
    contentView()->addSubview(lineImageView1);

    desLabel = label(UIFont::systemFontOfSize(kCaseFont), grey(0.2));
    desLabel->setNumberOfLines(0);
    contentView()->addSubview(desLabel);
}

void CaseTableViewCell::setData(const Ref<CaseModel>& data) {
    if (!data) return;
    data_ = data;
    lineImageView1->setHidden(false);
    setNeedsLayout();
}

void CaseTableViewCell::setCellStyle(int32_t style) {
    const CGFloat h = frame().size.height;
    CGRect card = backGroundImageView->frame();
    switch (style) {
        case kSingle: card.origin.y = 0, card.size.height = h; break;
        case kFirst: card.origin.y = 0, card.size.height = h + kCaseOverlap; break;
        case kMiddle: card.origin.y = -kCaseOverlap, card.size.height = h + 2 * kCaseOverlap; break;
        case kLast: card.origin.y = -kCaseOverlap, card.size.height = h + kCaseOverlap; break;
        default: return;
    }
    BaseTableViewCell::setCellStyle(style);
    backGroundImageView->setFrame(card);
    lineImageView1->setHidden(style == kSingle || style == kLast);
}

void CaseTableViewCell::setLaseLine() { lineImageView1->setHidden(true); }

void CaseTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    backGroundImageView->setBackgroundColor(selected ? UIColor::colorWithRed(248 / 255.0, 248 / 255.0, 249 / 255.0, 1)
                                                     : UIColor::whiteColor());
}

CGFloat CaseTableViewCell::heightWithData(const Ref<CaseModel>& data) {
    const std::string content = data ? text(data->content) : "";
    const CGFloat t = stringHeightWithFont(content, UIFont::systemFontOfSize(kCaseFont), {screenWidth() - 20, kProfileUnbounded});
    return t + 10 < 22 ? 66 : t + 10 + kCaseHeading;
}

void CaseTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat S = screenWidth();
    const CGSize content = contentView()->bounds().size;
    if (data_) {
        timeLabel->setText(text(data_->date) + "  " + text(data_->title));
        desLabel->setText(text(data_->content));
    }
    // The hairline sits on the bottom edge, centred; the text fills from the heading down.
    lineImageView1->setFrame({{(content.width - (S - 20)) / 2, content.height - 0.5}, {S - 20, 0.5}});
    desLabel->setFrame(
        {{(content.width - (S - 20)) / 2, kCaseHeading}, {S - 20, std::max<CGFloat>(0, content.height - kCaseHeading)}});
    desLabel->preferredMaxLayoutWidth = S - 20;
}

// --- TeachingAchievementsTableViewCell

void TeachingAchievementsTableViewCell::setUpView() {
    allView = make<UIView>();
    allView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(allView);
    dateLabel = label(UIFont::systemFontOfSize(kAchievementFont), vx_orange());
    dateLabel->setNumberOfLines(2);
    dateLabel->lineBreakMode = NSLineBreakByWordWrapping;
    allView->addSubview(dateLabel);
    contentLabel = label(UIFont::systemFontOfSize(kAchievementFont), grey(100 / 255.0));
    contentLabel->setNumberOfLines(0);
    contentLabel->lineBreakMode = NSLineBreakByWordWrapping;
    allView->addSubview(contentLabel);
}

void TeachingAchievementsTableViewCell::setCaseModel(const Ref<CaseModel>& caseModel) {
    if (caseModel) {
        caseModel_ = caseModel;
        loadViewData();
    }
    setNeedsLayout();
}

void TeachingAchievementsTableViewCell::loadViewData() {
    if (!caseModel_) return;
    dateLabel->setText(achievementHeading(caseModel_));
    contentLabel->setText(trimmedContent(caseModel_));
}

CGFloat TeachingAchievementsTableViewCell::heightWithData(const Ref<CaseModel>& data) {
    if (!data) return 20;
    auto font = UIFont::systemFontOfSize(kAchievementFont);
    const CGSize wrap{screenWidth() - 40, kProfileUnbounded};
    return stringHeightWithFont(trimmedContent(data), font, wrap) + stringHeightWithFont(achievementHeading(data), font, wrap) +
           20;
}

void TeachingAchievementsTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    allView->setFrame({{10, 0}, {size.width - 20, size.height}});
    const CGFloat cardWidth = size.width - 20, cardHeight = size.height;
    const CGFloat headingHeight = stringHeightWithFont(dateLabel->text(), dateLabel->font(), {cardWidth - 20, kProfileUnbounded});
    dateLabel->setFrame({{10, 5}, {cardWidth - 20, headingHeight}});
    const CGFloat top = CGRectGetMaxY(dateLabel->frame()) + 5;
    contentLabel->setFrame({{10, top}, {cardWidth - 20, std::max<CGFloat>(0, cardHeight - top)}});
}

// --- TeacherDemoCourseTableViewCell

void TeacherDemoCourseTableViewCell::didInit() {
    UITableViewCell::didInit();
    const CGSize size = frame().size;
    const CGFloat W = size.width, H = size.height;
    setBackgroundColor(UIColor::whiteColor());
    setBackgroundView(make<UIView>());
    auto selected = make<UIView>();
    selected->setBackgroundColor(vx_grey_300());
    setSelectedBackgroundView(selected);

    titleLabel = label(UIFont::systemFontOfSize(15), vx_grey_600());
    titleLabel->setFrame({{10, 15}, {W - 85, 16}});
    tagView = make<UIView>(CGRect{{10, CGRectGetMaxY(titleLabel->frame()) + 10}, {W - 85, 15}});
    priceLabel = label(UIFont::systemFontOfSize(16), vx_orange());
    priceLabel->setFrame({{10, CGRectGetMaxY(tagView->frame()) + 15}, {W - 85, 17}});
    actionBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    actionBtn->setFrame({{W - 100, H - 36}, {90, 26}});
    actionBtn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    actionBtn->layer()->borderWidth = 1;
    actionBtn->layer()->cornerRadius = 2;
    timeLabel = label(UIFont::systemFontOfSize(13), vx_grey_400());
    timeLabel->setFrame({{10, CGRectGetMaxY(titleLabel->frame()) + 10}, {W - 45, 17}});
    addressLabel = label(UIFont::systemFontOfSize(13), vx_grey_400());
    addressLabel->setFrame({{10, CGRectGetMaxY(timeLabel->frame()) + 10}, {W - 45, 17}});
    for (const Ref<UIView>& v : {Ref<UIView>(titleLabel), tagView, Ref<UIView>(priceLabel), Ref<UIView>(actionBtn),
                                 Ref<UIView>(timeLabel), Ref<UIView>(addressLabel)}) {
        contentView()->addSubview(v);
        if (v != titleLabel) v->setHidden(true);
    }
}

void TeacherDemoCourseTableViewCell::setDemoCourse(const Ref<TeacherDetailDemoCourseModel>& course) {
    demoCourse_ = course;
    setNeedsDisplay();
    setNeedsLayout();
}

Ref<UIColor> TeacherDemoCourseTableViewCell::getButttonColor() const {
    if (!demoCourse_) return nullptr;
    if (demoCourse_->button_color == "green") return vx_green();
    if (demoCourse_->button_color == "orange") return vx_orange();
    return nullptr;
}

void TeacherDemoCourseTableViewCell::layoutTags() {
    for (auto& l : tagLabels) l->removeFromSuperview();
    tagLabels.clear();
    if (!demoCourse_ || !demoCourse_->tags.is_array()) return;
    auto font = UIFont::systemFontOfSize(10);
    CGFloat x = 0;
    for (const auto& tag : demoCourse_->tags) {
        auto l = label(font, vx_blue());
        l->setText(getStrByNil(tag));
        l->textAlignment = NSTextAlignmentCenter;
        l->layer()->borderColor = vx_blue();
        l->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
        l->layer()->cornerRadius = 1.5;
        const CGFloat width = stringLengthWithFont(l->text(), font) + 10;
        l->setFrame({{x, 0}, {width, 15}});
        x += width + 5;
        tagView->addSubview(l);
        tagLabels.push_back(l);
    }
}

void TeacherDemoCourseTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    const CGFloat W = size.width, H = size.height;
    tagView->setFrame({{10, CGRectGetMaxY(titleLabel->frame()) + 10}, {W - 20, 15}});
    layoutTags();
    titleLabel->setText(demoCourse_ ? text(demoCourse_->headline) : "");
    titleLabel->setFrame({{10, 15}, {W - 85, 16}});
    if (!demoCourse_) return;
    long status = 0;
    try {
        status = std::stol(text(demoCourse_->status));
    } catch (...) {
        status = 0;
    }
    if (status >= 1 && status <= 3) {
        for (const Ref<UIView>& v : {tagView, Ref<UIView>(priceLabel), Ref<UIView>(actionBtn)}) v->setHidden(false);
        timeLabel->setHidden(true);
        addressLabel->setHidden(true);
        TextAttributes sign, amount;
        sign.font = UIFont::systemFontOfSize(11);
        amount.font = UIFont::systemFontOfSize(16);
        auto price = make<NSMutableAttributedString>("￥", sign);
        price->appendAttributedString(make<NSAttributedString>(text(demoCourse_->now_price), amount));
        priceLabel->setAttributedText(price);
        priceLabel->setFrame({{10, CGRectGetMaxY(tagView->frame()) + 15}, {W - 85, 17}});
        const std::string title = text(demoCourse_->button_text);
        actionBtn->setTitle(title, UIControlStateNormal);
        if (auto color = getButttonColor()) {
            actionBtn->setTitleColor(color, UIControlStateNormal);
            actionBtn->setTitleColor(UIColor_HSV::multiplyHue(color, 1, 1, 0.8), UIControlStateHighlighted);
            actionBtn->layer()->borderColor = color;
        }
        const CGFloat t = stringLengthWithFont(title, actionBtn->titleLabel()->font());
        actionBtn->setFrame({{W - t - 20, H - 36}, {t + 10, 26}});
    } else if (status >= 4 && status <= 6) {
        for (const Ref<UIView>& v : {tagView, Ref<UIView>(priceLabel), Ref<UIView>(actionBtn)}) v->setHidden(true);
        timeLabel->setHidden(false);
        addressLabel->setHidden(false);
        timeLabel->setText(text(demoCourse_->subhead));
        addressLabel->setText(text(demoCourse_->other_subhead));
    }
}

// --- HistoryClassesTableViewCell

#include "ui/widgets/categories/UILabel+utils.h"

void HistoryClassesTableViewCell::setUpView() {
    allView = make<UIView>();
    allView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(allView);
    moneyLabel = label(UIFont::systemFontOfSize(11), UIColor::orangeColor());
    moneyLabel->textAlignment = NSTextAlignmentRight;
    classNameLabel = label(UIFont::systemFontOfSize(13), grey(0.2));
    statusLabel = label(UIFont::systemFontOfSize(12), grey(156 / 255.0));
    statusLabel->textAlignment = NSTextAlignmentRight;
    dateLabel = label(UIFont::systemFontOfSize(12), grey(156 / 255.0));
    lineView = make<UIView>();
    lineView->setBackgroundColor(hairlineColor());
    for (const Ref<UIView>& v :
         {Ref<UIView>(moneyLabel), Ref<UIView>(classNameLabel), Ref<UIView>(statusLabel), Ref<UIView>(dateLabel), lineView})
        allView->addSubview(v);
}

void HistoryClassesTableViewCell::setViewWithData(const Ref<ClassCourseHistoryModel>& model) {
    classCourseHistoryModel = model;
    moneyLabel->setText("￥" + text(model ? model->price : std::nullopt));
    classNameLabel->setText(text(model ? model->name : std::nullopt));
    statusLabel->setText(text(model ? model->status_name : std::nullopt));
    dateLabel->setText(text(model ? model->str_time : std::nullopt));
    layoutRow();
}

void HistoryClassesTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    layoutRow();
}

void HistoryClassesTableViewCell::layoutRow() {
    using UILabel_utils::labelLength;
    const CGFloat W = bounds().size.width;
    allView->setFrame({{10, 0}, {W - 20, kCardHeight}});
    const CGFloat card = W - 20;
    // Widths come from the texts on one line, measured at the labels' own heights.
    moneyLabel->setFrame({{0, 5}, {0, 15}});
    const CGFloat money = labelLength(moneyLabel);
    moneyLabel->setFrame({{card - 10 - money, 5}, {money, 15}});
    classNameLabel->setFrame({{10, 7.5}, {card - money - 25, 15}});
    const CGFloat below = CGRectGetMaxY(classNameLabel->frame()) + 5;
    statusLabel->setFrame({{0, below}, {0, 15}});
    const CGFloat status = labelLength(statusLabel);
    statusLabel->setFrame({{card - 10 - status, below}, {status, 15}});
    dateLabel->setFrame({{10, below}, {card - status - 25, 15}});
    lineView->setFrame({{0, kCardHeight - 0.5}, {card, 0.5}});
}
