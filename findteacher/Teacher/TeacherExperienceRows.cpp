// A teacher's past-experience row, certification icons and medal sign.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Base/NSString+utils.h"
#include "findteacher/Teacher/AwardSignView.h"
#include "findteacher/Teacher/PastExperienceTableViewCell.h"
#include "findteacher/Teacher/TeacherAuthTableViewCell.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"

using namespace NSString_utils;

namespace {

constexpr CGFloat kUnbounded = std::numeric_limits<float>::max();
constexpr CGFloat kExperienceFont = 13;

std::string trimmed(const std::optional<std::string>& text) {
    return NSString_stringByTrimmingCharactersInSet(text.value_or(""), NSCharacterSet::whitespaceAndNewlineCharacterSet());
}

// The certification kinds in the order of their codes 1 to 6, and their icons.
constexpr const char* kAuthKinds[] = {"teacher", "identity", "education", "organization", "professional", "other"};
constexpr const char* kAuthIcons[] = {"ic_teacher",      "ic_identity",     "ic_education",
                                      "ic_organization", "ic_Professional", "ic_other"};

long authCode(const std::string& kind) {
    for (size_t i = 0; i < std::size(kAuthKinds); ++i)
        if (kind == kAuthKinds[i]) return static_cast<long>(i) + 1;
    return 0;
}

constexpr std::pair<unsigned long, const char*> kAwardIcons[] = {{11, "ic_goldmedal"},           {12, "ic_silvermedal"},
                                                                 {13, "ic_bronzemedal"},         {21, "ic_popular_goldmedal"},
                                                                 {22, "ic_popular_silvermedal"}, {23, "ic_popular_bronzemedal"}};
constexpr CGFloat kAwardFont = 10, kAwardWidestTitle = 80, kAwardCutLabel = 85;

}  // namespace

// --- PastExperienceTableViewCell

void PastExperienceTableViewCell::setUpView() {
    allView = make<UIView>();
    allView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(allView);
    dateLabel = make<UILabel>();
    dateLabel->setFont(UIFont::systemFontOfSize(kExperienceFont));
    dateLabel->textColor = UIColor::colorWithRed(1.0, 0.5, 0.0, 1);
    allView->addSubview(dateLabel);
    contentLabel = make<UILabel>();
    contentLabel->setFont(UIFont::systemFontOfSize(kExperienceFont));
    contentLabel->textColor = UIColor::colorWithRed(0x64 / 255.0, 0x64 / 255.0, 0x64 / 255.0, 1);
    contentLabel->textAlignment = NSTextAlignmentLeft;
    contentLabel->setNumberOfLines(0);
    contentLabel->lineBreakMode = NSLineBreakByWordWrapping;
    allView->addSubview(contentLabel);
}

void PastExperienceTableViewCell::setExperienceModel(const Ref<ExperienceModel>& model) {
    if (model) {
        experienceModel_ = model;
        loadViewData();
    }
    setNeedsLayout();
}

void PastExperienceTableViewCell::loadViewData() {
    if (!experienceModel_) return;
    dateLabel->setText(experienceModel_->start_date.value_or("") + "-" + experienceModel_->end_date.value_or(""));
    contentLabel->setText(trimmed(experienceModel_->content));
}

CGFloat PastExperienceTableViewCell::heightWithData(const Ref<ExperienceModel>& data) {
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width - 40;
    return stringHeightWithFont(data ? trimmed(data->content) : std::string(), UIFont::systemFontOfSize(kExperienceFont),
                                {width, kUnbounded}) +
           35;
}

void PastExperienceTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = bounds().size;
    allView->setFrame({{10, 0}, {size.width - 20, size.height}});
    const CGFloat boxWidth = size.width - 20;
    dateLabel->setFrame({{10, 5}, {boxWidth - 20, 15}});
    const CGFloat top = CGRectGetMaxY(dateLabel->frame()) + 5;
    contentLabel->setFrame({{10, top}, {boxWidth - 20, std::max<CGFloat>(0, size.height - top)}});
}

