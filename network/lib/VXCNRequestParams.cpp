/*
 * Collects what one request will send: query values, post fields, files and headers, and renders
 * the query into the URL on demand. Appending a null value removes its key, in single and in bulk
 * calls alike. Files have a list of their own, whichever append call brings them.
 */
#include "network/lib/VXCNRequestParams.h"

#include "platform/net/HTTPRequest.h"

// Strings are returned as they are, because dump would put them in JSON quotes. Null gives an
// empty text, and whatever jsonAsText declines is written as JSON.
std::string VXCNParamText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (auto text = jsonAsText(value)) return *text;
    return value.is_null() ? "" : value.dump();
}

// The default method 1 is the one the executor sends as POST.
VXCNRequestParams::VXCNRequestParams() : VXCNRequestParams("", 1) {}

VXCNRequestParams::VXCNRequestParams(std::string u, long method) : url(std::move(u)), httpMethod_(method) {
    setNeedGzip(true);
    requestTimeOut = 60;
}

long VXCNRequestParams::httpMethod() {
    // The change is stored: once 0 has become 1 it stays 1, even if the post fields are removed
    // later.
    if (httpMethod_ == 0 && !post_.empty()) httpMethod_ = 1;
    return httpMethod_;
}

// Touches only the Accept-Encoding header, which asks for a compressed reply; the request body is
// not affected.
void VXCNRequestParams::setNeedGzip(bool needGzip) {
    needGzip_ = needGzip;
    if (needGzip) headers_["Accept-Encoding"] = "gzip";
    else headers_.erase("Accept-Encoding");
}

void VXCNRequestParams::appendGetParamValue(const Json& value, const std::string& key) {
    if (value.is_null()) get_.erase(key);
    else get_[key] = value;
}

void VXCNRequestParams::appendPostParamValue(const Json& value, const std::string& key) {
    if (value.is_null()) post_.erase(key);
    else post_[key] = value;
}

void VXCNRequestParams::setFile(const std::string& key, Ref<VXCNFileWrapper> file) {
    // A key holds one file. A second file for the same key takes the place of the first, keeping
    // its position in the list.
    for (auto& [k, f] : files_)
        if (k == key) {
            f = std::move(file);
            return;
        }
    files_.emplace_back(key, std::move(file));
}

void VXCNRequestParams::appendPostParams(const std::vector<std::pair<std::string, VXCNParamValue>>& params) {
    for (auto& [key, v] : params) {
        // An entry with a file counts as a file, and its value is ignored.
        if (v.file) setFile(key, v.file);
        else appendPostParamValue(v.value, key);
    }
}

void VXCNRequestParams::appendGetParams(const std::vector<std::pair<std::string, VXCNParamValue>>& params) {
    for (auto& [key, v] : params) {
        // Goes to the same list as files from appendPostParams, so the two calls can replace each
        // other's files.
        if (v.file) setFile(key, v.file);
        else appendGetParamValue(v.value, key);
    }
}

void VXCNRequestParams::appendPostParams(const Json& dictionary) {
    // Anything but an object, null included, is ignored and leaves the fields as they were.
    if (!dictionary.is_object()) return;
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) appendPostParamValue(it.value(), it.key());
}

void VXCNRequestParams::appendPostParams(Json&& dictionary) {
    if (!dictionary.is_object()) return;
    if (post_.empty()) {
        // A new request's fields: taken whole, in their order, less the null ones (an insert one
        // by one searches the fields for each).
        for (auto it = dictionary.begin(); it != dictionary.end();)
            it = it.value().is_null() ? dictionary.erase(it) : std::next(it);
        post_ = std::move(dictionary);
        return;
    }
    // Merges into existing fields, with new values winning: {a:1} with {a:null, b:2} becomes
    // {b:2}. Values are moved out, so the caller must not rely on the dictionary afterwards.
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
        if (it.value().is_null()) post_.erase(it.key());
        else post_[it.key()] = std::move(it.value());
    }
}

void VXCNRequestParams::appendGetParams(const Json& dictionary) {
    if (!dictionary.is_object()) return;
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) appendGetParamValue(it.value(), it.key());
}

void VXCNRequestParams::appendFile(const std::string& path, const std::string& key) { setFile(key, make<VXCNFileWrapper>(path)); }
void VXCNRequestParams::appendFile(const std::string& path, const std::string& mimeType, const std::string& key) {
    setFile(key, make<VXCNFileWrapper>(path, mimeType));
}
void VXCNRequestParams::appendFile(const std::string& path, const std::string& mimeType, const std::string& filename,
                                   const std::string& key) {
    setFile(key, make<VXCNFileWrapper>(path, mimeType, filename));
}

// Clears the key from query, post fields and files together; headers have their own removal.
void VXCNRequestParams::removeParamWithKey(const std::string& key) {
    get_.erase(key);
    post_.erase(key);
    std::erase_if(files_, [&](auto& f) { return f.first == key; });
}

// No value removes the header, whereas an empty string keeps it with an empty value.
void VXCNRequestParams::setRequestHeaderValue(const std::optional<std::string>& value, const std::string& key) {
    if (value) headers_[key] = *value;
    else headers_.erase(key);
}

void VXCNRequestParams::removeRequestHeaderWithKey(const std::string& key) { headers_.erase(key); }

// Leaves url itself unchanged, so calling it again for each attempt does not add the query twice.
std::string VXCNRequestParams::urlWithGetParams() const {
    if (get_.empty()) return url;
    HTTPFields fields;
    for (auto it = get_.begin(); it != get_.end(); ++it) fields.emplace_back(it.key(), VXCNParamText(it.value()));
    return HTTPURLByAppendingQuery(url, fields);
}
