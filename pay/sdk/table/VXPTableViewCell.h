#pragma once
// The library's list row: an icon, a name and a sub-title on one line, greyed when the row is
// not available. The name and the sub-title share the width: a long sub-title is cut to leave
// the name its one-line width, a short one keeps its width and the name yields.

#include "pay/sdk/ui/VXPEnableImageView.h"
#include "pay/sdk/ui/VXPEnableLabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class VXPTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    // Each made on first use and put in the content view.
    Ref<VXPEnableImageView> vxpImageView();
    Ref<VXPEnableLabel> vxpNameLabel();
    Ref<VXPEnableLabel> vxpSubLabel();
    // Fixed sizes; zero lets the layout measure.
    CGSize nameSize;
    CGSize imageSize;

    bool vxpUnabled() const { return vxpUnabled_; }
    // Greys the name, the icon and the sub-title (making any of them that is not there yet).
    void setVxpUnabled(bool unabled);

    void layoutSubviews() override;

private:
    Ref<VXPEnableImageView> image_;
    Ref<VXPEnableLabel> name_, sub_;
    bool vxpUnabled_ = false;
};
