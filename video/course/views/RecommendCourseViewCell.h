#pragma once
// One related course of a summary's strip: its cover, a type badge on the cover's corner and
// its name under it.

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class RecommendCourseModel;

class RecommendCourseViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    // An empty or missing field leaves its view as it was.
    void loadCellWithRecommendVideoCourseModel(const Ref<RecommendCourseModel>& model);

    Ref<UIImageView> iconView;
    Ref<UILabel> coursTypeLabel, titleLabel;
};
