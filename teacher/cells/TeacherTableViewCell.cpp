#include "teacher/cells/TeacherTableViewCell.h"

#include "platform/foundation/NSURL.h"
#include "platform/uikit/UILabel.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UILabel> teacherCellLabel(CGFloat size, const Ref<UIColor>& colour) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = colour;
    l->setBackgroundColor(UIColor::clearColor());
    return l;
}
}  // namespace

void TeacherTableViewCell::setUpView() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    card = make<UIView>();
    card->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(card);
    avatarView = make<AsynImageView>();
    avatarView->setBackgroundColor(vx_grey_200());
    avatarView->layer()->cornerRadius = 30;
    avatarView->setClipsToBounds(true);
    card->addSubview(avatarView);
    nameLabel = teacherCellLabel(16, vx_grey_600());
    ageLabel = teacherCellLabel(12, vx_grey_400());
    subjectLabel = teacherCellLabel(13, vx_grey_500());
    distanceLabel = teacherCellLabel(12, vx_grey_400());
    distanceLabel->textAlignment = NSTextAlignmentRight;
    priceLabel = teacherCellLabel(14, vx_orange());
    for (const auto& l : {nameLabel, ageLabel, subjectLabel, distanceLabel, priceLabel}) card->addSubview(std::static_pointer_cast<UIView>(l));
}

void TeacherTableViewCell::setData(const Ref<TeacherModel>& teacher) {
    if (teacher == data_) return;
    data_ = teacher;
    loadViewData();
    setNeedsLayout();
}

void TeacherTableViewCell::loadViewData() {
    const auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };
    if (!data_) {
        for (const auto& l : {nameLabel, ageLabel, subjectLabel, distanceLabel, priceLabel}) l->setText("");
        avatarView->setImageWithURL(nullptr);
        return;
    }
    nameLabel->setText(text(data_->name));
    ageLabel->setText(data_->school_age && !data_->school_age->empty() ? *data_->school_age + "年教龄" : "");
    subjectLabel->setText(text(data_->show_subject));
    distanceLabel->setText(text(data_->show_distance));
    priceLabel->setText(data_->min_price && !data_->min_price->empty() ? "¥" + *data_->min_price + "起" : "");
    avatarView->setImageWithURL(data_->avatar_url ? NSURL::URLWithString(*data_->avatar_url) : nullptr);
}

void TeacherTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    card->setFrame(CGRectMake(0, 0, size.width, size.height - 10));
    const CGFloat h = card->frame().size.height;
    avatarView->setFrame(CGRectMake(15, (h - 60) / 2, 60, 60));
    const CGFloat x = 90, w = size.width - x - 15;
    nameLabel->setFrame(CGRectMake(x, h / 2 - 38, w - 80, 20));
    distanceLabel->setFrame(CGRectMake(size.width - 95, h / 2 - 38, 80, 20));
    ageLabel->setFrame(CGRectMake(x, h / 2 - 14, w, 16));
    subjectLabel->setFrame(CGRectMake(x, h / 2 + 6, w, 18));
    priceLabel->setFrame(CGRectMake(x, h / 2 + 26, w, 18));
}
