#pragma once
// The network library's description of one request: address, method, query and POST fields,
// file parts, header fields, time-out and retry budget. Field maps keep insertion order.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VXCNFileWrapper : public NSObject {
public:
    explicit VXCNFileWrapper(std::string filePath, std::optional<std::string> mimeType = std::nullopt,
                             std::optional<std::string> fileName = std::nullopt)
        : filePath(std::move(filePath)),
          mimeType(std::move(mimeType)),
          fileName(std::move(fileName)) {}
    std::string filePath;
    std::optional<std::string> mimeType;
    std::optional<std::string> fileName;
};

// A field value: a text or number (Json), or a file part for the dictionary forms.
struct VXCNParamValue {
    Json value;
    Ref<VXCNFileWrapper> file;
    VXCNParamValue(Json v) : value(std::move(v)) {}
    VXCNParamValue(const char* v) : value(v) {}
    VXCNParamValue(std::string v) : value(std::move(v)) {}
    VXCNParamValue(Ref<VXCNFileWrapper> f) : file(std::move(f)) {}
};

class VXCNRequestParams : public NSObject {
public:
    VXCNRequestParams();  // no URL, POST
    explicit VXCNRequestParams(std::string url, long method = 1);

    std::string url;
    long requestTimeOut = 60;
    unsigned long maxRetryCount = 0;
    // Whether the request carries the shared store's cookies and keeps those its reply sets.
    bool handleCookies = true;

    // A stored 0 (GET) reads as 1 once POST fields exist, and stays 1.
    long httpMethod();
    void setHttpMethod(long method) { httpMethod_ = method; }
    bool isGZIP() const { return needGzip_; }
    void setNeedGzip(bool needGzip);

    const Json& urlPostParams() const { return post_; }
    const Json& urlGetParams() const { return get_; }
    const std::vector<std::pair<std::string, Ref<VXCNFileWrapper>>>& fileParams() const { return files_; }
    const Json& requestHeaders() const { return headers_; }

    // A null value removes the field.
    void appendGetParamValue(const Json& value, const std::string& key);
    void appendPostParamValue(const Json& value, const std::string& key);
    void appendPostParams(const std::vector<std::pair<std::string, VXCNParamValue>>& params);
    void appendGetParams(const std::vector<std::pair<std::string, VXCNParamValue>>& params);
    void appendPostParams(const Json& dictionary);
    // The same, taking the values over (a request's common fields are made for it).
    void appendPostParams(Json&& dictionary);
    void appendGetParams(const Json& dictionary);
    void appendFile(const std::string& path, const std::string& key);
    void appendFile(const std::string& path, const std::string& mimeType, const std::string& key);
    void appendFile(const std::string& path, const std::string& mimeType, const std::string& filename, const std::string& key);
    void removeParamWithKey(const std::string& key);
    void setRequestHeaderValue(const std::optional<std::string>& value, const std::string& key);
    void removeRequestHeaderWithKey(const std::string& key);

    // The address with the query fields, form-URL-encoded, after "?" (or "&" when it has one).
    std::string urlWithGetParams() const;

private:
    void setFile(const std::string& key, Ref<VXCNFileWrapper> file);
    long httpMethod_ = 1;
    bool needGzip_ = true;
    Json post_ = Json::object();
    Json get_ = Json::object();
    Json headers_ = Json::object();
    std::vector<std::pair<std::string, Ref<VXCNFileWrapper>>> files_;
};

// A field value as the form carries it: texts as they are, numbers in their decimal text.
std::string VXCNParamText(const Json& value);
