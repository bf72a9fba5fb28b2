#pragma once
// Text drawn line by line in its bounds whose line to end with (the last that fits, or line
// `maxNumberLine`) is cut to `constrainedWidth` with "…" — always, also when the text ends on
// it, so the last line takes at most that width.

#include <string>
#include <vector>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/views/UIView.h"

class RQHalfBreakLabel : public UIView {
public:
    explicit RQHalfBreakLabel(CGRect frame = CGRectZero);
    void didInit() override;

    std::string text;
    // Drawn instead of `text` when set, in the font and colour of its first run.
    Ref<NSAttributedString> attributedString;
    long maxNumberLine = 0;
    Ref<UIFont> font = UIFont::systemFontOfSize(20);
    Ref<UIColor> textColor = UIColor::blackColor();
    long textAlignment = 0;  // 0 left, 1 centre, 2 right
    double constrainedWidth = 0;
    double lineSpacing = 0;

    // What the drawing pass draws: each line's text and its top-left point.
    struct DrawnLine {
        std::string text;
        CGPoint origin;
    };
    std::vector<DrawnLine> drawnLines() const;

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;
};
