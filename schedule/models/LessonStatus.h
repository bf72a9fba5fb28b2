#pragma once
// The lesson status codes as one table: the short text a week cell shows, the colour group of
// the timetable's marks and the look of a day part that holds only that lesson.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/NSText.h"
#include "platform/uikit/drawing/UIColor.h"

class MyScheduleModel;

namespace LessonStatus {

enum class Group { none, grey, blue, orange };

// How a week cell draws a day part of one lesson: time text on its background, status text.
enum class Look { plain, blue, blueOnWhite, orange, finished };

struct Row {
    long code;
    const char* shortText;
    Group group;
    Look look;
};

// The row of a code; a code outside the table gets the empty text, no group and the plain look.
Row rowFor(long code);
// The integer a status text holds; 0 for a missing or non-numeric one.
long integerValue(const std::optional<std::string>& text);

// Whether any lesson of the list belongs to the group.
bool hasGroup(const std::vector<Ref<MyScheduleModel>>& lessons, Group group);

// The mark colour of a group (none: nil).
Ref<UIColor> markColor(Group group);

// The palette of the schedule's screens outside the shared one (8-bit RGB).
Ref<UIColor> rgb(int r, int g, int b);
Ref<UIColor> blue();    // 67,124,190
Ref<UIColor> orange();  // 253,140,0
Ref<UIColor> grey();    // 156,156,156
Ref<UIColor> text();    // 51,51,51
Ref<UIColor> line();    // 229,229,229
Ref<UIColor> light();   // 248,248,249

}  // namespace LessonStatus

class NSAttributedString;
class UIFont;
namespace LessonStatus {
// "first\nsecond" with each line in its colour, in one font.
Ref<NSAttributedString> twoLines(const std::string& first, const Ref<UIColor>& firstColor, const std::string& second,
                                 const Ref<UIColor>& secondColor, const Ref<UIFont>& font);
// Text attributes of a font and, when given, a colour.
TextAttributes attributes(const Ref<UIFont>& font, const Ref<UIColor>& colour = nullptr);
// True on a screen 480 points high (the small bars, fonts and insets).
bool smallScreen();
}  // namespace LessonStatus
namespace LessonStatus {
// A reply flag sent as true/false, a number or its text; false when missing.
bool flag(const Json& object, const char* key);
// The timetable's refresh after a cancel or an appeal of the lesson at `indexPath`: the user info
// carries the reply's new status and badge, and ends at its first missing value.
void postRefreshAfterReply(long indexPath, const Json& result);
}  // namespace LessonStatus
