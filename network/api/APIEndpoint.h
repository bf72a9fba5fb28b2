#pragma once
// One row of an endpoint table and the engine that turns a row and its arguments into a
// request through NetTool. A row's fields are written in a small notation, read left to right,
// each plain or bracketed entry taking the next argument:
//   name        list field; a missing argument ends the list (this and later list fields)
//   name?       conditional list field: left out when missing or empty, the list goes on
//   name*       always sent; a missing value as the empty text
//   [name]      set on its own; left out when missing (an empty text is sent)
//   [name!]     set on its own; left out when missing or empty
//   [name#]     set on its own; left out when missing or 0
//   ?entry      any of these as a query field (in the URL), with a list of its own
//   name=text   a fixed value (no argument); [name=text] the same, set on its own
//   name=@uuid, @timestamp, @device_account_uuid, @deviceToken, @imToken, @cityId, @lat, @lng,
//        @userNumber, @searchUserId, @channel, @time, @wholeSeconds: a derived value (a missing
//        one counts as a missing argument)

#include <string>
#include <vector>

#include "network/core/NetTool.h"

enum APIEndpointFlag : unsigned {
    APISecureBase = 1 << 0,
    APITrackingBase = 1 << 1,
    APIGet = 1 << 2,
    APIUnsigned = 1 << 3,
    APIErrorToast = 1 << 4,
    APILoginCommon = 1 << 5,
};

struct APIEndpoint {
    const char* path;
    const char* fields;
    unsigned flags = 0;
    unsigned long retryCount = 0;
    // A fixed host: the setting naming the address the path is appended to.
    const char* hostSetting = nullptr;
};

namespace api_detail {
// The form and the query fields of a row for these arguments.
struct BuiltForm {
    Json form;     // null when the row has no form fields
    Json urlData;  // null when none
};
BuiltForm buildForm(const APIEndpoint& endpoint, const std::vector<Json>& args);
// Builds, forms the URL and sends; the handle of the request.
Ref<VXCNNetRequestOperation> send(const APIEndpoint& endpoint, const std::vector<Json>& args, NetToolSuccess success,
                                  VXCNFailureHandler failure);
Ref<VXCNNetRequestOperation> sendForm(const APIEndpoint& endpoint, const Json& form, const Json& urlData,
                                      NetToolSuccess success, VXCNFailureHandler failure);
VXCNFailureHandler errorToast(VXCNFailureHandler failure);
// Missing, or the empty text.
bool isEmptyValue(const Json& value);
// The value, or missing when it is the given text (a course "0" that means none).
Json unlessText(const Json& value, const char* text);
}  // namespace api_detail
