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

#include <cstddef>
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
    // How many arguments the row's fields take (fixed and derived values take none).
    size_t arguments = 0;
};

namespace api_detail {
// The derived values a field may name.
inline constexpr const char* kDerivedValues[] = {
    "@uuid", "@timestamp",  "@device_account_uuid", "@deviceToken", "@imToken", "@cityId",       "@lat",
    "@lng",  "@userNumber", "@searchUserId",        "@channel",     "@time",    "@wholeSeconds",
};

// Thrown only while a row is checked at compile time, where it stops the build with its text.
void badEndpointRow(const char* why);

// A row's field notation, checked when the program is compiled: an unknown derived value, a
// bracket that does not close or an empty name fails the build.
template <size_t Length> struct FieldNotation {
    char text[Length] = {};
    size_t arguments = 0;

    consteval FieldNotation(const char (&notation)[Length]) {
        for (size_t i = 0; i < Length; ++i) text[i] = notation[i];
        size_t start = 0;
        const size_t end = Length - 1;  // the terminating zero
        while (start < end) {
            size_t comma = start;
            while (comma < end && text[comma] != ',') ++comma;
            size_t first = start, last = comma;
            while (first < last && text[first] == ' ') ++first;
            while (last > first && text[last - 1] == ' ') --last;
            if (first < last) checkEntry(first, last);
            start = comma + 1;
        }
    }

private:
    consteval void checkEntry(size_t first, size_t last) {
        if (text[first] == '?') ++first;
        if (text[first] == '[') {
            if (text[last - 1] != ']') badEndpointRow("a bracketed field does not close");
            ++first, --last;
        }
        size_t eq = first;
        while (eq < last && text[eq] != '=') ++eq;
        if (eq == first) badEndpointRow("a field without a name");
        if (eq == last) {
            ++arguments;
            return;
        }
        if (text[eq + 1] != '@') return;  // a fixed text
        for (const char* known : kDerivedValues) {
            size_t i = 0;
            while (known[i] && eq + 1 + i < last && known[i] == text[eq + 1 + i]) ++i;
            if (!known[i] && eq + 1 + i == last) return;
        }
        badEndpointRow("unknown derived value");
    }
};

// A row whose argument count is part of its type, so send() checks a call's count at compile
// time: `constexpr auto kRow = endpoint<"a, b">("/path");` then `send(kRow, {a, b}, …)`.
template <size_t N> struct APIRow : APIEndpoint {};

template <FieldNotation Notation> consteval APIRow<Notation.arguments> endpoint(const char* path, unsigned flags = 0,
                                                                                unsigned long retryCount = 0,
                                                                                const char* hostSetting = nullptr) {
    return {{path, Notation.text, flags, retryCount, hostSetting, Notation.arguments}};
}

// The short names the endpoint tables write their flags with.
inline constexpr unsigned Toast = APIErrorToast, Secure = APISecureBase, Login = APILoginCommon;
}  // namespace api_detail

namespace api_detail {
// The form and the query fields of a row for these arguments.
struct BuiltForm {
    Json form;     // null when the row has no form fields
    Json urlData;  // null when none
};
// A call with another number of arguments than the row takes is logged; missing ones count as
// missing values, extra ones are dropped.
BuiltForm buildForm(const APIEndpoint& endpoint, const std::vector<Json>& args);
// Builds, forms the URL and sends; the handle of the request. A call with as many arguments
// as the row takes; the count is checked when compiled.
Ref<VXCNNetRequestOperation> sendArguments(const APIEndpoint& endpoint, const std::vector<Json>& args, NetToolSuccess success,
                                           VXCNFailureHandler failure);
template <size_t N, size_t M> Ref<VXCNNetRequestOperation> send(const APIRow<N>& endpoint, const Json (&args)[M],
                                                                NetToolSuccess success, VXCNFailureHandler failure) {
    static_assert(N == M, "the call gives another number of arguments than the endpoint row takes");
    return sendArguments(endpoint, std::vector<Json>(args, args + M), std::move(success), std::move(failure));
}
struct NoArguments {};
inline Ref<VXCNNetRequestOperation> send(const APIRow<0>& endpoint, NoArguments, NetToolSuccess success,
                                         VXCNFailureHandler failure) {
    return sendArguments(endpoint, {}, std::move(success), std::move(failure));
}
Ref<VXCNNetRequestOperation> sendForm(const APIEndpoint& endpoint, const Json& form, const Json& urlData, NetToolSuccess success,
                                      VXCNFailureHandler failure);
VXCNFailureHandler errorToast(VXCNFailureHandler failure);
// Missing, or the empty text.
bool isEmptyValue(const Json& value);
// The value, or missing when it is the given text (a course "0" that means none).
Json unlessText(const Json& value, const char* text);
}  // namespace api_detail
