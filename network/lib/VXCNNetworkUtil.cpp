/*
 * Sends plain requests, uploads and downloads along one path: the public calls pack their
 * arguments into a shared Call, and attempt builds the HTTP request from it, starts it and judges
 * the response in a completion handler. A failed attempt starts the next with the same Call until
 * the retry budget in the params is spent. Requests and uploads also leave a statistics line,
 * while a reachability handler keeps the network type that those lines quote.
 */
#include "network/lib/VXCNNetworkUtil.h"

#include "network/lib/VXCNLogStatisticsUtil.h"
#include "platform/net/HTTPJSONResponseSerializer.h"
#include "platform/net/NetworkReachabilityManager.h"

// Shared by all attempts of one request, so the handlers and params last through retries. The
// budget is counted down in the params object itself, so a params object used again starts with
// what is left.
struct VXCNNetworkUtil::Call {
    Kind kind;
    Ref<VXCNRequestParams> params;
    std::string downloadPath;
    VXCNSuccessHandler success;
    VXCNFailureHandler failure;
    VXCNRetryHandler retry;
    VXCNProgressHandler progress;
};

namespace {
std::string networkText(NetworkReachabilityStatus status) {
    switch (status) {
        case NetworkReachabilityStatusReachableViaWWAN: return "3G";
        case NetworkReachabilityStatusReachableViaWiFi: return "WIFI";
        default: return "NONE";
    }
}

Json headerObject(const HTTPResponse& response) {
    Json headers = Json::object();
    jsonReserveMembers(headers, response.headers.size());
    // When a name occurs twice the later value wins, since a JSON object holds one value for each
    // key.
    for (auto& [name, value] : response.headers) headers[name] = value;
    return headers;
}
}  // namespace

Ref<VXCNNetworkUtil> VXCNNetworkUtil::sharedInstance() { return Singletons::shared<VXCNNetworkUtil>(); }

void VXCNNetworkUtil::didInit() {
    auto reachability = NetworkReachabilityManager::sharedManager();
    reachability->startMonitoring();
    // Set before the handler is added, so that a status it delivers is not overwritten.
    networkStr = std::string("NONE");
    Weak<VXCNNetworkUtil> weak = self<VXCNNetworkUtil>();
    reachabilityToken_ = reachability->addStatusChangeHandler([weak](NetworkReachabilityStatus status) {
        if (auto me = weak.lock()) me->networkStr = networkText(status);
    });
}

VXCNNetworkUtil::~VXCNNetworkUtil() {
    // At exit the reachability manager may already be gone, so its existence is checked before it
    // is asked for.
    if (Singletons::exists<NetworkReachabilityManager>())
        NetworkReachabilityManager::sharedManager()->removeStatusChangeHandler(reachabilityToken_);
}

Ref<VXCNNetRequestOperation> VXCNNetworkUtil::doNetworkRequest(const Ref<VXCNRequestParams>& params, VXCNSuccessHandler success,
                                                               VXCNFailureHandler failure, VXCNRetryHandler retry) {
    return attempt(std::make_shared<Call>(
        Call{Kind::Request, params, "", std::move(success), std::move(failure), std::move(retry), nullptr}));
}

Ref<VXCNNetRequestOperation> VXCNNetworkUtil::doUploadResource(const Ref<VXCNRequestParams>& params, VXCNSuccessHandler success,
                                                               VXCNRetryHandler retry, VXCNFailureHandler failure,
                                                               VXCNProgressHandler progress) {
    // Call is filled by position, failure before retry, while this method takes retry before
    // failure.
    return attempt(std::make_shared<Call>(
        Call{Kind::Upload, params, "", std::move(success), std::move(failure), std::move(retry), std::move(progress)}));
}

Ref<VXCNNetRequestOperation> VXCNNetworkUtil::doDownloadResource(const Ref<VXCNRequestParams>& params,
                                                                 const std::string& fileDownPath, VXCNSuccessHandler success,
                                                                 VXCNRetryHandler retry, VXCNFailureHandler failure,
                                                                 VXCNProgressHandler progress) {
    return attempt(std::make_shared<Call>(Call{Kind::Download, params, fileDownPath, std::move(success), std::move(failure),
                                               std::move(retry), std::move(progress)}));
}

