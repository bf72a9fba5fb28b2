#pragma once
// One entry of a course's teaching plan: a lesson (its label, what it covers, its teacher and
// its time) or the plan's free text, above a separator.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CourseArrangementTableViewCell : public UITableViewCell {
public:
    // Every text is measured for the pop-up's width less the lesson label's column.
    static constexpr double kWidth = 250;
    static constexpr double kTextWidth = 250 - 45;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Json data;
    long cellCourseType = 0;  // 0 a lesson entry, anything else the free text
    void setCellCourseType(long type) { cellCourseType = type; }
    void setIsHiddenSep(bool hidden);
    void setData(const Json& entry);

    Ref<UILabel> titleLabel, contentLabel, teacherLabel, timeLabel, otherLabel;
    Ref<UIView> sepLine;

    // The sized height of a text in the system font at `size` for `width`; 0 for an empty one.
    static double sizedHeight(const std::string& text, double size, double width = kTextWidth);
    // The row height of a lesson entry.
    static double lessonHeight(const Json& entry);

private:
    void creatUI();
};
