#pragma once
// The main-thread composer's title row: the field cut at 24 UTF-16 units while no input method
// composes; the title is reported when the field ends editing.

#include <string>

#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class BBSMainThreadTitleCell;

class BBSMainThreadTitleCellDelegate {
public:
    virtual ~BBSMainThreadTitleCellDelegate() = default;
    virtual void mainThreadTitleCell_message(const Ref<BBSMainThreadTitleCell>&, const std::string&) {}
    virtual void mainThreadTitleCell_titleText(const Ref<BBSMainThreadTitleCell>&, const std::string&) {}
};

class BBSMainThreadTitleCell : public UITableViewCell, public UITextFieldDelegate {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr unsigned long kLimit = 24;
    ~BBSMainThreadTitleCell() override;
    Ref<UITextField> titleTextField;
    Weak<BBSMainThreadTitleCellDelegate> delegate;

    void didInit() override;
    void titleBecomeFirstResponder() { titleTextField->becomeFirstResponder(); }
    void titleChanged(const NSNotification& notification);
    void textFieldDidEndEditing(const Ref<UITextField>& field) override;
    void layoutSubviews() override;
};