// Reads the params anew each time, so a retry sends whatever they hold at that moment.
Ref<VXCNNetRequestOperation> VXCNNetworkUtil::attempt(const std::shared_ptr<Call>& call) {
    auto& p = *call->params;
    HTTPRequest request;
    request.timeout = (double)p.requestTimeOut;
    request.handleCookies = p.handleCookies;
    if (call->kind == Kind::Download) {
        request.method = "GET";
        std::string url = p.urlWithGetParams();
        HTTPFields extra;
        // A GET sends no form here, so post fields join the query: get a=1 and post b=2 both end
        // up in the URL. Form, files and headers are filled in the other branch only.
        const Json& post = p.urlPostParams();
        for (auto it = post.begin(); it != post.end(); ++it) extra.emplace_back(it.key(), VXCNParamText(it.value()));
        request.url = extra.empty() ? url : HTTPURLByAppendingQuery(url, extra);
        request.downloadPath = call->downloadPath;
    } else {
        // An upload is a POST whatever method the params name. For the rest, httpMethod() has
        // already turned 0 into 1 if there are post fields.
        request.method = (call->kind == Kind::Upload || p.httpMethod() == 1) ? "POST" : "GET";
        request.url = p.urlWithGetParams();
        const Json& post = p.urlPostParams();
        request.form.reserve(post.size());
        for (auto it = post.begin(); it != post.end(); ++it) request.form.emplace_back(it.key(), VXCNParamText(it.value()));
        if (call->kind == Kind::Upload)
            for (auto& [name, file] : p.fileParams())
                request.files.push_back({name, file->filePath, file->fileName.value_or(""), file->mimeType.value_or("")});
        const Json& headers = p.requestHeaders();
        for (auto it = headers.begin(); it != headers.end(); ++it)
            request.headers.emplace_back(it.key(), VXCNParamText(it.value()));
    }

    Weak<VXCNNetworkUtil> weak = self<VXCNNetworkUtil>();
    // The operation needs the task, and the task needs this completion, so the completion gets an
    // empty slot that is filled after the start. The slot is weak because a strong one would close
    // a ring of operation, task, completion and operation.
    auto handle = std::make_shared<Weak<VXCNNetRequestOperation>>();
    auto completion = [weak, call, handle](const HTTPResponse& response) {
        auto me = weak.lock();
        if (!me) return;
        Ref<NSError> error = response.error;
        Json reply;
        if (!error && call->kind != Kind::Download) {
            // One reader for every reply: its accepted types are a set built once.
            static const HTTPJSONResponseSerializer serializer;
            HTTPJSONResult parsed = serializer.read(response);
            error = parsed.error;
            // For a download reply stays null, and the success handler gets only headers and
            // params.
            reply = parsed.object;
        } else if (!error && (response.statusCode < 200 || response.statusCode > 299)) {
            // Downloads skip the JSON reader, so their status is checked here: 206 passes, 304 and
            // 404 become errors. The code -1011 is NSURLErrorBadServerResponse.
            error = NSError::errorWithDomain("NSURLErrorDomain", -1011, "Request failed: " + std::to_string(response.statusCode));
        }
        // Comes before the cancel check, so a cancelled attempt that still completes is logged.
        // The params' plain url is passed, without the get values added for sending.
        if (call->kind != Kind::Download) me->writeLogWithUrl(call->params->url, response.durationMs, error);
        // If the caller has dropped the operation this is null, which counts as not cancelled.
        auto op = handle->lock();
        // A cancel is final: no handler, no new attempt, whatever budget is left.
        if (op && op->isCancelled()) return;
        if (!error) {
            if (call->success) call->success(reply, headerObject(response), call->params);
            return;
        }
        // A budget of 2 allows three attempts in all. The failure handler hears only of the last
        // one.
        if (call->params->maxRetryCount > 0) {
            call->params->maxRetryCount -= 1;
            auto next = me->attempt(call);
            // Passes on the new operation, because cancelling the old one no longer stops the
            // request. The new attempt has already read the params, so changes made in this
            // handler take effect from the following attempt.
            if (call->retry) call->retry(error, call->params, next);
            return;
        }
        if (call->failure) call->failure(error, call->params);
    };
    HTTPTask::ProgressHandler upload, download;
    if (call->progress) {
        auto progress = call->progress;
        auto forward = [progress](const HTTPProgress& pr) { progress((unsigned long)pr.bytes, pr.totalBytes, pr.totalExpected); };
        // Progress is wired to one direction only, so the caller never gets upload and download
        // counts mixed.
        if (call->kind == Kind::Upload) upload = forward;
        if (call->kind == Kind::Download) download = forward;
    }
    auto task = HTTPClient::sharedClient()->start(std::move(request), completion, upload, download);
    auto operation = make<VXCNNetRequestOperation>(task);
    *handle = operation;  // the HTTP client keeps the running task; the caller keeps the handle
    return operation;
}

void VXCNNetworkUtil::writeLogWithUrl(const std::string& url, int64_t duration, const Ref<NSError>& error) {
    // Checked before the model is built, so a filtered URL costs no device or user look-up.
    if (isFilterUrl(url)) return;
    auto model = VXCNLogStatisticsModel::logStatisticsWithUrl(url, duration, error);
    VXCNLogStatisticsUtil::sharedInstance()->writeLogWithModel(model);
}

bool VXCNNetworkUtil::isFilterUrl(const std::string& url) const {
    // Compares whole strings: the same address with a query added is not filtered.
    for (auto& u : filterUrlList_)
        if (u == url) return true;
    return false;
}
