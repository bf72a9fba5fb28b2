#pragma once
// Text with attributes over UTF-16 ranges. Attributes are the typed dictionary of NSText.h
// plus an attachment; every range is in UTF-16 code units. A range past the end is clipped
// to the text (the platform raises there; the client's callers pass lengths of the same
// string, so clipping loses nothing and never crashes).

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/text/NSRange.h"
#include "platform/uikit/text/NSText.h"

class NSTextAttachment;

// Keys for removeAttribute: one per member of TextAttributes, plus the attachment.
inline constexpr const char* NSFontAttributeName = "NSFont";
inline constexpr const char* NSForegroundColorAttributeName = "NSColor";
inline constexpr const char* NSBackgroundColorAttributeName = "NSBackgroundColor";
inline constexpr const char* NSParagraphStyleAttributeName = "NSParagraphStyle";
inline constexpr const char* NSKernAttributeName = "NSKern";
inline constexpr const char* NSUnderlineStyleAttributeName = "NSUnderline";
inline constexpr const char* NSUnderlineColorAttributeName = "NSUnderlineColor";
inline constexpr const char* NSStrikethroughStyleAttributeName = "NSStrikethrough";
inline constexpr const char* NSStrikethroughColorAttributeName = "NSStrikethroughColor";
inline constexpr const char* NSBaselineOffsetAttributeName = "NSBaselineOffset";
inline constexpr const char* NSStrokeWidthAttributeName = "NSStrokeWidth";
inline constexpr const char* NSStrokeColorAttributeName = "NSStrokeColor";
inline constexpr const char* NSLinkAttributeName = "NSLink";
inline constexpr const char* NSAttachmentAttributeName = "NSAttachment";

struct NSAttributes {
    TextAttributes text;
    Ref<NSTextAttachment> attachment;
    bool operator==(const NSAttributes& other) const { return text == other.text && attachment == other.attachment; }
};

class NSMutableAttributedString;

class NSAttributedString : public NSObject {
public:
    NSAttributedString() = default;
    explicit NSAttributedString(const std::string& text, const TextAttributes& attributes = {});
    static Ref<NSAttributedString> attributedStringWithAttachment(const Ref<NSTextAttachment>& attachment);

    std::string string() const;
    const std::u16string& utf16() const { return text_; }
    unsigned long length() const { return text_.size(); }

    // Attributes at a UTF-16 index; `effectiveRange` gets the run they hold over. An index
    // at or past the end gives no attributes and the range {length, 0}.
    NSAttributes attributesAtIndex(unsigned long index, NSRange* effectiveRange = nullptr) const;
    Ref<NSTextAttachment> attachmentAtIndex(unsigned long index) const;
    // Runs of equal attributes inside `range`, in order; `stop` ends the walk.
    void enumerateAttributesInRange(NSRange range,
                                    const std::function<void(const NSAttributes&, NSRange, bool& stop)>& block) const;
    Ref<NSAttributedString> attributedSubstringFromRange(NSRange range) const;
    bool isEqualToAttributedString(const Ref<NSAttributedString>& other) const;

    Ref<NSAttributedString> copy() const;
    Ref<NSMutableAttributedString> mutableCopy() const;

    // Measures through the TextMeasurer, as NSString's drawing additions do
    // (NSStringDrawingUsesLineFragmentOrigin wraps in size.width).
    CGRect boundingRectWithSize(CGSize size, unsigned options) const;
    CGSize size() const;

protected:
    struct Run {
        unsigned long length;
        NSAttributes attributes;
    };
    NSRange clip(NSRange range) const;
    // Splits runs so that a run starts at `index`; returns the index of that run.
    size_t splitAt(unsigned long index);
    void coalesce();

    std::u16string text_;
    std::vector<Run> runs_;
};

class NSMutableAttributedString : public NSAttributedString {
public:
    using NSAttributedString::NSAttributedString;

    void replaceCharactersInRange(NSRange range, const std::string& text);
    void replaceCharactersInRange(NSRange range, const Ref<NSAttributedString>& text);
    void insertAttributedString(const Ref<NSAttributedString>& text, unsigned long location);
    void appendAttributedString(const Ref<NSAttributedString>& text);
    void deleteCharactersInRange(NSRange range);
    void setAttributedString(const Ref<NSAttributedString>& text);

    // Replaces every attribute over the range.
    void setAttributes(const TextAttributes& attributes, NSRange range);
    // Sets the members that `attributes` has, keeping the others.
    void addAttributes(const TextAttributes& attributes, NSRange range);
    void addAttachment(const Ref<NSTextAttachment>& attachment, NSRange range);
    // One key of the NS…AttributeName constants; an unknown key changes nothing.
    void removeAttribute(const std::string& name, NSRange range);

private:
    void editRuns(NSRange range, const std::function<void(NSAttributes&)>& edit);
};
