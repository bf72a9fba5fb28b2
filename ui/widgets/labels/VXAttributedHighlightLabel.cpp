/*
 * Finds mentions, hashtags and links in a text and makes the words holding them tappable.
 * setString splits the text at spaces, matches each word and records for every letter of a
 * matching word its rectangle, the matched text and the word's range, in three parallel vectors. A
 * tap is tested against those rectangles; the hit word is recoloured and the delegate called. The
 * rectangles are computed from the label's frame and font at that moment, so setString has to run
 * again after either changes.
 */
#include "ui/widgets/labels/VXAttributedHighlightLabel.h"

#include "platform/foundation/text/NSRegularExpression.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
bool isLink(const std::string& text) { return startsWith(text, "http://") || startsWith(text, "https://"); }

// Consecutive spaces produce empty words: "a  b" gives "a", "" and "b". An empty word matches
// nothing and does not move the search position in setString.
std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t at; (at = text.find(' ', start)) != std::string::npos; start = at + 1)
        words.push_back(text.substr(start, at - start));
    words.push_back(text.substr(start));
    return words;
}

const Ref<NSRegularExpression>& pattern() {
    // Compiled on first use and then shared by all labels; setString checks it for null before
    // matching.
    static const Ref<NSRegularExpression> compiled = NSRegularExpression::regularExpressionWithPattern(
        VXAttributedHighlightLabel::kPattern, NSRegularExpressionCaseInsensitive);
    return compiled;
}
}  // namespace

void VXAttributedHighlightLabel::didInit() {
    UILabel::didInit();
    setupConfigure();
}

void VXAttributedHighlightLabel::setupConfigure() {
    textColor = UIColor::lightGrayColor();
    mentionTextColor = UIColor::darkGrayColor();
    hashtagTextColor = UIColor::darkGrayColor();
    linkTextColor = UIColor::colorWithRed(129 / 255.0, 171 / 255.0, 193 / 255.0, 1);
    selectedMentionTextColor = UIColor::blackColor();
    selectedHashtagTextColor = UIColor::blackColor();
    selectedLinkTextColor = UIColor::colorWithRed(64 / 255.0, 153 / 255.0, 255 / 255.0, 1);
    touchableWords_.clear();
    touchableWordsRange_.clear();
    touchableLocations_.clear();
    setText("");
    // Each call adds another recognizer, so this setup is to run once per label, as didInit does.
    addGestureRecognizer(
        make<UITapGestureRecognizer>(self<VXAttributedHighlightLabel>(), &VXAttributedHighlightLabel::tapAction));
}

void VXAttributedHighlightLabel::setString(const std::string& string) {
    touchableWords_.clear();
    touchableWordsRange_.clear();
    touchableLocations_.clear();
    currentSelectedString_.reset();
    currentSelectedRange_ = {};
    // Has to come before the loop, because rectForLetterAtIndex measures the label's current text.
    setText(string);

    TextAttributes base;
    base.foregroundColor = textColor;
    // The label's own font, as the label gives it to text without one.
    base.font = font();
    auto shown = make<NSMutableAttributedString>(string, base);
    // Ranges and letter indexes count UTF-16 units, not UTF-8 bytes, so positions are looked up in
    // this form.
    const std::u16string whole = TextUTF16::fromUTF8(string);
    unsigned long search = 0;
    for (const std::string& word : splitAtSpaces(string)) {
        const std::u16string word16 = TextUTF16::fromUTF8(word);
        // Only the first match in a word counts, and it may start inside the word: "mail@host"
        // yields "@host", and "#a#b" yields "#a".
        const NSRange match = pattern() ? pattern()->rangeOfFirstMatchInString(word) : NSRange{NSNotFound, 0};
        if (match.location != NSNotFound && match.length > 0) {
            const std::string matched = NSString_substringWithRange(word, match);
            // The word is searched for literally from the running position, which counts the
            // words but not the spaces between them, so the search still finds it further on.
            const size_t at = whole.find(word16, search);
            if (at != std::u16string::npos) {
                // The range covers the whole word, not just the match, so punctuation around a tag
                // is tappable and recoloured with it.
                const NSRange range{at, word16.size()};
                // Mentions and hashtags keep the base colour here; their own colours are applied
                // when a touch on them ends or is cancelled.
                if (isLink(matched)) {
                    TextAttributes link;
                    link.foregroundColor = linkTextColor;
                    shown->addAttributes(link, range);
                }
                // One entry per UTF-16 unit: "#tag" adds four rectangles, each paired with the
                // same text and range, so a hit at position i finds its word at position i.
                for (unsigned long i = range.location; i < NSMaxRange(range); ++i) {
                    touchableWords_.push_back(matched);
                    touchableWordsRange_.push_back(range);
                    touchableLocations_.push_back(rectForLetterAtIndex(i));
                }
            }
        }
        // In "a #b #b" the position is 3 when the second "#b" is looked up, past the start of the
        // first one at 2, so the search finds 5.
        search += word16.size();
    }
    setAttributedText(shown);
}

