#pragma once
// A top subject in the left pane of the subjects tab; the selected row is white with an orange
// title and no divider.

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CategoriesLeftTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    Ref<UILabel> titleLable;
    Ref<UIView> sepView;
    void setTitle(const std::string& title) { titleLable->setText(title); }
    void setSelected(bool selected, bool animated) override;
};
