#include "app/Base/NSString+URLComposition.h"

#include "app/Base/NSString+utils.h"
#include "platform/foundation/coding/Json.h"

namespace NSString_URLComposition {

std::string urlStringWithParameters(const std::string& url, const Json& parameters) {
    std::string joined;
    if (parameters.is_object()) {
        for (auto it = parameters.begin(); it != parameters.end(); ++it) {
            if (!joined.empty()) joined += '&';
            joined += NSString_utils::encodeToPercentEscapeString(it.key()) + "=" +
                      NSString_utils::encodeToPercentEscapeString(NSString_utils::getStrByNil(it.value()));
        }
    }
    return url + (url.find('?') == std::string::npos ? "?" : "&") + joined;
}

}  // namespace NSString_URLComposition
