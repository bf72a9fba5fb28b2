/*
 * Turns a finished reply into either a parsed JSON value or an error. The checks run in a fixed
 * order and the first to fail decides the error: transport, status, blank body, content type, then
 * parsing.
 */
#include "platform/net/HTTPJSONResponseSerializer.h"

#include <fmt/format.h>

#include "platform/foundation/coding/JsonReader.h"

Json HTTPJSONResponseSerializer::removingNulls(const Json& value) { return jsonRemovingNulls(value); }

HTTPJSONResult HTTPJSONResponseSerializer::read(const HTTPResponse& response) const {
    HTTPJSONResult result;
    if (response.error) {
        result.error = response.error;
        return result;
    }
    if (response.statusCode < 200 || response.statusCode > 299) {
        result.error = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorBadServerResponse,
                                                fmt::format("请求失败：{}", response.statusCode));
        result.error->statusCode = response.statusCode;
        return result;
    }
    // This test comes before the type check, so an empty 204 without a Content-Type still
    // succeeds. Callers must therefore expect ok() with a null object.
    bool blank = response.body.empty() || (response.body.size() == 1 && response.body[0] == ' ');
    if (blank) return result;  // no content: a success without an object
    if (!acceptableContentTypes.count(response.mimeType())) {
        result.error = NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorCannotDecodeContentData,
                                                fmt::format("请求失败：不能接受的内容类型 {}", response.mimeType()));
        result.error->statusCode = response.statusCode;
        return result;
    }
    Json parsed = jsonParse(response.body);
    // A bare scalar such as 42 is refused like malformed text: only an object or array counts as a
    // result.
    if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array())) {
        result.error =
            NSError::errorWithDomain(NSCocoaErrorDomain, NSPropertyListReadCorruptError, "未能读取数据，因为它的格式不正确。");
        result.error->statusCode = response.statusCode;
        return result;
    }
    // Edits the parsed value in place, before it is moved into the result.
    if (removesKeysWithNullValues) jsonRemoveNulls(parsed);
    result.object = std::move(parsed);
    return result;
}