// Works out where a letter is drawn by repeating the label's line wrapping through text
// measurement. The index counts UTF-16 units and must lie within the text, since substr throws
// beyond its end. An empty text returns the whole bounds.
CGRect VXAttributedHighlightLabel::rectForLetterAtIndex(unsigned long index) {
    const std::string& shownText = text();
    if (shownText.empty()) return bounds();
    const std::u16string text16 = TextUTF16::fromUTF8(shownText);
    const unsigned long length = text16.size();
    auto piece = [&](unsigned long from, unsigned long count) { return TextUTF16::toUTF8(text16.substr(from, count)); };
    const Ref<UIFont> labelFont = font();
    const CGFloat lineHeight = labelFont->lineHeight();
    const CGRect box = frame();
    const CGSize letter = NSString_Drawing::sizeWithFont(piece(index, 1), labelFont);

    // Line scan: a new line starts where the text since the line's start wraps.
    unsigned long lineStart = 0, lines = 1;
    unsigned long indexLineStart = 0, indexLine = 0;
    std::optional<unsigned long> nextLineStart;
    for (unsigned long p = 0; p < length; ++p) {
        const CGSize upTo =
            NSString_Drawing::sizeWithFont(piece(lineStart, p - lineStart + 1), labelFont, {box.size.width, 1000}, lineBreakMode);
        // A character that alone is taller than a line starts no further line.
        if (upTo.height > lineHeight && p > lineStart) {
            // If four letters of "abcdef" fit the width, the measured height first exceeds one
            // line at index 4, which becomes the start of line two; for index 5 this leaves
            // indexLineStart at 4 and indexLine at 1.
            ++lines;
            lineStart = p;
            if (p <= index) {
                indexLineStart = p;
                indexLine = lines - 1;
            } else if (!nextLineStart) {
                nextLineStart = p;
            }
        }
    }
    const unsigned long lineChars = nextLineStart.value_or(length) - indexLineStart;
    const unsigned long lineLength = std::min(lineChars + 1, length - indexLineStart);

    // Lines shown: those counted, unless the text is taller than the frame.
    double shownLines = static_cast<double>(lines);
    const CGSize all = NSString_Drawing::sizeWithFont(shownText, labelFont, {box.size.width, 100000}, lineBreakMode);
    // Without the check on the line height, a height of zero would keep the loop below from
    // ending.
    if (all.height > box.size.height && lineHeight > 0) {
        long k = 0;
        for (double sum = 0; sum < box.size.height; sum += lineHeight) ++k;
        // The loop also counts the line that crosses the bottom edge, and this drops it: a height
        // of 50 with 17-point lines gives k = 3 and two whole lines.
        long fit = k - 1;
        if (numberOfLines() > 0 && numberOfLines() < fit) fit = numberOfLines();
        shownLines = static_cast<double>(fit);
    }

    const unsigned long through = index >= indexLineStart ? index - indexLineStart + 1 : 0;
    // The left edge is the width of the line up to and including the letter, less the letter's own
    // width.
    CGFloat x = NSString_Drawing::sizeWithFont(piece(indexLineStart, through), labelFont).width - letter.width;
    const CGFloat lineWidth = NSString_Drawing::sizeWithFont(piece(indexLineStart, lineLength), labelFont).width;
    // Shifts x by the line's free space: with a frame 200 wide, a line of 120 and x = 30, centring
    // gives 70 and right alignment 110.
    if (textAlignment == NSTextAlignmentCenter) x += (box.size.width - lineWidth) / 2;
    else if (textAlignment == NSTextAlignmentRight) x = box.size.width - (lineWidth - x);
    // The text block is taken as centred vertically, as a label draws it.
    const CGFloat y = box.size.height / 2 - shownLines * lineHeight / 2 + static_cast<double>(indexLine) * lineHeight;
    return {x, y, letter.width, letter.height};
}

