#pragma once
// What a text field and a text view share as text inputs: the text in UTF-16 units, the
// selection, the composing ("marked") range of an input method, and the one way every edit
// goes in (a replacement of a range), so that the harness types into either the same way:
// should-change → apply → editing-changed → did-change, one replacement at a time.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/text/NSRange.h"

typedef enum {
    UIKeyboardTypeDefault = 0,
    UIKeyboardTypeASCIICapable = 1,
    UIKeyboardTypeNumbersAndPunctuation = 2,
    UIKeyboardTypeURL = 3,
    UIKeyboardTypeNumberPad = 4,
    UIKeyboardTypePhonePad = 5,
    UIKeyboardTypeNamePhonePad = 6,
    UIKeyboardTypeEmailAddress = 7,
    UIKeyboardTypeDecimalPad = 8,
    UIKeyboardTypeTwitter = 9,
    UIKeyboardTypeWebSearch = 10,
} UIKeyboardType;

typedef enum {
    UIReturnKeyDefault = 0,
    UIReturnKeyGo = 1,
    UIReturnKeyGoogle = 2,
    UIReturnKeyJoin = 3,
    UIReturnKeyNext = 4,
    UIReturnKeyRoute = 5,
    UIReturnKeySearch = 6,
    UIReturnKeySend = 7,
    UIReturnKeyYahoo = 8,
    UIReturnKeyDone = 9,
    UIReturnKeyEmergencyCall = 10,
} UIReturnKeyType;

typedef enum {
    UITextAutocapitalizationTypeNone = 0,
    UITextAutocapitalizationTypeWords = 1,
    UITextAutocapitalizationTypeSentences = 2,
    UITextAutocapitalizationTypeAllCharacters = 3,
} UITextAutocapitalizationType;

typedef enum {
    UITextAutocorrectionTypeDefault = 0,
    UITextAutocorrectionTypeNo = 1,
    UITextAutocorrectionTypeYes = 2,
} UITextAutocorrectionType;

typedef enum {
    UIKeyboardAppearanceDefault = 0,
    UIKeyboardAppearanceDark = 1,
    UIKeyboardAppearanceLight = 2,
} UIKeyboardAppearance;

class UITextInputMode;

class UITextInput {
public:
    virtual ~UITextInput() = default;

    // --- the editing state
    virtual std::string text() const = 0;
    virtual unsigned long textLength() const = 0;  // UTF-16 units
    NSRange selectedRange() const { return selectedRange_; }
    virtual void setSelectedRange(NSRange range);
    // The composing range, or nothing when no composition is open.
    std::optional<NSRange> markedTextRange() const { return markedRange_; }
    bool hasText() const { return textLength() > 0; }

    // --- what the keyboard does (each a single replacement through the delegate)
    // Types text at the selection (or commits it over the composing range).
    bool insertText(const std::string& text);
    // Deletes the selection, or the character before the cursor (a surrogate pair whole).
    bool deleteBackward();
    // The input method shows `text` as composing, in place of the current composition.
    bool setMarkedText(const std::string& text);
    // The composition is committed as `text` (the candidate the user picked).
    bool commitMarkedText(const std::string& text);
    // The composition is kept as it stands and no longer marked.
    void unmarkText();
    // Pastes as one replacement of the selection.
    bool paste(const std::string& text);

    // The keyboard the text input uses.
    virtual Ref<UITextInputMode> textInputMode() const;

    // --- traits
    UIKeyboardType keyboardType = UIKeyboardTypeDefault;
    UIReturnKeyType returnKeyType = UIReturnKeyDefault;
    UITextAutocapitalizationType autocapitalizationType = UITextAutocapitalizationTypeSentences;
    UITextAutocorrectionType autocorrectionType = UITextAutocorrectionTypeDefault;
    UIKeyboardAppearance keyboardAppearance = UIKeyboardAppearanceDefault;
    bool enablesReturnKeyAutomatically = false;
    bool secureTextEntry = false;

protected:
    // The one path of every user edit: asks the delegate, applies the edit and tells.
    // Returns whether it was applied.
    bool replace(NSRange range, const std::string& text, std::optional<NSRange> newMarked);
    // Subclass side.
    virtual bool canEditText() const = 0;
    virtual bool shouldChange(NSRange range, const std::string& text) = 0;
    // Replaces the UTF-16 range in the stored text.
    virtual void replaceStoredText(NSRange range, const std::string& text) = 0;
    virtual void textDidChange() = 0;
    // After a programmatic set of the text: cursor at the end, no composition.
    void resetEditingState();

    NSRange selectedRange_{0, 0};
    std::optional<NSRange> markedRange_;
};
