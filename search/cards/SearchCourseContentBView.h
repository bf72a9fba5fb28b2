#pragma once
// The card of a found course: the photo with an optional note over its bottom, the name on up
// to two lines, the teacher with the course score, the price, the area and distance (offline
// classes) or the arrangement (video courses) at the right of the price line, and below a
// separator the arrangement. 93 high for a video course, 127 for any other.

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class SearchCourseContentBView : public UIView {
public:
    explicit SearchCourseContentBView(CGRect frame);
    void didInit() override;

    Ref<UIImageView> headerImageView;
    Ref<UILabel> suspendLable, titleLable, nameLable, priceLable, distanceLable;
    Ref<UIView> sepView;
    Ref<UILabel> detailLable;

    const Ref<ClassCourseListModel>& data() const { return data_; }
    void setData(const Ref<ClassCourseListModel>& course);
    static CGFloat heightWithData(const Ref<ClassCourseListModel>& course);
    // The integer value of the course's type (0 without one).
    static long courseTypeOf(const Ref<ClassCourseListModel>& course);

    void layoutSubviews() override;

private:
    Ref<ClassCourseListModel> data_;
};
