#include "platform/net/HTTPClient.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NSHTTPCookieStorage.h"

namespace fs = std::filesystem;

namespace {

std::once_flag curlInitOnce;
constexpr long kDefaultMaxReplyBytes = 32L * 1024 * 1024;

Ref<NSError> urlError(long code, const std::string& description) {
    return NSError::errorWithDomain(NSURLErrorDomain, code, description);
}

Ref<NSError> replyTooLarge() { return urlError(NSURLErrorDataLengthExceedsMaximum, "服务器返回的数据超过允许的大小。"); }

Ref<NSError> errorForCurl(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return urlError(NSURLErrorTimedOut, "请求超时。");
        case CURLE_COULDNT_CONNECT: return urlError(NSURLErrorCannotConnectToHost, "未能连接到服务器。");
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return urlError(NSURLErrorCannotFindHost, "未能找到使用指定主机名的服务器。");
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return urlError(NSURLErrorServerCertificateUntrusted, "此服务器的证书无效。");
        case CURLE_SSL_CONNECT_ERROR:
            return urlError(NSURLErrorSecureConnectionFailed, "发生了 SSL 错误，无法建立与该服务器的安全连接。");
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE: return urlError(NSURLErrorNetworkConnectionLost, "网络连接已中断。");
        case CURLE_TOO_MANY_REDIRECTS: return urlError(NSURLErrorHTTPTooManyRedirects, "重定向过多。");
        case CURLE_UNSUPPORTED_PROTOCOL: return urlError(NSURLErrorUnsupportedURL, "不支持的URL");
        case CURLE_URL_MALFORMAT: return urlError(NSURLErrorBadURL, "URL 错误");
        case CURLE_READ_ERROR: return urlError(NSURLErrorFileDoesNotExist, "文件不存在。");
        case CURLE_FILESIZE_EXCEEDED: return replyTooLarge();
        default: return urlError(NSURLErrorUnknown, curl_easy_strerror(code));
    }
}

std::string_view trimHeaderValue(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

bool isBodylessMethod(const std::string& method) { return method == "GET" || method == "HEAD" || method == "DELETE"; }

}  // namespace

// Ended transfers' handles, set back to their defaults, for the next requests: a new handle costs
// its allocations and its first transfer's buffers again. The connections themselves stay in the
// multi handle's cache either way.
struct HTTPClient::EasyPool {
    static constexpr size_t kKept = 8;
    std::mutex mutex;
    std::vector<CURL*> idle;

    ~EasyPool() {
        for (CURL* easy : idle) curl_easy_cleanup(easy);
    }
    CURL* take() {
        {
            std::lock_guard lock(mutex);
            if (!idle.empty()) {
                CURL* easy = idle.back();
                idle.pop_back();
                return easy;
            }
        }
        return curl_easy_init();
    }
    // The handle must be out of the multi handle. It forgets every option (and with them the
    // transfer's header list, form and body, which may be freed after this).
    void give(CURL* easy) {
        curl_easy_reset(easy);
        {
            std::lock_guard lock(mutex);
            if (idle.size() < kKept) {
                idle.push_back(easy);
                return;
            }
        }
        curl_easy_cleanup(easy);
    }
};

struct HTTPClient::Transfer {
    Ref<HTTPTask> task;
    std::shared_ptr<EasyPool> pool;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    std::string postBody;  // an encoded form's (a raw body stays in the task's request)
    HTTPResponse response;
    std::chrono::steady_clock::time_point started;
    // Download state.
    bool download = false;
    bool resume = false;
    int64_t offset = 0;  // bytes the partial file keeps
    std::string writePath;
    FILE* file = nullptr;
    int64_t maxReplyBytes = 0;  // of a body kept in memory
    bool decided = false;       // whether the body's destination is chosen
    bool toFile = false;
    Ref<NSError> failure;  // set by a callback that stops the transfer
    curl_off_t lastUp = -1, lastDown = -1;

    ~Transfer() {
        if (file) fclose(file);
        if (easy) pool->give(easy);
        if (headerList) curl_slist_free_all(headerList);
        if (mime) curl_mime_free(mime);
    }

