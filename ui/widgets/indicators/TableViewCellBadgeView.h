#pragma once
// A grey pill with a white number and a small white arrow, for the right end of table rows;
// the pill grows with the number's text.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class TableViewCellBadgeView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    long num() const { return num_; }
    void setNum(long num);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    const Ref<UIImageView>& backgroundImageView() const { return background_; }
    const Ref<UILabel>& numberLabel() const { return label_; }
    const Ref<UIImageView>& arrowImageView() const { return arrow_; }

private:
    long num_ = 0;
    bool selected_ = false;
    Ref<UIImageView> background_;
    Ref<UILabel> label_;
    Ref<UIImageView> arrow_;
};
