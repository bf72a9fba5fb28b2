#pragma once
// A label: text or attributed text in a font and colour, aligned, over a number of lines
// (0: as many as needed), broken and truncated by its line break mode, optionally shrunk to
// fit its width. Its size and lines come from the TextMeasurer.

#include <string>
#include <vector>

#include "platform/uikit/text/NSText.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/views/UIView.h"

class NSAttributedString;

class UILabel : public UIView {
public:
    UILabel();
    explicit UILabel(CGRect frame);

    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);
    // Setting attributed text sets `text` to its string; setting text drops the attributes.
    Ref<NSAttributedString> attributedText() const { return attributedText_; }
    virtual void setAttributedText(const Ref<NSAttributedString>& text);
    Ref<UIFont> font() const { return font_; }
    void setFont(const Ref<UIFont>& font);
    Ref<UIColor> textColor = UIColor::blackColor();
    Ref<UIColor> highlightedTextColor;
    Ref<UIColor> shadowColor;
    CGSize shadowOffset = {0, -1};
    NSTextAlignment textAlignment = NSTextAlignmentLeft;
    long numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(long lines);
    NSLineBreakMode lineBreakMode = NSLineBreakByTruncatingTail;
    bool adjustsFontSizeToFitWidth = false;
    CGFloat minimumScaleFactor = 0;
    CGFloat minimumFontSize = 0;
    bool highlighted = false;
    bool enabled = true;
    CGFloat preferredMaxLayoutWidth = 0;

    CGSize sizeThatFits(CGSize size) override;
    CGSize intrinsicContentSize() override;
    // The rectangle the text occupies inside the bounds (vertically centred, as drawn).
    virtual CGRect textRectForBounds(CGRect bounds, long numberOfLines);
    // The lines shown at the current width, after truncation.
    std::vector<std::string> visibleLines();
    // Whether the text as shown is cut short.
    bool isTruncated();
    // The font size used after shrinking to fit the width.
    CGFloat effectiveFontSize();

    std::string inspectableText() const override { return text_; }

private:
    std::string text_;
    Ref<NSAttributedString> attributedText_;
    Ref<UIFont> font_ = UIFont::systemFontOfSize(17);
    long numberOfLines_ = 1;
};