void VXAttributedHighlightLabel::tapAction(const Ref<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    const CGPoint point = recognizer->locationInView(self<UIView>());
    switch (recognizer->state()) {
        case UIGestureRecognizerStatePossible:
        case UIGestureRecognizerStateBegan: handleTouchBegan(point); break;
        case UIGestureRecognizerStateEnded: handleTouchEnded(point); break;
        case UIGestureRecognizerStateCancelled:
        case UIGestureRecognizerStateFailed: handleTouchCancelled(point); break;
        case UIGestureRecognizerStateChanged: break;
    }
}

void VXAttributedHighlightLabel::recolour(NSRange range, const Ref<UIColor>& color) {
    auto shown = attributedText() ? attributedText()->mutableCopy() : make<NSMutableAttributedString>(text());
    // The old colour goes first, so that passing no colour leaves the range without one instead of
    // keeping the previous.
    shown->removeAttribute(NSForegroundColorAttributeName, range);
    if (color) {
        TextAttributes a;
        a.foregroundColor = color;
        shown->addAttributes(a, range);
    }
    setAttributedText(shown);
}

void VXAttributedHighlightLabel::handleTouchBegan(CGPoint point) {
    for (size_t i = 0; i < touchableLocations_.size(); ++i) {
        if (!CGRectContainsPoint(touchableLocations_[i], point)) continue;
        const std::string& matched = touchableWords_[i];
        // The colour check is case-sensitive, though the pattern is not.
        Ref<UIColor> color = startsWith(matched, "@")   ? selectedMentionTextColor
                             : startsWith(matched, "#") ? selectedHashtagTextColor
                             : isLink(matched)          ? selectedLinkTextColor
                                                        : nullptr;
        recolour(touchableWordsRange_[i], color);
        // Remembered so that the end or cancel handler restores this same word, wherever the
        // finger is by then.
        currentSelectedRange_ = touchableWordsRange_[i];
        currentSelectedString_ = matched;
    }
}

void VXAttributedHighlightLabel::handleTouchEnded(CGPoint point) {
    // A tap recognizer normally reports only its end, with no begin before it, so the word is
    // looked up here first.
    if (!currentSelectedString_) handleTouchBegan(point);
    if (!currentSelectedString_) return;
    // A copy, because the delegate may call setString, which clears currentSelectedString_ during
    // the call.
    const std::string matched = *currentSelectedString_;
    auto d = delegate.lock();
    if (startsWith(matched, "@")) {
        // Recoloured before the delegate is called, while the range still belongs to the text
        // being shown.
        recolour(currentSelectedRange_, mentionTextColor);
        if (d) d->selectedMention(matched);
    } else if (startsWith(matched, "#")) {
        recolour(currentSelectedRange_, hashtagTextColor);
        if (d) d->selectedHashtag(matched);
    } else if (isLink(matched)) {
        recolour(currentSelectedRange_, linkTextColor);
        if (d) d->selectedLink(matched);
    } else {
        recolour(currentSelectedRange_, nullptr);
    }
    currentSelectedString_.reset();
}

// Puts the word's normal colour back without calling the delegate. The selection is cleared last,
// since `matched` refers into it.
void VXAttributedHighlightLabel::handleTouchCancelled(CGPoint) {
    if (!currentSelectedString_) return;
    const std::string& matched = *currentSelectedString_;
    recolour(currentSelectedRange_, startsWith(matched, "@")   ? mentionTextColor
                                    : startsWith(matched, "#") ? hashtagTextColor
                                    : isLink(matched)          ? linkTextColor
                                                               : nullptr);
    currentSelectedString_.reset();
}
