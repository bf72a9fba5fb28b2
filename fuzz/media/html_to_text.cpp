// HTML snippets from the server into attributed text: any bytes, in both encodings.
#include "platform/uikit/text/NSAttributedString+HTML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, data + size);
    Ref<NSError> error;
    auto text = NSAttributedString_HTML::initWithData(bytes, {NSHTMLTextDocumentType, std::nullopt}, &error);
    if (!text && !error) __builtin_trap();  // a failure always says why
    NSAttributedString_HTML::initWithData(bytes, {NSHTMLTextDocumentType, NSUnicodeStringEncoding}, &error);
    return 0;
}
