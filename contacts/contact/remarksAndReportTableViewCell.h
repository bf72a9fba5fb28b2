#pragma once
// The row of the remark and report editor: in remark mode (type 0) a text field, in report
// mode a check box before a reason, reporting "1" / "0" as it is checked and unchecked.

#include <functional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/editing/UITextField.h"

class remarksAndReportTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Ref<UITextField> textfield;
    Ref<UILabel> titleLable;
    std::function<void(const std::string&)> reportBlock;

    void setType(long type);
    void setData(const Json& reason);
    void setReportBlock(std::function<void(const std::string&)> block) { reportBlock = std::move(block); }
    void selectButton(const Ref<UIButton>& sender);
    const Ref<UIButton>& checkBox() const { return selectButton_; }

private:
    Ref<UIView> reportView_;
    Ref<UIButton> selectButton_;
};
