#pragma once
// A label that finds mentions ("@name"), hashtags ("#tag") and web links word by word (words
// split at single spaces), colours the links, and turns a tap on a word holding one into a
// call to its delegate with the matched text. Every letter of such a word gets a touch
// rectangle, computed once when the text is set (setString); setting the plain text
// afterwards bypasses all of it. The owner turns user interaction on for taps to arrive.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/text/NSRange.h"
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/text/UILabel.h"

class AMAttributedHighlightLabelDelegate {
public:
    virtual ~AMAttributedHighlightLabelDelegate() = default;
    // Each is optional: a delegate that does not answer hears nothing.
    virtual void selectedMention(const std::string& string) { (void)string; }
    virtual void selectedHashtag(const std::string& string) { (void)string; }
    virtual void selectedLink(const std::string& string) { (void)string; }
};

class VXAttributedHighlightLabel : public UILabel {
public:
    using UILabel::UILabel;
    void didInit() override;
    void setupConfigure();

    // The base colour setString gives the whole text; it stands in for the label's own text
    // colour, which it leaves as it is.
    Ref<UIColor> textColor;
    Ref<UIColor> mentionTextColor;
    Ref<UIColor> hashtagTextColor;
    Ref<UIColor> linkTextColor;
    Ref<UIColor> selectedMentionTextColor;
    Ref<UIColor> selectedHashtagTextColor;
    Ref<UIColor> selectedLinkTextColor;
    Weak<AMAttributedHighlightLabelDelegate> delegate;

    // The owner gives the label its final frame, font, alignment, line-break mode and number
    // of lines first.
    void setString(const std::string& string);
    CGRect rectForLetterAtIndex(unsigned long index);

    void tapAction(const Ref<UIGestureRecognizer>& recognizer);
    void handleTouchBegan(CGPoint point);
    void handleTouchEnded(CGPoint point);
    void handleTouchCancelled(CGPoint point);

    // One entry per touchable letter, filled in step.
    const std::vector<std::string>& touchableWords() const { return touchableWords_; }
    const std::vector<NSRange>& touchableWordsRange() const { return touchableWordsRange_; }
    const std::vector<CGRect>& touchableLocations() const { return touchableLocations_; }
    const std::optional<std::string>& currentSelectedString() const { return currentSelectedString_; }
    NSRange currentSelectedRange() const { return currentSelectedRange_; }

    // The pattern words are searched with (case-insensitive).
    static constexpr const char* kPattern =
        "((@|#)([A-Z0-9a-z(é|ë|ê|è|à|â|ä|á|ù|ü|û|ú|ì|ï|î|í)_]+))|(http(s)?://([A-Z0-9a-z._-]*(/)?)*)";

private:
    // Shows the text with the word's colour replaced by `color` (none: no colour).
    void recolour(NSRange range, const Ref<UIColor>& color);
    std::vector<std::string> touchableWords_;
    std::vector<NSRange> touchableWordsRange_;
    std::vector<CGRect> touchableLocations_;
    std::optional<std::string> currentSelectedString_;
    NSRange currentSelectedRange_;
};