    dispatch_queue_t queue() const {
        return task->request_.completionQueue ? task->request_.completionQueue : dispatch_get_main_queue();
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            t->response.headers.clear();  // a new reply (redirect or interim)
            return size * count;
        }
        auto colon = line.find(':');
        if (colon == std::string_view::npos) return size * count;
        auto& [name, value] =
            t->response.headers.emplace_back(trimHeaderValue(line.substr(0, colon)), trimHeaderValue(line.substr(colon + 1)));
        if (t->task->request_.handleCookies && HTTPHeaderNameEquals(name, "Set-Cookie")) {
            char* url = nullptr;
            curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &url);
            if (url) NSHTTPCookieStorage::sharedHTTPCookieStorage()->setCookiesFromHeaders({value}, url);
        }
        return size * count;
    }

    // Chooses where the body goes once the status is known: only a 2xx body of a download
    // reaches the file, so an error page never replaces or extends it.
    bool decide() {
        decided = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (!download || status < 200 || status > 299) return true;
        toFile = true;
        const char* mode = "wb";
        if (resume && status == 206) {
            // The reply must continue exactly where the file stops.
            std::string range = response.header("Content-Range");
            long long start = -1;
            if (std::sscanf(range.c_str(), "bytes %lld-", &start) != 1 || start != offset) {
                failure = urlError(NSURLErrorBadServerResponse, "服务器返回的数据范围与请求不符。");
                return false;
            }
            mode = "ab";
        } else {
            offset = 0;  // a full body: the file starts again
        }
        file = std::fopen(writePath.c_str(), mode);
        if (!file) {
            failure = urlError(NSURLErrorCannotWriteToFile, "无法写入文件。");
            return false;
        }
        return true;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        if (!t->decided && !t->decide()) return 0;
        if (t->toFile) {
            if (std::fwrite(data, 1, n, t->file) != n) {
                t->failure = urlError(NSURLErrorCannotWriteToFile, "无法写入文件。");
                return 0;
            }
        } else {
            if (static_cast<int64_t>(t->response.body.size() + n) > t->maxReplyBytes) {
                t->failure = replyTooLarge();
                return 0;
            }
            t->response.body.insert(t->response.body.end(), data, data + n);
            if (t->task->request_.onBodyData) {
                long status = 0;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
                auto task = t->task;
                dispatch_async(t->queue(), [task, status, headers = t->response.headers, chunk = Bytes(data, data + n)] {
                    if (!task->isCancelled() && !task->isFinished()) task->request_.onBodyData(status, headers, chunk);
                });
            }
        }
        return n;
    }

    static int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
        auto* t = static_cast<Transfer*>(user);
        auto& task = t->task;
        if (task->uploadProgress_ && ulNow != t->lastUp && (ulNow > 0 || ulTotal > 0)) {
            HTTPProgress p{ulNow - std::max<curl_off_t>(t->lastUp, 0), ulNow, ulTotal, 0};
            t->lastUp = ulNow;
            dispatch_async(t->queue(), [task, p] { task->deliverProgress(true, p); });
        }
        if (task->downloadProgress_ && dlNow != t->lastDown && dlNow > 0) {
            HTTPProgress p{dlNow - std::max<curl_off_t>(t->lastDown, 0), dlNow, dlTotal, t->toFile ? t->offset : 0};
            t->lastDown = dlNow;
            dispatch_async(t->queue(), [task, p] { task->deliverProgress(false, p); });
        }
        return 0;
    }
};

void HTTPTask::cancel() {
    if (cancelled_.exchange(true)) return;
    if (!started_ || finished_) return;  // still waiting in an operation queue, or answered already
    auto me = std::static_pointer_cast<HTTPTask>(weak_from_this().lock());
    if (me && Singletons::exists<HTTPClient>()) HTTPClient::sharedClient()->cancelTask(std::move(me));
}

void HTTPTask::deliver(const HTTPResponse& response) {
    if (finished_.exchange(true)) return;
    bool cancelledNow = cancelled_;
    if (!cancelledNow || request_.reportsCancellation) {
        if (completion_) {
            if (cancelledNow) {
                HTTPResponse cancelled = response;
                cancelled.error = urlError(NSURLErrorCancelled, "已取消");
                completion_(cancelled);
            } else {
                completion_(response);
            }
        }
    }
    completion_ = nullptr;
    uploadProgress_ = downloadProgress_ = nullptr;
    if (auto onFinish = std::move(onFinish_)) onFinish();
}

