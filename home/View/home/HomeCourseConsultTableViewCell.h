#pragma once
// The home page's consultant row: a white banner with a picture, a title, a line of text and
// an arrow, filled from the reply's "focus" object.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class HomeCourseConsultTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    static CGFloat hegihtForCell() { return 92; }
    const Json& model() const { return model_; }
    void setModel(const Json& model);
    Ref<UIView> contentContain;
    Ref<AsynImageView> iconImageView;
    Ref<UILabel> titleLabel, subTitleLabel;
    Ref<UIImageView> arrowImageView;

private:
    Json model_;
};
