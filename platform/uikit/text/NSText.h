#pragma once
// Text layout values shared by labels, text measuring and attributed text: alignment, line
// break modes and the attributes dictionary (typed: the keys the client uses are members).

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIFont;
class UIColor;
class NSParagraphStyle;

typedef enum {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentCenter = 1,
    NSTextAlignmentRight = 2,
    NSTextAlignmentJustified = 3,
    NSTextAlignmentNatural = 4,
} NSTextAlignment;

typedef enum {
    NSLineBreakByWordWrapping = 0,
    NSLineBreakByCharWrapping = 1,
    NSLineBreakByClipping = 2,
    NSLineBreakByTruncatingHead = 3,
    NSLineBreakByTruncatingTail = 4,
    NSLineBreakByTruncatingMiddle = 5,
} NSLineBreakMode;

typedef enum {
    NSUnderlineStyleNone = 0x00,
    NSUnderlineStyleSingle = 0x01,
    NSUnderlineStyleThick = 0x02,
    NSUnderlineStyleDouble = 0x09,
} NSUnderlineStyle;

// NSStringDrawingOptions of boundingRectWithSize.
enum : unsigned {
    NSStringDrawingTruncatesLastVisibleLine = 1 << 5,
    NSStringDrawingUsesLineFragmentOrigin = 1 << 0,
    NSStringDrawingUsesFontLeading = 1 << 1,
    NSStringDrawingUsesDeviceMetrics = 1 << 3,
};

// The NSFontAttributeName / NSForegroundColorAttributeName / … dictionary. Unset members
// mean the key is absent.
struct TextAttributes {
    Ref<UIFont> font;                        // NSFontAttributeName
    Ref<UIColor> foregroundColor;            // NSForegroundColorAttributeName
    Ref<UIColor> backgroundColor;            // NSBackgroundColorAttributeName
    Ref<NSParagraphStyle> paragraphStyle;    // NSParagraphStyleAttributeName
    std::optional<CGFloat> kern;             // NSKernAttributeName
    std::optional<long> underlineStyle;      // NSUnderlineStyleAttributeName
    Ref<UIColor> underlineColor;             // NSUnderlineColorAttributeName
    std::optional<long> strikethroughStyle;  // NSStrikethroughStyleAttributeName
    Ref<UIColor> strikethroughColor;         // NSStrikethroughColorAttributeName
    std::optional<CGFloat> baselineOffset;   // NSBaselineOffsetAttributeName
    std::optional<CGFloat> strokeWidth;      // NSStrokeWidthAttributeName
    Ref<UIColor> strokeColor;                // NSStrokeColorAttributeName
    std::optional<std::string> link;         // NSLinkAttributeName

    bool operator==(const TextAttributes& other) const;
};
