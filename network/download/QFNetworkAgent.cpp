#include "network/download/QFNetworkAgent.h"

#include <filesystem>
#include <system_error>

#include "network/download/QFNetworkConfig.h"
#include "network/lib/VXCNRequestParams.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"

namespace fs = std::filesystem;

namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

Ref<NSError> failure(long code, const std::string& description) {
    return NSError::errorWithDomain(NSURLErrorDomain, code, description);
}

HTTPFields textHeaders(const Json& headers) {
    HTTPFields fields;
    if (!headers.is_object()) return fields;
    for (auto it = headers.begin(); it != headers.end(); ++it)
        if (it.value().is_string()) fields.emplace_back(it.key(), it.value().get<std::string>());
    return fields;
}

HTTPFields textFields(const Json& parameters) {
    HTTPFields fields;
    if (!parameters.is_object()) return fields;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) fields.emplace_back(it.key(), VXCNParamText(it.value()));
    return fields;
}

}  // namespace

std::string QFNetworkAgent::validatedUrlString(const std::string& url) {
    static const NSCharacterSet allowed = NSCharacterSet::URLQueryAllowedCharacterSet();
    std::string out, run;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2])) {
            out += NSString_stringByAddingPercentEncodingWithAllowedCharacters(run, allowed);
            run.clear();
            out += url.substr(i, 3);
            i += 2;
        } else {
            run += url[i];
        }
    }
    return out + NSString_stringByAddingPercentEncodingWithAllowedCharacters(run, allowed);
}

std::string QFNetworkAgent::urlStringWithParameters(const std::string& url, const Json& parameters) {
    static const NSCharacterSet unreserved =
        NSCharacterSet::characterSetWithCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    std::string query;
    for (const auto& [key, value] : textFields(parameters)) {
        if (!query.empty()) query += "&";
        query += NSString_stringByAddingPercentEncodingWithAllowedCharacters(key, unreserved) + "=" +
                 NSString_stringByAddingPercentEncodingWithAllowedCharacters(value, unreserved);
    }
    if (query.empty()) return url;
    return url + (url.find('?') == std::string::npos ? "?" : "&") + query;
}

size_t QFNetworkAgent::runningCount() const {
    std::lock_guard lock(mutex_);
    return networkRequests_.size();
}

void QFNetworkAgent::track(const Ref<QFNetworkRequest>& request) {
    if (!request->operation) return;
    std::lock_guard lock(mutex_);
    networkRequests_[request->operation.get()] = request;
}

void QFNetworkAgent::untrack(const Ref<QFNetworkRequest>& request) {
    std::lock_guard lock(mutex_);
    for (auto it = networkRequests_.begin(); it != networkRequests_.end(); ++it)
        if (it->second == request) {
            networkRequests_.erase(it);
            break;
        }
}

void QFNetworkAgent::addRequest(const Ref<QFNetworkRequest>& request) {
    if (!request) return;
    if (request->customURLRequest) return startRequest(request, *request->customURLRequest);
    auto config = QFNetworkConfig::sharedInstance();
    std::string base = request->baseUrl.empty() ? config->baseUrl : request->baseUrl;
    if (base.empty()) {
        handleRequestResult(request, Json(),
                            NSError::errorWithDomain("QFNetworkRequestErrorDomain", 0, "Network request missing base url!"));
        return;
    }
    std::string fullUrl = base + request->urlPath;
    auto filter = config->networkFilter;
    if (filter)
        if (auto u = filter->filterUrl(fullUrl, *request)) fullUrl = *u;
    Json parameters = request->parameters;
    if (filter)
        if (auto p = filter->filterParameter(parameters, fullUrl, *request)) parameters = *p;

    std::string addressA = validatedUrlString(fullUrl);
    if (auto download = std::dynamic_pointer_cast<QFDownloadNetworkRequest>(request)) {
        addDownloadRequest(download, urlStringWithParameters(addressA, parameters));
        return;
    }
    // This layer keeps no reply cache: "cached reply only" has nothing to report.
    if (request->cachePolicy == 3) return;
    if (request->requestType != QFRequestTypeGET && request->requestType != QFRequestTypePOST) return;

    HTTPRequest http;
    http.method = request->requestType == QFRequestTypePOST ? "POST" : "GET";
    http.url = addressA;
    http.timeout = request->timeoutInterval;
    http.headers = textHeaders(request->requestHeaders);
    if (request->requestType == QFRequestTypeGET) http.query = textFields(parameters);
    else if (request->constructingBodyBlock) {
        QFMultipartFormData body;
        request->constructingBodyBlock(body);
        http.form = textFields(parameters);
        http.files = std::move(body.parts);
    } else if (request->serializerType == QFSerializerTypeJSON) {
        http.body = parameters.dump();
        http.contentType = "application/json";
    } else {
        http.form = textFields(parameters);
    }
    startRequest(request, std::move(http));
}

