/*
 * Stores text as UTF-16 beside a list of runs, whose lengths add up to the text's length and whose
 * neighbours differ in attributes. Readers walk the runs from the start, adding lengths to find
 * positions, so a lookup costs time in proportion to the run count. Edits go through either the
 * attributed replaceCharactersInRange or editRuns, which clip the range, split runs at both ends,
 * change what lies between and coalesce again. The size methods hand a copy to NSLayoutManager and
 * report the extent it used. The attachment sizing falls back from bounds to image.
 */
#include "platform/uikit/text/NSAttributedString.h"

#include <algorithm>

#include "platform/uikit/text/NSLayoutManager.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/images/UIImage.h"

CGSize NSTextAttachment::attachmentSize() const {
    // One non-zero dimension is enough for the bounds to win, so bounds of 0 by 20 give a width of
    // 0 rather than the image's.
    if (bounds.size.width != 0 || bounds.size.height != 0) return bounds.size;
    return image ? image->size() : CGSizeZero;
}

NSAttributedString::NSAttributedString(const std::string& text, const TextAttributes& attributes)
    : text_(TextUTF16::fromUTF8(text)) {
    // Empty text gets no run, so its attributes are dropped; a zero-length run would break
    // comparison by run count.
    if (!text_.empty()) runs_.push_back({text_.size(), {attributes, nullptr}});
}

Ref<NSAttributedString> NSAttributedString::attributedStringWithAttachment(const Ref<NSTextAttachment>& attachment) {
    auto s = make<NSAttributedString>();
    // The attachment needs a character to sit on, since a run can't cover zero code units.
    s->text_ = std::u16string(1, NSAttachmentCharacter);
    s->runs_.push_back({1, {{}, attachment}});
    return s;
}

std::string NSAttributedString::string() const { return TextUTF16::toUTF8(text_); }

NSRange NSAttributedString::clip(NSRange range) const {
    unsigned long start = std::min<unsigned long>(range.location, text_.size());
    // Compares against the remaining length instead of adding first, because location + length
    // could overflow for a huge length. With 5 units of text, {3, 10} has 2 left and becomes {3,
    // 2}; {9, 1} becomes {5, 0}.
    unsigned long end = range.length > text_.size() - start ? text_.size() : start + range.length;
    return {start, end - start};
}

NSAttributes NSAttributedString::attributesAtIndex(unsigned long index, NSRange* effectiveRange) const {
    unsigned long start = 0;
    for (const auto& run : runs_) {
        if (index < start + run.length) {
            if (effectiveRange) *effectiveRange = {start, run.length};
            return run.attributes;
        }
        start += run.length;
    }
    if (effectiveRange) *effectiveRange = {text_.size(), 0};
    return {};
}

Ref<NSTextAttachment> NSAttributedString::attachmentAtIndex(unsigned long index) const {
    return attributesAtIndex(index).attachment;
}

// Each run is cut to its overlap with the range, and the block gets positions in this string, not
// relative to the range. Runs of 3 and 4 units with range {2, 3} give {2, 1} and then {3, 2}. The
// block must not edit this string, as that would invalidate the loop over the runs.
void NSAttributedString::enumerateAttributesInRange(
    NSRange range, const std::function<void(const NSAttributes&, NSRange, bool& stop)>& block) const {
    range = clip(range);
    unsigned long start = 0;
    bool stop = false;
    for (const auto& run : runs_) {
        unsigned long end = start + run.length;
        unsigned long a = std::max(start, range.location), b = std::min(end, NSMaxRange(range));
        if (a < b) {
            block(run.attributes, {a, b - a}, stop);
            if (stop) return;
        }
        start = end;
    }
}

Ref<NSAttributedString> NSAttributedString::attributedSubstringFromRange(NSRange range) const {
    // substr throws when the start lies past the end, so the clip has to come first.
    range = clip(range);
    auto out = make<NSAttributedString>();
    out->text_ = text_.substr(range.location, range.length);
    enumerateAttributesInRange(range, [&](const NSAttributes& a, NSRange r, bool&) { out->runs_.push_back({r.length, a}); });
    return out;
}

