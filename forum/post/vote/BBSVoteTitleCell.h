#pragma once
// The vote's title row: a field cut at 20 UTF-16 units while no input method composes; the
// title reaches the composer when the field ends editing.

#include <string>

#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class BBSVoteTitleCell;

class BBSVoteTitleCellDelegate {
public:
    virtual ~BBSVoteTitleCellDelegate() = default;
    virtual void voteTitleCell_message(const Ref<BBSVoteTitleCell>&, const std::string&) {}
    virtual void voteTitleCell_titleText(const Ref<BBSVoteTitleCell>&, const std::string&) {}
};

class BBSVoteTitleCell : public UITableViewCell, public UITextFieldDelegate {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr unsigned long kLimit = 20;
    ~BBSVoteTitleCell() override;
    Weak<BBSVoteTitleCellDelegate> voteTitleCellDelegate;
    Ref<UITextField> titleTextField;

    void didInit() override;
    void setUpTitleView();
    void titleTextFieldChange(const NSNotification& notification);
    void textFieldDidEndEditing(const Ref<UITextField>& field) override;
    void layoutSubviews() override;
};
