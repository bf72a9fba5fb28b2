#pragma once
// The envelope every API reply reaches the screens in: code (1 = success; 1003 / 1004 = the
// login has ended), the payload, cross-cutting data and a message for the user.

#include <cstdint>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

// The codes screens compare a reply's code with.
enum ResponseCode : int32_t {
    ResponseCodeSuccess = 1,
    ResponseCodeLoginExpired = 1003,
    ResponseCodeLoginKicked = 1004,
};

class Response : public NSObject {
public:
    // initWithDictionary: — a null or non-object reply gives the defaults.
    explicit Response(const Json& dictionary = Json());
    // initWithState:result:common:message:
    Response(int32_t state, Json result, Json common, std::string message);

    std::string description() const;

    int32_t code = ResponseCodeSuccess;
    Json result = Json::object();
    Json common;  // null for none
    std::string message;
};
