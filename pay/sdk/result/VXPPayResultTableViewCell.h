#pragma once
// The result row of the success and failure pages: an icon and the result on the first line,
// the description wrapping under them; the row grows with the description.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPPayResultTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    // Each made on first use.
    Ref<UIImageView> iconImageView();
    Ref<UILabel> resultLabel();
    Ref<UILabel> describeLabel();

    // The description as shown: line spacing 5 over the whole text, the label's line breaks.
    void setDescription(const Ref<NSAttributedString>& text);
    // The row height of a filled sizing cell laid out at `width`: its content's fitting height
    // with the description wrapping at its laid-out width, plus 1.
    CGFloat fittingRowHeight(CGFloat width);

private:
    Ref<UIImageView> icon_;
    Ref<UILabel> result_, describe_;
};