void QFNetworkAgent::startRequest(const Ref<QFNetworkRequest>& request, HTTPRequest http) {
    Weak<QFNetworkRequest> weak = request;
    request->operation = queue_->start(std::move(http), [agent = weakSelf<QFNetworkAgent>(), weak](const HTTPResponse& response) {
        auto r = weak.lock();
        auto self = agent.lock();
        if (!r || !self) return;
        r->urlResponse = response;
        if (response.error) return self->handleRequestResult(r, Json(), response.error);
        if (response.statusCode < 200 || response.statusCode > 299)
            return self->handleRequestResult(r, Json(), failure(NSURLErrorBadServerResponse, "bad server response"));
        auto json = NSJSONSerialization::JSONObjectWithData(response.text(), NSJSONReadingAllowFragments);
        if (!json) return self->handleRequestResult(r, Json(), failure(NSURLErrorCannotDecodeContentData, "not JSON"));
        self->handleRequestResult(r, *json, nullptr);
    });
    track(request);
}

void QFNetworkAgent::addDownloadRequest(const Ref<QFDownloadNetworkRequest>& request, const std::string& fullRequestUrl) {
    HTTPRequest http;
    http.url = fullRequestUrl;
    http.timeout = request->timeoutInterval;
    for (auto& field : textHeaders(request->requestHeaders)) http.headers.push_back(field);
    http.downloadPath = request->downloadCachePath;
    std::error_code ec;
    auto partial =
        fs::exists(request->downloadCachePath, ec) ? static_cast<int64_t>(fs::file_size(request->downloadCachePath, ec)) : 0;
    // The server is asked again for the last byte held and the file is cut by that byte, so
    // what arrives continues the file exactly; the HTTP client refuses a reply whose
    // Content-Range starts elsewhere and keeps the partial file as it was cut.
    // A resumable transfer writes into its partial file from the first byte, so a process that
    // ends midway leaves what it received for the next run.
    if (request->shouldResume) http.resumeFrom = partial > 1 ? partial - 1 : 0;

    Weak<QFDownloadNetworkRequest> weak = request;
    auto progress = [weak](const HTTPProgress& p) {
        auto r = weak.lock();
        if (r && r->downloadProgressCallback)
            r->downloadProgressCallback(p.bytes, p.totalBytes, p.totalExpected, p.fileOffset + p.totalBytes,
                                        p.fileOffset + p.totalExpected);
    };
    auto done = [agent = weakSelf<QFNetworkAgent>(), weak](const HTTPResponse& response) {
        auto r = weak.lock();
        auto self = agent.lock();
        if (!r || !self) return;
        r->urlResponse = response;
        if (response.error) return self->handleRequestResult(r, Json(), response.error);
        if (response.statusCode < 200 || response.statusCode > 299)
            return self->handleRequestResult(r, Json(), failure(NSURLErrorBadServerResponse, "bad server response"));
        std::error_code ec;
        if (fs::exists(r->downloadTargetPath, ec)) {
            if (!r->shouldOverwrite)
                return self->handleRequestResult(r, Json(), failure(NSURLErrorCannotCreateFile, "file exists"));
            fs::remove(r->downloadTargetPath, ec);
        }
        if (!r->downloadTargetPath.empty()) fs::create_directories(fs::path(r->downloadTargetPath).parent_path(), ec);
        fs::rename(r->downloadCachePath, r->downloadTargetPath, ec);
        if (ec) return self->handleRequestResult(r, Json(), failure(NSURLErrorCannotWriteToFile, ec.message()));
        self->handleRequestResult(r, Json(), nullptr);
    };
    request->operation = queue_->start(std::move(http), done, nullptr, progress);
    track(request);
}

void QFNetworkAgent::handleRequestResult(const Ref<QFNetworkRequest>& request, const Json& responseObject,
                                         const Ref<NSError>& error) {
    request->responseJSONObject = responseObject;
    request->error = error;
    auto callback = error ? request->failureCallback : request->successCallback;
    if (callback) callback(request);
    untrack(request);
    request->clearRequestBlocks();
}

void QFNetworkAgent::cancelRequest(const Ref<QFNetworkRequest>& request) {
    if (!request) return;
    if (request->operation) request->operation->cancel();
    untrack(request);
    request->clearRequestBlocks();
}

void QFNetworkAgent::cancelRequestsWithOwner(const Ref<NSObject>& owner) {
    std::map<const HTTPTask*, Ref<QFNetworkRequest>> copy;
    {
        std::lock_guard lock(mutex_);
        copy = networkRequests_;
    }
    for (auto& [key, request] : copy)
        if (owner && request->owner.lock() == owner) cancelRequest(request);
}

void QFNetworkAgent::cancelAllRequests() {
    std::map<const HTTPTask*, Ref<QFNetworkRequest>> copy;
    {
        std::lock_guard lock(mutex_);
        copy = networkRequests_;
    }
    for (auto& [key, request] : copy) cancelRequest(request);
}
