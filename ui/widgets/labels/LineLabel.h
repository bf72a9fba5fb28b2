#pragma once
// A label struck through: its text, then a 1-point line in the text colour across the whole
// label at half its height (callers size the label to its text).

#include "platform/uikit/text/UILabel.h"

class LineLabel : public UILabel {
public:
    using UILabel::UILabel;
    void setFrame(CGRect frame) override;
    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;
};
