#pragma once
// The row of the follow lists: avatar, name (the IM record's remark name, else its name), role and
// the follow button whose picture shows the relation. A tap on the button runs the closure with
// the row's person; the list asks, follows or unfollows and redraws the row.

#include <functional>

#include "me/follows/MyAttentionAndFansModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class AttentionCommonTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    void layoutSubviews() override;

    const Ref<MyAttentionAndFansModel>& model() const { return model_; }
    void setModel(const Ref<MyAttentionAndFansModel>& model);
    std::function<void(const Ref<MyAttentionAndFansModel>&)> attentionBtnBlock;

    // "老师", "学生", "机构" for the roles 0, 2, 6; "" for any other.
    static std::string getRoleStr(const std::optional<std::string>& role);
    // The button picture of a relation; none for a value it does not know.
    static const char* attentionImageName(const std::optional<std::string>& focusType);

    Ref<UIButton> attentionButton;
    Ref<AsynImageView> avatarView;
    Ref<UILabel> nameLabel, detailLabel;
    Ref<UIView> bottomLine;

    void buttonClick();

private:
    Ref<MyAttentionAndFansModel> model_;
};