void HTTPTask::abandon() {
    finished_ = true;
    completion_ = nullptr;
    uploadProgress_ = downloadProgress_ = nullptr;
    onFinish_ = nullptr;
}

void HTTPTask::deliverProgress(bool upload, const HTTPProgress& progress) {
    if (cancelled_ || finished_) return;
    auto& handler = upload ? uploadProgress_ : downloadProgress_;
    if (handler) handler(progress);
}

Ref<HTTPClient> HTTPClient::sharedClient() { return Singletons::shared<HTTPClient>(); }

HTTPClient::HTTPClient() {
    std::call_once(curlInitOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    defaults_ = {{"User-Agent", defaultUserAgent()}, {"Accept-Language", defaultAcceptLanguage()}};
    multi_ = curl_multi_init();
    // Requests and cancels wake the transfer thread through a counter of its own, which its
    // poll watches beside the transfers: cheaper on both sides than the multi handle's own
    // wake-up, a message through a socket pair.
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    easyPool_ = std::make_shared<EasyPool>();
    thread_ = std::thread([this] { loop(); });
}

HTTPClient::~HTTPClient() {
    stopping_ = true;
    wake();
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    if (wakeFd_ >= 0) ::close(wakeFd_);
    // A handler often holds the object that holds its task: letting the handlers go ends
    // such a cycle, as an answered task does.
    for (auto& task : abandoned_) task->abandon();
}

HTTPFields HTTPClient::defaultHeaders() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

void HTTPClient::setDefaultHeader(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    std::erase_if(defaults_, [&](const auto& f) { return HTTPHeaderNameEquals(f.first, name); });
    if (!value.empty()) defaults_.emplace_back(name, value);
}

std::string HTTPClient::formatUserAgent(const std::string& executable, const std::string& version, const std::string& model,
                                        const std::string& systemVersion, double scale) {
    return fmt::format("{}/{} ({}; iOS {}; Scale/{:.2f})", executable, version, model, systemVersion, scale);
}

std::string HTTPClient::formatAcceptLanguage(const std::vector<std::string>& languages) {
    std::string out;
    for (size_t i = 0; i < languages.size(); ++i) {
        double q = std::max(1.0 - 0.1 * static_cast<double>(i), 0.5);
        // "%0.1g": one significant digit, so 1.0 reads "1" and 0.9 reads "0.9".
        char weight[16];
        std::snprintf(weight, sizeof weight, "%0.1g", q);
        if (!out.empty()) out += ", ";
        out += languages[i] + ";q=" + weight;
    }
    return out;
}

std::string HTTPClient::defaultUserAgent() {
    auto settings = Settings::shared();
    std::string screen = settings->string("device.screen");  // "375x667@2"
    double scale = 1;
    if (auto at = screen.find('@'); at != std::string::npos) scale = std::atof(screen.c_str() + at + 1);
    auto bundle = NSBundle::mainBundle();
    auto info = [&](const char* key, const std::string& fallback) {
        Json value = bundle->objectForInfoDictionaryKey(key);
        return value.is_string() ? value.get<std::string>() : fallback;
    };
    return formatUserAgent(info("CFBundleExecutable", program_invocation_short_name), info("CFBundleShortVersionString", "1.0"),
                           settings->string("device.model", "iPhone"), settings->string("device.systemVersion", "9.3"), scale);
}

std::string HTTPClient::defaultAcceptLanguage() {
    auto settings = Settings::shared();
    std::vector<std::string> languages;
    Json preferred = settings->value("device.preferredLanguages");
    if (preferred.is_array()) {
        for (const auto& l : preferred)
            if (l.is_string()) languages.push_back(l.get<std::string>());
    }
    if (languages.empty()) {
        std::string locale = settings->string("device.locale", "en_US");
        std::replace(locale.begin(), locale.end(), '_', '-');
        languages.push_back(locale);
    }
    return formatAcceptLanguage(languages);
}

size_t HTTPClient::activeCount() const { return active_; }

Ref<HTTPTask> HTTPClient::start(HTTPRequest request, HTTPTask::Completion completion, HTTPTask::ProgressHandler uploadProgress,
                                HTTPTask::ProgressHandler downloadProgress) {
    auto task = make<HTTPTask>(std::move(request), std::move(completion), std::move(uploadProgress), std::move(downloadProgress));
    launch(task);
    return task;
}

void HTTPClient::launch(const Ref<HTTPTask>& task) {
    task->started_ = true;
    const HTTPRequest& r = task->request_;
    auto t = std::make_shared<Transfer>();
    t->task = task;
    t->started = std::chrono::steady_clock::now();
    t->pool = easyPool_;
    t->easy = t->pool->take();
    CURL* e = t->easy;

    std::string method = r.method.empty() ? "GET" : r.method;
    std::string url = r.fullURL();
    if (isBodylessMethod(method) && r.files.empty() && !r.form.empty()) url = HTTPURLByAppendingQuery(url, r.form);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    long timeoutMs = std::max(1L, std::lround(r.timeout * 1000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(r.timeout)));
    // A reply trickling a byte now and then is progress to the rule above; a request whose
    // reply is kept in memory is bounded in total time too.
    if (r.downloadPath.empty() && r.files.empty()) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    t->maxReplyBytes = r.maxReplyBytes;
    if (t->maxReplyBytes <= 0) t->maxReplyBytes = Settings::shared()->integer("net.maxReplyBytes", kDefaultMaxReplyBytes);
    if (t->maxReplyBytes <= 0) t->maxReplyBytes = kDefaultMaxReplyBytes;
    // A declared length past the bound fails before the body comes (a download's file is free).
    if (r.downloadPath.empty()) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // libcurl calls the progress function at every step of every transfer: only for a listener.
    if (task->uploadProgress_ || task->downloadProgress_) {
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }

    // Header fields: the defaults, replaced by the request's own of the same name. curl copies
    // each line, so one buffer makes them all.
    bool hasCookie = false, hasContentType = false;
    std::string line;
    auto addField = [&](const std::string& name, const std::string& value) {
        if (HTTPHeaderNameEquals(name, "Accept-Encoding")) {
            // curl asks for it and decodes the reply, as the platform does.
            curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, value.c_str());
            return;
        }
        hasCookie |= HTTPHeaderNameEquals(name, "Cookie");
        hasContentType |= HTTPHeaderNameEquals(name, "Content-Type");
        line.assign(name).append(": ").append(value);
        t->headerList = curl_slist_append(t->headerList, line.c_str());
    };
    {
        std::lock_guard lock(mutex_);
        for (const auto& field : defaults_) {
            const bool replaced = std::any_of(r.headers.begin(), r.headers.end(),
                                              [&](const auto& f) { return HTTPHeaderNameEquals(f.first, field.first); });
            if (!replaced) addField(field.first, field.second);
        }
    }
    for (size_t i = 0; i < r.headers.size(); ++i) {
        // Of a name given twice, the last stands.
        const auto& field = r.headers[i];
        const bool later = std::any_of(r.headers.begin() + long(i) + 1, r.headers.end(),
                                       [&](const auto& f) { return HTTPHeaderNameEquals(f.first, field.first); });
        if (!later) addField(field.first, field.second);
    }
    if (r.handleCookies && !hasCookie) {
        std::string cookie = NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieHeaderForURL(url);
        if (!cookie.empty()) t->headerList = curl_slist_append(t->headerList, ("Cookie: " + cookie).c_str());
    }
    t->headerList = curl_slist_append(t->headerList, "Expect:");

    // Body.
    Ref<NSError> setupError;
    if (!r.files.empty()) {
        t->mime = curl_mime_init(e);
        for (const auto& [name, value] : r.form) {
            curl_mimepart* part = curl_mime_addpart(t->mime);
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        for (const auto& f : r.files) {
            std::error_code ec;
            if (!f.data && !fs::is_regular_file(f.filePath, ec)) {
                setupError = urlError(NSURLErrorFileDoesNotExist, "文件不存在。");
                break;
            }
            curl_mimepart* part = curl_mime_addpart(t->mime);
            curl_mime_name(part, f.name.c_str());
            if (f.data) curl_mime_data(part, f.data->data(), f.data->size());
            else curl_mime_filedata(part, f.filePath.c_str());
            if (!f.fileName.empty()) curl_mime_filename(part, f.fileName.c_str());
            bool plainField = f.data && f.fileName.empty() && f.mimeType.empty();
            if (!plainField) curl_mime_type(part, f.mimeType.empty() ? "application/octet-stream" : f.mimeType.c_str());
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
        if (method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (r.body || !isBodylessMethod(method)) {
        // A raw body is sent from the task's own request, which the transfer holds until its
        // handle has left the multi handle: it is not copied for the transfer thread.
        const std::string* body = &t->postBody;
        if (r.body) {
            body = &*r.body;
            if (!r.contentType.empty() && !hasContentType)
                t->headerList = curl_slist_append(t->headerList, ("Content-Type: " + r.contentType).c_str());
        } else {
            t->postBody = HTTPFormURLEncode(r.form);
            if (!hasContentType)
                t->headerList = curl_slist_append(t->headerList, (std::string("Content-Type: ") + kFormContentType).c_str());
        }
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body->c_str());
        if (method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    // Download target.
    if (!r.downloadPath.empty()) {
        t->download = true;
        std::error_code ec;
        fs::path target(r.downloadPath);
        if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
        if (r.resumeFrom) {
            t->resume = true;
            t->writePath = r.downloadPath;
            auto size = fs::exists(target, ec) ? static_cast<int64_t>(fs::file_size(target, ec)) : 0;
            t->offset = std::clamp<int64_t>(*r.resumeFrom, 0, size);
            if (!fs::exists(target, ec)) {
                if (FILE* f = std::fopen(r.downloadPath.c_str(), "wb")) std::fclose(f);
            }
            fs::resize_file(target, static_cast<uintmax_t>(t->offset), ec);
            if (ec) setupError = urlError(NSURLErrorCannotWriteToFile, "无法写入文件。");
            // The range goes as a plain field, so a server that ignores it is answered by
            // rewriting the file rather than by curl refusing the reply.
            if (t->offset > 0) {
                t->headerList = curl_slist_append(t->headerList, fmt::format("Range: bytes={}-", t->offset).c_str());
            }
        } else {
            // The old file stays until the new one is complete.
            t->writePath = r.downloadPath + fmt::format(".{}.{}.part", getpid(), static_cast<const void*>(t.get()));
        }
    }

    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

    ++active_;
    if (setupError) {
        HTTPResponse response;
        response.error = setupError;
        dispatch_async(t->queue(), [task, response] { task->deliver(response); });
        --active_;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(t));
    }
    wake();
}

void HTTPClient::cancelTask(Ref<HTTPTask> task) {
    {
        std::lock_guard lock(mutex_);
        cancels_.push_back(std::move(task));
    }
    wake();
}

void HTTPClient::wake() {
    if (wakeFd_ < 0) {
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
        return;
    }
    const uint64_t one = 1;
    // A full counter (never, in practice) still wakes the poll: it is readable.
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
}

void HTTPClient::loop() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Hands an answer to the task's queue. A queue emptied without running it (the main loop
    // reset at the end) lets go of the task's handlers, which often hold what holds the task.
    auto deliverOn = [](const dispatch_queue_t& queue, const Ref<HTTPTask>& task, HTTPResponse response) {
        struct Delivery {
            Ref<HTTPTask> task;
            HTTPResponse response;
            bool delivered = false;
            ~Delivery() {
                if (!delivered) task->abandon();
            }
        };
        auto delivery = std::make_shared<Delivery>();
        delivery->task = task;
        delivery->response = std::move(response);
        dispatch_async(queue, [delivery] {
            delivery->delivered = true;
            delivery->task->deliver(delivery->response);
        });
    };
    std::vector<std::shared_ptr<Transfer>> running;

    auto finish = [&](const std::shared_ptr<Transfer>& t, CURLcode code, bool cancelled) {
        curl_multi_remove_handle(multi, t->easy);
        if (t->file) {
            std::fclose(t->file);
            t->file = nullptr;
        }
        HTTPResponse response = std::move(t->response);
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        char* effective = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
        if (effective) response.url = effective;
        response.durationMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t->started).count();
        if (!cancelled && code == CURLE_OK && t->download && !t->decided) t->decide();  // an empty body
        if (t->file) {
            std::fclose(t->file);
            t->file = nullptr;
        }
        if (cancelled) {
            response.error = urlError(NSURLErrorCancelled, "已取消");
        } else if (code != CURLE_OK) {
            response.error = t->failure ? t->failure : errorForCurl(code);
        }
        std::error_code ec;
        if (t->download && !t->resume) {
            // A complete 2xx body replaces the old file in one step; anything else leaves it.
            if (!response.error && t->toFile) {
                fs::rename(t->writePath, t->task->request_.downloadPath, ec);
                if (ec) response.error = urlError(NSURLErrorCannotWriteToFile, "无法写入文件。");
            }
            fs::remove(t->writePath, ec);
        }
        // The answer's queue holds the task from here: the transfer lets go of it first, so no
        // active transfers means every answer is on its queue and the client holds no handler.
        const auto queue = t->queue();
        auto task = std::move(t->task);
        deliverOn(queue, task, std::move(response));
        task.reset();
        --active_;
    };

    // Swapped with the client's lists at each turn, so both keep their buffers.
    std::vector<std::shared_ptr<Transfer>> incoming;
    std::vector<Ref<HTTPTask>> cancels;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            incoming.swap(incoming_);
            cancels.swap(cancels_);
        }
        if (stopping_) {
            // The client is going away: end every transfer without calling anyone. The tasks
            // are handed back so their handlers are let go on the destroying thread.
            for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
            for (auto& t : running) abandoned_.push_back(t->task);
            for (auto& t : incoming) abandoned_.push_back(t->task);
            running.clear();
            return;
        }
        for (auto& t : incoming) {
            if (t->task->isCancelled()) {
                HTTPResponse response;
                response.error = urlError(NSURLErrorCancelled, "已取消");
                const auto queue = t->queue();
                auto task = std::move(t->task);
                deliverOn(queue, task, std::move(response));
                task.reset();
                --active_;
                continue;
            }
            curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
            curl_multi_add_handle(multi, t->easy);
            running.push_back(t);
        }
        for (const auto& c : cancels) {
            auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t->task == c; });
            if (it == running.end()) continue;
            auto t = *it;
            running.erase(it);
            finish(t, CURLE_ABORTED_BY_CALLBACK, true);
        }
        incoming.clear();
        cancels.clear();
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
            if (it == running.end()) continue;
            auto t = *it;
            running.erase(it);
            finish(t, msg->data.result, false);
        }
        if (wakeFd_ < 0) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
            continue;
        }
        curl_waitfd woken{wakeFd_, CURL_WAIT_POLLIN, 0};
        curl_multi_poll(multi, &woken, 1, 1000, nullptr);
        if (woken.revents & CURL_WAIT_POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] auto read = ::read(wakeFd_, &count, sizeof count);
        }
    }
}