// Run-by-run comparison works because equal neighbours are merged after every edit, leaving one
// way to divide a given text. Attachments match by identity, not by content.
bool NSAttributedString::isEqualToAttributedString(const Ref<NSAttributedString>& other) const {
    if (!other || other->text_ != text_ || other->runs_.size() != runs_.size()) return false;
    for (size_t i = 0; i < runs_.size(); ++i)
        if (runs_[i].length != other->runs_[i].length || !(runs_[i].attributes == other->runs_[i].attributes)) return false;
    return true;
}

Ref<NSAttributedString> NSAttributedString::copy() const { return attributedSubstringFromRange({0, length()}); }

Ref<NSMutableAttributedString> NSAttributedString::mutableCopy() const {
    auto out = make<NSMutableAttributedString>();
    out->text_ = text_;
    out->runs_ = runs_;
    return out;
}

// A boundary that already exists is returned without splitting, so no empty run arises, and the
// end of the text returns the run count. Splitting a single run of 10 at 3 leaves runs of 3 and 7
// and returns 1. Callers must coalesce afterwards.
size_t NSAttributedString::splitAt(unsigned long index) {
    unsigned long start = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (index == start) return i;
        if (index < start + runs_[i].length) {
            // The tail is built before the head is shortened, since its length comes from the
            // original run length.
            Run tail{start + runs_[i].length - index, runs_[i].attributes};
            runs_[i].length = index - start;
            runs_.insert(runs_.begin() + i + 1, tail);
            return i + 1;
        }
        start += runs_[i].length;
    }
    return runs_.size();
}

void NSAttributedString::coalesce() {
    std::vector<Run> out;
    for (auto& run : runs_) {
        if (run.length == 0) continue;
        if (!out.empty() && out.back().attributes == run.attributes) out.back().length += run.length;
        else out.push_back(run);
    }
    runs_ = std::move(out);
}

CGRect NSAttributedString::boundingRectWithSize(CGSize size, unsigned options) const {
    // Without the line-fragment option the given size is ignored and the container is zero, which
    // is how size() measures.
    CGSize container = (options & NSStringDrawingUsesLineFragmentOrigin) ? size : CGSizeMake(0, 0);
    auto manager = make<NSLayoutManager>(copy(), container);
    CGRect used = manager->usedRect();
    return CGRectMake(0, 0, used.size.width, used.size.height);
}

CGSize NSAttributedString::size() const { return boundingRectWithSize(CGSizeZero, 0).size; }

// --- mutable

void NSMutableAttributedString::replaceCharactersInRange(NSRange range, const std::string& text) {
    // Clipping before the lookup lets an insertion past the end inherit from the last character;
    // the unclipped index would find no attributes.
    range = clip(range);
    // New text takes the attributes of the first replaced character, or of the one before.
    NSAttributes inherited =
        range.length > 0 || range.location == 0 ? attributesAtIndex(range.location) : attributesAtIndex(range.location - 1);
    auto piece = make<NSMutableAttributedString>();
    piece->text_ = TextUTF16::fromUTF8(text);
    if (!piece->text_.empty()) piece->runs_.push_back({piece->text_.size(), inherited});
    replaceCharactersInRange(range, std::static_pointer_cast<NSAttributedString>(piece));
}

void NSMutableAttributedString::replaceCharactersInRange(NSRange range, const Ref<NSAttributedString>& text) {
    range = clip(range);
    Ref<NSAttributedString> piece = text ? text->copy() : make<NSAttributedString>();  // text may be this
    // The start is split before the end, so the second split can only insert after `first` and
    // that index stays valid. Replacing {3, 4} in one run of 10 gives runs of 3, 4 and 3 with
    // indexes 1 and 2, so only the middle run is erased. An empty range gives equal indexes and
    // erases nothing.
    size_t first = splitAt(range.location);
    size_t last = splitAt(NSMaxRange(range));
    runs_.erase(runs_.begin() + first, runs_.begin() + last);
    text_.replace(range.location, range.length, piece->utf16());
    std::vector<Run> added;
    // Goes through the public walk because a derived class can't reach the protected runs of a
    // plain NSAttributedString.
    piece->enumerateAttributesInRange({0, piece->length()}, [&](const NSAttributes& a, NSRange r, bool&) {
        added.push_back({r.length, a});
    });
    runs_.insert(runs_.begin() + first, added.begin(), added.end());
    coalesce();
}

