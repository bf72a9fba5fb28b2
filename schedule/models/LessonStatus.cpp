/*
 * Turns lesson status codes into what the timetable draws, and holds small helpers for its
 * colours, texts and replies. A status text becomes a number through integerValue, the number
 * finds its row through rowFor, and the row's group leads to a mark colour through markColor.
 * Codes without a row fall through this chain as no group and no colour. After a cancel or an
 * appeal, the new status travels to the timetable as a notification.
 */
#include "schedule/models/LessonStatus.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "schedule/ScheduleNotifications.h"

#include <cstdlib>

#include "schedule/models/MyScheduleModel.h"

namespace LessonStatus {

namespace {

using enum Group;

// Codes must stay unique, since the lookup takes the first match. Equal texts may differ in marks:
// 10 and 101 both read "待确认约课", but 10 is grey and plain while 101 is orange.
constexpr Row kRows[] = {
    {10, "待确认约课", grey, Look::plain},      {101, "待确认约课", orange, Look::orange}, {20, "待上课", blue, Look::blue},
    {30, "上课中", blue, Look::blueOnWhite},    {40, "待确认课酬", orange, Look::orange},  {50, "已完成", grey, Look::finished},
    {60, "已完成", grey, Look::finished},       {61, "申诉已处理", grey, Look::finished},  {62, "已取消", grey, Look::finished},
    {63, "过期自动取消", grey, Look::finished}, {80, "已取消", grey, Look::finished},      {81, "已取消", grey, Look::finished},
    {90, "申诉中", grey, Look::finished},       {91, "申诉中", grey, Look::finished},      {92, "申诉中", grey, Look::finished},
};

}  // namespace

Row rowFor(long code) {
    for (const auto& row : kRows)
        if (row.code == code) return row;
    // The unknown code itself is kept in the row, so 0 from a missing status gives {0, "", none,
    // plain}.
    return {code, "", none, Look::plain};
}

// Reads the leading decimal number and ignores what follows: "20" and "20x" give 20, "x20" gives
// 0.
long integerValue(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(text->c_str(), &end, 10);
    // strtol leaves end at the start when it found no digits.
    return end == text->c_str() ? 0 : value;
}

// Null entries are skipped and an empty list gives false. Asking for none matches lessons whose
// code is outside the table.
bool hasGroup(const std::vector<Ref<MyScheduleModel>>& lessons, Group group) {
    for (const auto& lesson : lessons)
        if (lesson && rowFor(lesson->statusCode()).group == group) return true;
    return false;
}

// The divisor is a double because integer division would turn every part below 255 into 0; 124
// becomes about 0.486.
Ref<UIColor> rgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
Ref<UIColor> blue() { return rgb(67, 124, 190); }
Ref<UIColor> orange() { return rgb(253, 140, 0); }
Ref<UIColor> grey() { return rgb(156, 156, 156); }
Ref<UIColor> text() { return rgb(51, 51, 51); }
Ref<UIColor> line() { return rgb(229, 229, 229); }
Ref<UIColor> light() { return rgb(248, 248, 249); }

// The colour calls are qualified because the group names brought in above for the table are also
// visible here and would clash with the functions.
Ref<UIColor> markColor(Group group) {
    switch (group) {
        case Group::grey: return LessonStatus::grey();
        case Group::blue: return LessonStatus::blue();
        case Group::orange: return LessonStatus::orange();
        case Group::none: break;
    }
    return nullptr;
}

}  // namespace LessonStatus

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"

namespace LessonStatus {

Ref<NSAttributedString> twoLines(const std::string& first, const Ref<UIColor>& firstColor, const std::string& second,
                                 const Ref<UIColor>& secondColor, const Ref<UIFont>& font) {
    // The line break belongs to the first run and carries its attributes.
    auto out = make<NSMutableAttributedString>(first + "\n", LessonStatus::attributes(font, firstColor));
    out->appendAttributedString(make<NSAttributedString>(second, LessonStatus::attributes(font, secondColor)));
    return out;
}

TextAttributes attributes(const Ref<UIFont>& font, const Ref<UIColor>& colour) {
    TextAttributes a;
    a.font = font;
    a.foregroundColor = colour;
    return a;
}

bool smallScreen() { return UIScreen::mainScreen()->bounds().size.height == 480; }

}  // namespace LessonStatus

namespace LessonStatus {
// A number counts as true when it isn't 0, a text when it is exactly "true" or starts with a
// nonzero integer: "1" is true, "0" and "false" are not. Null, arrays and objects give false.
bool flag(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return false;
    const Json& v = object[key];
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        const std::string t = v.get<std::string>();
        return t == "true" || integerValue(t) != 0;
    }
    return false;
}
// The status comes from inside order_lesson but the badge from the top of the reply, and the badge
// is passed on only together with a status. Without a status the notification is still posted,
// holding just the indexPath.
void postRefreshAfterReply(long indexPath, const Json& result) {
    Json info{{"indexPath", indexPath}};
    const Json order = jsonValue(result, "order_lesson");
    if (order.is_object() && order.contains("status")) {
        info["status"] = order["status"];
        if (result.contains("badge")) info["badge"] = result["badge"];
    }
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppScheduleVCRefreshNotification, nullptr, info);
}

}  // namespace LessonStatus
