#pragma once
// What the teacher detail rows share: the side inset, the screen width their heights measure
// against, runs of styled text, the sized picture address and the "is empty" rule of texts.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

namespace TeacherDetailViewKit {

inline constexpr double kSideInset = 10;

double screenWidth();
double screenScale();

// Nil or "".
inline bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
// A string value of a dictionary, nil when absent or not text.
std::optional<std::string> text(const Json& dictionary, const char* key);

struct Run {
    std::string text;
    double size;
    Ref<UIColor> color;
};
Ref<NSAttributedString> styledText(const std::vector<Run>& runs);

// The picture service's copy of `url` cut to `points` × screen scale; nil for an empty URL.
Ref<NSURL> sizedImageURL(const std::optional<std::string>& url, double width, double height);

// Plain background, `vx_grey_300` selected background: the common look of the rows.
void applyRowBackgrounds(UITableViewCell& cell);
// A label of the system font `size` in `color`, clear background.
Ref<UILabel> label(double size, const Ref<UIColor>& color);
// The row's bottom hairline placed at the bottom from the side inset (made on first call).
void placeBottomLine(UITableViewCell& cell, Ref<UIView>& line);

}  // namespace TeacherDetailViewKit
