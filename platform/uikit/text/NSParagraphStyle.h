/*
 * A plain holder of layout values with public fields, which the layout and drawing code reads
 * directly; a new object starts from the defaults given here.
 */
#pragma once
// Paragraph attributes of text: alignment, line break mode, spacing and indents.

#include "platform/foundation/NSObject.h"
#include "platform/uikit/text/NSText.h"

class NSParagraphStyle : public NSObject {
public:
    static Ref<NSParagraphStyle> defaultParagraphStyle();

    NSTextAlignment alignment = NSTextAlignmentNatural;
    NSLineBreakMode lineBreakMode = NSLineBreakByWordWrapping;
    CGFloat lineSpacing = 0;
    CGFloat paragraphSpacing = 0;
    CGFloat paragraphSpacingBefore = 0;
    CGFloat firstLineHeadIndent = 0;
    CGFloat headIndent = 0;
    CGFloat tailIndent = 0;
    CGFloat minimumLineHeight = 0;
    CGFloat maximumLineHeight = 0;
    CGFloat lineHeightMultiple = 0;

    Ref<NSParagraphStyle> copy() const;
    bool isEqual(const NSParagraphStyle& other) const;
};

// Adds no members: the base fields are already writable, and copy() creates this type.
class NSMutableParagraphStyle : public NSParagraphStyle {};
