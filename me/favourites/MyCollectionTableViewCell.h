#pragma once
// The 60-point row of the favourites list: a round picture, the kind badge, the title and the
// server's detail line, with a separator at the bottom.

#include "me/favourites/MyCollectionTeachersModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class MyCollectionTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<AsynImageView> teacherPhotoImagView;
    Ref<UILabel> userTypeLabel;
    Ref<UILabel> teacherNameLabel;
    Ref<UILabel> detailLabel;
    Ref<UILabel> lineLabel;

    Ref<MyCollectionTeachersModel> data() const { return data_; }
    void setData(const Ref<MyCollectionTeachersModel>& data);
    // The picture's address for the image service: a square of 40 points at the screen's scale;
    // nothing without a thumb.
    static std::optional<std::string> thumbAddress(const std::optional<std::string>& thumb, CGFloat scale);
    // The detail line's width: 250, widened with the screen on the larger phones.
    static CGFloat detailWidth(CGSize screen, CGFloat scale);

    void setUpView() override;
    void layoutSubviews() override;

private:
    void layoutView();
    void placeViews();
    Ref<MyCollectionTeachersModel> data_;
};
