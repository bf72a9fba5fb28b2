/*
 * Builds a follow-list row once in didInit and fills it from its person in layoutSubviews.
 * setModel only stores the person and asks for a layout pass, so after focus_type changes on the
 * shared model, a table reload hands the same model over again and the row redraws. The row
 * decides nothing about following: buttonClick passes the current person to the closure that the
 * owning list installs.
 */
#include "me/follows/AttentionCommonTableViewCell.h"

#include <utility>

#include "im/core/Models/User.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// The follow button's picture by relation; a relation not listed keeps the picture it has.
constexpr std::pair<const char*, const char*> kAttentionImages[] = {
    {"0", "ic_add_attention_n"}, {"2", "ic_add_attention_n"}, {"1", "ic_already_attention_n"}, {"3", "ic_mutual_attention_n"}};

}  // namespace

std::string AttentionCommonTableViewCell::getRoleStr(const std::optional<std::string>& role) {
    if (!role) return "";
    if (*role == "0") return "老师";
    if (*role == "2") return "学生";
    if (*role == "6") return "机构";
    return "";
}

const char* AttentionCommonTableViewCell::attentionImageName(const std::optional<std::string>& focusType) {
    // An absent relation equals no entry of the table, so it ends in the null result just like an
    // unknown value.
    for (const auto& [type, picture] : kAttentionImages)
        if (focusType == type) return picture;
    return nullptr;
}

void AttentionCommonTableViewCell::didInit() {
    UITableViewCell::didInit();
    const CGFloat S = UIScreen::mainScreen()->bounds().size.width;
    avatarView = make<AsynImageView>(CGRect{15, 9, 45, 45});
    // Half of the 45-point side turns the square into a circle; the picture is cut to it only
    // because clipping is on.
    avatarView->layer()->cornerRadius = 22.5;
    avatarView->setClipsToBounds(true);
    avatarView->setBackgroundColor(vx_grey_200());
    contentView()->addSubview(avatarView);
    nameLabel = make<UILabel>(CGRect{75, 14, bounds().size.width - 130, 15});
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    contentView()->addSubview(nameLabel);
    detailLabel = make<UILabel>(CGRect{75, 34, S - 110, 15});
    detailLabel->setFont(UIFont::systemFontOfSize(12));
    detailLabel->textColor = vx_grey_400();
    contentView()->addSubview(detailLabel);
    attentionButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // 17.5 + 29 + 17.5 = 64 centres the button in the 64-point rows both lists use. On a 375-point
    // screen it spans x 315 to 356.
    attentionButton->setFrame({S - 60, 17.5, 41, 29});
    attentionButton->addTarget(self<AttentionCommonTableViewCell>(), &AttentionCommonTableViewCell::buttonClick,
                               UIControlEventTouchUpInside);
    contentView()->addSubview(attentionButton);
    // 63.5 + 0.5 puts the line on the bottom edge of a 64-point row.
    bottomLine = make<UIView>(CGRect{75, 63.5, S - 75, 0.5});
    bottomLine->setBackgroundColor(vx_grey_300());
    contentView()->addSubview(bottomLine);
}

void AttentionCommonTableViewCell::setModel(const Ref<MyAttentionAndFansModel>& model) {
    model_ = model;
    setNeedsLayout();
}

void AttentionCommonTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // A layout pass may run before setModel has supplied a person.
    if (!model_) return;
    std::string name;
    // The name comes from the IM record found by number and role, not from the model's user_name.
    // Without a record the label is set to an empty text, so a reused row does not keep the former
    // person's name.
    if (auto record = VXIMManager::shareInstance()->getUser(MyAttentionAndFansModel::integerValue(model_->user_number),
                                                            MyAttentionAndFansModel::integerValue(model_->user_role)))
        name = record->remarkName.empty() ? record->name : record->remarkName;
    nameLabel->setText(name);
    avatarView->setImageWithURL(model_->avatar ? NSURL::URLWithString(*model_->avatar) : nullptr,
                                UIImage::imageNamed("ic_my_defaultavatar_n"));
    detailLabel->setText(getRoleStr(model_->user_role));
    if (const char* picture = attentionImageName(model_->focus_type))
        attentionButton->setBackgroundImage(UIImage::imageNamed(picture), UIControlStateNormal);
}

void AttentionCommonTableViewCell::buttonClick() {
    if (attentionBtnBlock) attentionBtnBlock(model_);
}
