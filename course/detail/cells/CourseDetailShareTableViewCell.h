#pragma once
// The share row at the end of the course tab: "朋友圈", "微信" and "二维码" buttons over the
// invitation line with the course number. The row hides all of it without a course number.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CourseDetailShareTableViewCell : public UITableViewCell {
public:
    static constexpr double kHeight = 125;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const std::optional<std::string>& courseId() const { return courseId_; }
    void setCourseId(const std::optional<std::string>& courseId);
    // Called with the pressed button's index: 0 moments, 1 chat, 2 QR card.
    std::function<void(long index)> actionBlock;

    std::vector<Ref<UIButton>> buttons;
    Ref<UILabel> shareLabel;

    void buttonAction(const Ref<NSObject>& sender);
    void layoutSubviews() override;

private:
    std::optional<std::string> courseId_;
};
