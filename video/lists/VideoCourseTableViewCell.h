#pragma once
// The 100-point course row of the video lists: cover on the left; name, info line, price (or
// "免费"), subject name and rating text to its right. The row is filled during layout, after
// each new model.

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class AsynImageView;
class UILabel;

class VideoCourseTableViewCell : public UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "VideoCourseTableViewCell";
    // The same rating on every row, as the lists have it.
    static constexpr const char* kCommentInfo = "95%好评(1000)";

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    static double heightForVideoModel(const Ref<ClassCourseListModel>& model) {
        (void)model;
        return 100;
    }
    const Ref<ClassCourseListModel>& videoModel() const { return videoModel_; }
    void setVideoModel(const Ref<ClassCourseListModel>& model);
    static Ref<UILabel> labelWithFontSize(double size, const Ref<UIColor>& textColor);

    Ref<AsynImageView> iconView;
    Ref<UILabel> titleLabel, learnInfo, classType, price, commentInfo;

    void layoutSubviews() override;

private:
    void setupSubview();
    Ref<ClassCourseListModel> videoModel_;
};
