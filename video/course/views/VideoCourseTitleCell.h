#pragma once
// The title and price row of a video course's summary: a grey band on top, the title (up to two
// lines), the price at the right and a hairline under them. The summary sets the texts, hides
// the price of a course the user has, and moves price and line down for a two-line title.

#include "platform/uikit/scrolling/UITableViewCell.h"

class UILabel;

class VideoCourseTitleCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    // Where the row puts the price and the line for a one-line title (W = the screen's width).
    static CGRect priceFrame(CGFloat width) { return CGRectMake(width - 75, 28, 65, 15); }
    static CGRect lineFrame(CGFloat width) { return CGRectMake(15, 54, width - 15, 0.5); }

    Ref<UILabel> titleLabel;
    Ref<UILabel> priceLabel;
    Ref<UIView> lineView;

    void didInit() override;
};