void NSMutableAttributedString::insertAttributedString(const Ref<NSAttributedString>& text, unsigned long location) {
    replaceCharactersInRange({location, 0}, text);
}

void NSMutableAttributedString::appendAttributedString(const Ref<NSAttributedString>& text) {
    replaceCharactersInRange({length(), 0}, text);
}

void NSMutableAttributedString::deleteCharactersInRange(NSRange range) {
    replaceCharactersInRange(range, make<NSAttributedString>());
}

void NSMutableAttributedString::setAttributedString(const Ref<NSAttributedString>& text) {
    // Passing this string itself works, because the replacement copies its argument before
    // erasing; null empties the text.
    replaceCharactersInRange({0, length()}, text);
}

// Splitting at both ends confines the edit to the range, and coalescing then joins runs that the
// edit made equal.
void NSMutableAttributedString::editRuns(NSRange range, const std::function<void(NSAttributes&)>& edit) {
    range = clip(range);
    if (range.length == 0) return;
    size_t first = splitAt(range.location);
    size_t last = splitAt(NSMaxRange(range));
    for (size_t i = first; i < last; ++i) edit(runs_[i].attributes);
    coalesce();
}

void NSMutableAttributedString::setAttributes(const TextAttributes& attributes, NSRange range) {
    // Attachments in the range are cleared too, though their placeholder characters stay in the
    // text.
    editRuns(range, [&](NSAttributes& a) { a = {attributes, nullptr}; });
}

void NSMutableAttributedString::addAttributes(const TextAttributes& add, NSRange range) {
    // An unset member means "leave alone", so this can't clear an attribute; removeAttribute does
    // that.
    editRuns(range, [&](NSAttributes& a) {
        TextAttributes& t = a.text;
        if (add.font) t.font = add.font;
        if (add.foregroundColor) t.foregroundColor = add.foregroundColor;
        if (add.backgroundColor) t.backgroundColor = add.backgroundColor;
        if (add.paragraphStyle) t.paragraphStyle = add.paragraphStyle;
        if (add.kern) t.kern = add.kern;
        if (add.underlineStyle) t.underlineStyle = add.underlineStyle;
        if (add.underlineColor) t.underlineColor = add.underlineColor;
        if (add.strikethroughStyle) t.strikethroughStyle = add.strikethroughStyle;
        if (add.strikethroughColor) t.strikethroughColor = add.strikethroughColor;
        if (add.baselineOffset) t.baselineOffset = add.baselineOffset;
        if (add.strokeWidth) t.strokeWidth = add.strokeWidth;
        if (add.strokeColor) t.strokeColor = add.strokeColor;
        if (add.link) t.link = add.link;
    });
}

void NSMutableAttributedString::addAttachment(const Ref<NSTextAttachment>& attachment, NSRange range) {
    editRuns(range, [&](NSAttributes& a) { a.attachment = attachment; });
}

void NSMutableAttributedString::removeAttribute(const std::string& name, NSRange range) {
    editRuns(range, [&](NSAttributes& a) {
        TextAttributes& t = a.text;
        if (name == NSFontAttributeName) t.font = nullptr;
        else if (name == NSForegroundColorAttributeName) t.foregroundColor = nullptr;
        else if (name == NSBackgroundColorAttributeName) t.backgroundColor = nullptr;
        else if (name == NSParagraphStyleAttributeName) t.paragraphStyle = nullptr;
        else if (name == NSKernAttributeName) t.kern.reset();
        else if (name == NSUnderlineStyleAttributeName) t.underlineStyle.reset();
        else if (name == NSUnderlineColorAttributeName) t.underlineColor = nullptr;
        else if (name == NSStrikethroughStyleAttributeName) t.strikethroughStyle.reset();
        else if (name == NSStrikethroughColorAttributeName) t.strikethroughColor = nullptr;
        else if (name == NSBaselineOffsetAttributeName) t.baselineOffset.reset();
        else if (name == NSStrokeWidthAttributeName) t.strokeWidth.reset();
        else if (name == NSStrokeColorAttributeName) t.strokeColor = nullptr;
        else if (name == NSLinkAttributeName) t.link.reset();
        else if (name == NSAttachmentAttributeName) a.attachment = nullptr;
    });
}