// --- TeacherAuthTableViewCell

long TeacherAuthTableViewCell::codeForKind(const std::string& kind) { return authCode(kind); }

void TeacherAuthTableViewCell::setData(const std::optional<std::vector<std::string>>& kinds) {
    if (kinds) data = *kinds;
    setNeedsLayout();
}

void TeacherAuthTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    for (const auto& sub : std::vector<Ref<UIView>>(contentView()->subviews())) sub->removeFromSuperview();
    auto me = self<TeacherAuthTableViewCell>();
    for (size_t i = 0; i < data.size(); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(10 + 49 * static_cast<CGFloat>(i), 5, 44, 44));
        button->tag = static_cast<long>(i);
        if (const long code = authCode(data[i]); code > 0)
            button->setBackgroundImage(UIImage::imageNamed(kAuthIcons[code - 1]), UIControlStateNormal);
        button->addTarget(me, &TeacherAuthTableViewCell::authAction, UIControlEventTouchUpInside);
        contentView()->addSubview(button);
    }
}

void TeacherAuthTableViewCell::authAction(const Ref<UIButton>& sender) {
    auto listener = delegate.lock();
    if (!listener || !sender) return;
    const long tag = sender->tag;
    if (tag < 0 || tag >= static_cast<long>(data.size())) return;
    listener->teacherAuthTableViewCell_didSelect(self<TeacherAuthTableViewCell>(), codeForKind(data[static_cast<size_t>(tag)]));
}

// --- AwardSignView

void AwardSignView::didInit() {
    UIView::didInit();
    setUpView();
}

void AwardSignView::setUpView() {
    const CGFloat h = bounds().size.height;
    iconView = make<UIImageView>(CGRectMake(0, -h / 2, h, 2 * h));
    iconView->contentMode = UIViewContentModeScaleAspectFit;
    iconView->setImage(UIImage::imageNamed("ic_goldmedal"));
    addSubview(iconView);
    titleLabel = make<UILabel>(CGRectMake(CGRectGetMaxX(iconView->frame()) + 2, 0, 50, h));
    titleLabel->setBackgroundColor(UIColor::whiteColor());
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->textColor = UIColor::colorWithWhite(2.0 / 3.0, 1);
    titleLabel->setFont(UIFont::systemFontOfSize(kAwardFont));
    titleLabel->layer()->borderWidth = 0.5;
    titleLabel->layer()->borderColor = UIColor::colorWithRed(0xe5 / 255.0, 0xe5 / 255.0, 0xe5 / 255.0, 1);
    titleLabel->layer()->cornerRadius = 2;
    titleLabel->setClipsToBounds(true);
    addSubview(titleLabel);
}

void AwardSignView::setTitle(const std::string& title) {
    title_ = title;
    titleLabel->setText(title);
    const CGFloat width = stringLengthWithFont(title, titleLabel->font()) + 5;
    CGRect label = titleLabel->frame();
    label.size.width = width > kAwardWidestTitle ? kAwardCutLabel : width;
    titleLabel->setFrame(label);
    CGRect f = frame();
    f.size.width = label.size.width + iconView->frame().size.width + 2;
    setFrame(f);
}

void AwardSignView::setAwardtype(unsigned long type) {
    awardtype_ = type;
    for (const auto& [code, icon] : kAwardIcons)
        if (code == type) iconView->setImage(UIImage::imageNamed(icon));
}

CGFloat AwardSignView::getsizeWithTitle(const std::string& text) {
    const std::string rest = text.size() > 6 ? text.substr(6) : std::string();
    const size_t colon = rest.find(':');
    std::string title;
    if (colon != std::string::npos) {
        const size_t end = rest.find(':', colon + 1);
        title = rest.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    }
    const CGFloat width = std::ceil(stringLengthWithFont(title, UIFont::systemFontOfSize(kAwardFont)));
    return width > kAwardWidestTitle ? 103 : width + 23;
}
