#pragma once
// The order screens' labels and styled texts: a text made of runs, each with its own font and colour, and
// the number readings of the order fields that the screens format.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"

struct OrderTextRun {
    std::string text;
    Ref<UIFont> font;    // nil keeps the label's font
    Ref<UIColor> color;  // nil keeps the label's colour
};
Ref<NSAttributedString> orderStyledText(const std::vector<OrderTextRun>& runs);

// A text read as a number the way the server's numeric texts are read: the leading number, 0
// when there is none.
double orderNumber(const std::optional<std::string>& text);
long orderInteger(const std::optional<std::string>& text);

// A label of the order screens: system font of the size, the colour, clear background.
Ref<UILabel> orderLabel(CGFloat size, const Ref<UIColor>& colour, NSTextAlignment alignment = NSTextAlignmentLeft);
// A named image stretched with 4-point caps, as the order screens' button backgrounds are.
Ref<UIImage> orderStretchedImage(const char* name);
