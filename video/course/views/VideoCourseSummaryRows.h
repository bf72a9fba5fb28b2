#pragma once
// The rows of a course's summary tab: the introduction with its tags and validity text, and
// the teacher (or institution) with an arrow that invites a tap.

#include <string>
#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class VideoCourseModel;
class VideoTeacherModel;
class OrganizationModel;

// The course's tags, comma-separated, laid out in lines of bordered labels.
class VideoCourseTagView : public UIView {
public:
    using UIView::UIView;
    static constexpr CGFloat kTagHeight = 23, kTagGap = 5;
    const std::vector<std::string>& tagList() const { return tagList_; }
    // An absent or empty text changes nothing.
    void loadTagViewWithString(const std::optional<std::string>& text);
    static CGFloat getHeightWithString(const std::optional<std::string>& text);

private:
    std::vector<std::string> tagList_;
};

class VideoCourseDescriptionCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    void loadViewWithVideoCourseModel(const Ref<VideoCourseModel>& course);
    static CGFloat getCellHeightWithVideoCourseModel(const Ref<VideoCourseModel>& course);

    Ref<UILabel> headingLabel, desLabel, timeLabel;
    Ref<VideoCourseTagView> tagView;
};

// The icon a teacher's `sex` names (0 woman, 1 man); empty for any other value.
std::string VideoCourseTeacherSexImageName(const std::optional<std::string>& sex);

class VideoCourseTeacherCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    static constexpr CGFloat kHeight = 67;
    void didInit() override;
    void loadViewWithVideoTeacherModel(const Ref<VideoTeacherModel>& teacher);
    void loadViewWithOrganizationModel(const Ref<OrganizationModel>& organization);

    Ref<AsynImageView> iconView;
    Ref<UILabel> nameLabel, desLabel;
    Ref<UIImageView> sexView, arrowView;
    Ref<UIView> band;
};
