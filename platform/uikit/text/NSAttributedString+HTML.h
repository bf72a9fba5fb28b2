#pragma once
// Reading a document into attributed text (initWithData:options:documentAttributes:error:).
// HTML runs take the styles the client's snippets use: <style> rules of the universal, tag,
// class and id selectors, <b>/<strong>, <i>/<em>, <font color>, inline style, <br>, blocks
// (<p>, <div>, headings, list items) ending in a line break, and character entities. Text
// without a style is set in Times New Roman 12 in black, as the platform's importer sets it.

#include <optional>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"

inline constexpr const char* NSPlainTextDocumentType = "NSPlainText";
inline constexpr const char* NSHTMLTextDocumentType = "NSHTML";

// The options dictionary: NSDocumentTypeDocumentAttribute and NSCharacterEncodingDocumentAttribute.
struct NSAttributedStringDocumentOptions {
    std::string documentType = NSHTMLTextDocumentType;
    // Unset: a UTF-16 byte-order mark selects UTF-16, anything else is read as UTF-8.
    std::optional<NSStringEncoding> characterEncoding;
};

namespace NSAttributedString_HTML {
inline constexpr const char* kDefaultFontName = "TimesNewRomanPSMT";
inline constexpr CGFloat kDefaultFontSize = 12;

// Nil with `error` set (NSCocoaErrorDomain) for data that is empty, does not decode in the
// encoding, or is not a document of the type.
Ref<NSAttributedString> initWithData(const Bytes& data, const NSAttributedStringDocumentOptions& options,
                                     Ref<NSError>* error = nullptr);
}  // namespace NSAttributedString_HTML
