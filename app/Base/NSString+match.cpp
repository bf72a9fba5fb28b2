#include "app/Base/NSString+match.h"

#include "platform/uikit/text/TextUTF16.h"

bool NSString_match::isValidateMobile(const std::string& text) { return TextUTF16::length(text) > 1; }