Ref<HTTPTask> HTTPOperationQueue::start(HTTPRequest request, HTTPTask::Completion completion,
                                        HTTPTask::ProgressHandler uploadProgress, HTTPTask::ProgressHandler downloadProgress) {
    auto task = make<HTTPTask>(std::move(request), std::move(completion), std::move(uploadProgress), std::move(downloadProgress));
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(task);
    }
    pump();
    return task;
}

HTTPOperationQueue::~HTTPOperationQueue() {
    // Requests that never started end with the queue; their handlers often hold what holds them.
    for (auto& task : waiting_) task->abandon();
}

size_t HTTPOperationQueue::runningCount() const {
    std::lock_guard lock(mutex_);
    return running_;
}

size_t HTTPOperationQueue::waitingCount() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

void HTTPOperationQueue::pump() {
    std::vector<Ref<HTTPTask>> launch;
    {
        std::lock_guard lock(mutex_);
        while (!waiting_.empty() &&
               (maxConcurrentOperationCount <= 0 || running_ < static_cast<size_t>(maxConcurrentOperationCount))) {
            auto task = waiting_.front();
            waiting_.pop_front();
            if (task->isCancelled()) {
                task->finished_ = true;
                continue;
            }
            ++running_;
            Weak<HTTPOperationQueue> weak = self<HTTPOperationQueue>();
            task->onFinish_ = [weak] {
                if (auto queue = weak.lock()) {
                    {
                        std::lock_guard lock(queue->mutex_);
                        --queue->running_;
                    }
                    queue->pump();
                }
            };
            launch.push_back(task);
        }
    }
    for (auto& task : launch) HTTPClient::sharedClient()->launch(task);
}
