/*
 * Lays out a lesson or a free text by hand from measured text sizes, going down the cell line by
 * line. cellCourseType has to be set before setData, which reads it to choose the layout.
 * lessonHeight adds up a lesson's height without needing a cell, using its own sums of the gaps
 * that setData places, so a gap changed in one has to change in the other.
 */
#include "course/detail/cells/CourseArrangementTableViewCell.h"

#include <cmath>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
std::string field(const Json& entry, const char* key) { return TeacherDetailViewKit::text(entry, key).value_or(""); }
// Rounded up so that a fractional size doesn't clip the text. An empty text answers zero without
// measuring, which setData relies on to tell that there is no teacher line.
CGSize sized(const std::string& text, double size, double width) {
    if (text.empty()) return {0, 0};
    auto s = NSString_utils::stringSizeWithFont(text, UIFont::systemFontOfSize(size), {width, CGFLOAT_MAX});
    return {std::ceil(s.width), std::ceil(s.height)};
}
}  // namespace

void CourseArrangementTableViewCell::didInit() {
    UITableViewCell::didInit();
    creatUI();
}

void CourseArrangementTableViewCell::creatUI() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    titleLabel = TeacherDetailViewKit::label(14, vx_blue());
    contentLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    contentLabel->setNumberOfLines(0);
    teacherLabel = TeacherDetailViewKit::label(13, vx_grey_500());
    timeLabel = TeacherDetailViewKit::label(13, vx_grey_500());
    otherLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    otherLabel->setNumberOfLines(0);
    sepLine = make<UIView>();
    sepLine->setBackgroundColor(vx_grey_300());
    for (const auto& v : std::vector<Ref<UIView>>{titleLabel, contentLabel, teacherLabel, timeLabel, otherLabel, sepLine})
        contentView()->addSubview(v);
}

double CourseArrangementTableViewCell::sizedHeight(const std::string& text, double size, double width) {
    return sized(text, size, width).height;
}

double CourseArrangementTableViewCell::lessonHeight(const Json& entry) {
    double description = sizedHeight(field(entry, "content"), 14);
    double teacher = sizedHeight(field(entry, "teacher_name"), 13);
    double time = sizedHeight(field(entry, "time"), 13);
    bool hasDescription = !field(entry, "content").empty(), hasTeacher = !field(entry, "teacher_name").empty();
    // 42 is 15 above, 10 between description and teacher, 7 before the time, 9.5 down to the
    // separator and 0.5 for the separator. Heights of 34, 16 and 16 make 108, just where setData
    // ends the separator.
    if (hasTeacher && hasDescription) return description + teacher + time + 42;
    if (hasTeacher) return teacher + time + 32;
    if (hasDescription) return description + time + 35;
    return time + 25;
}

void CourseArrangementTableViewCell::setIsHiddenSep(bool hidden) { sepLine->setHidden(hidden); }

void CourseArrangementTableViewCell::setData(const Json& entry) {
    data = entry;
    // Both sets of labels are switched on every call, since a reused cell may have shown the other
    // kind before.
    bool other = cellCourseType != 0;
    otherLabel->setHidden(!other);
    for (const auto& l : {titleLabel, contentLabel, teacherLabel, timeLabel}) l->setHidden(other);
    if (other) {
        std::string text = field(entry, "content");
        otherLabel->setText(text);
        auto s = sized(text, 14, kWidth);
        otherLabel->setFrame({0, 15, s.width, s.height});
        sepLine->setFrame({0, 15 + s.height + 9.5, kWidth, 0.5});
        return;
    }
    std::string title = field(entry, "title"), content = field(entry, "content"), teacher = field(entry, "teacher_name"),
                time = field(entry, "time");
    titleLabel->setText(title);
    auto t = sized(title, 14, kTextWidth);
    titleLabel->setFrame({0, 15, t.width, t.height});
    // The text column starts 10 after the title's measured width, so the 45 taken off in
    // kTextWidth leaves 35 for the title itself.
    double left = t.width + 10;
    contentLabel->setText(content);
    auto c = sized(content, 14, kTextWidth);
    contentLabel->setFrame({left, 15, c.width, c.height});
    double contentBottom = 15 + c.height;
    teacherLabel->setText(teacher);
    auto tr = sized(teacher, 13, kTextWidth);
    // With no description the teacher moves up level with the title.
    teacherLabel->setFrame({left, content.empty() ? 15 : contentBottom + 10, tr.width, tr.height});
    timeLabel->setText(time);
    auto tm = sized(time, 13, kTextWidth);
    // Without a teacher the time takes the teacher's place, 10 below the description.
    double timeTop = tr.height > 0 ? teacherLabel->frame().origin.y + tr.height + 7 : contentBottom + 10;
    timeLabel->setFrame({left, timeTop, tm.width, tm.height});
    sepLine->setFrame({0, timeTop + tm.height + 9.5, kWidth, 0.5});
}
