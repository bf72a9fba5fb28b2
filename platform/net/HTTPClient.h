#pragma once
// The HTTP client: every transfer runs on one network thread (libcurl's multi interface);
// completions and progress reach the caller on the request's completion queue (the main
// queue by default). TLS peers are always verified.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include "platform/net/HTTPRequest.h"

class HTTPClient;
class HTTPOperationQueue;

// The handle of one running request.
class HTTPTask : public NSObject {
public:
    using Completion = std::function<void(const HTTPResponse&)>;
    using ProgressHandler = std::function<void(const HTTPProgress&)>;

    // Stops the transfer. Called on the completion queue, it guarantees that no handler of
    // this task runs afterwards (unless the request asked to hear of its cancellation).
    void cancel();
    bool isCancelled() const { return cancelled_; }
    // The request has ended: answered, failed or cancelled.
    bool isFinished() const { return finished_; }
    bool isExecuting() const { return started_ && !finished_; }
    const HTTPRequest& request() const { return request_; }

    HTTPTask(HTTPRequest request, Completion completion, ProgressHandler upload, ProgressHandler download)
        : request_(std::move(request)),
          completion_(std::move(completion)),
          uploadProgress_(std::move(upload)),
          downloadProgress_(std::move(download)) {}

private:
    friend class HTTPClient;
    friend class HTTPOperationQueue;
    void deliver(const HTTPResponse& response);
    void deliverProgress(bool upload, const HTTPProgress& progress);
    // Ends the task without an answer: its handlers are dropped uncalled.
    void abandon();

    HTTPRequest request_;
    Completion completion_;
    ProgressHandler uploadProgress_, downloadProgress_;
    std::atomic<bool> cancelled_{false}, finished_{false}, started_{false};
    std::function<void()> onFinish_;  // set by an operation queue
};

class HTTPClient : public NSObject {
public:
    static Ref<HTTPClient> sharedClient();
    HTTPClient();
    ~HTTPClient() override;

    Ref<HTTPTask> start(HTTPRequest request, HTTPTask::Completion completion, HTTPTask::ProgressHandler uploadProgress = nullptr,
                        HTTPTask::ProgressHandler downloadProgress = nullptr);

    // The type a form body goes with unless the request names its own.
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded; charset=utf-8";
    // Fields every request carries unless it sets its own: "User-Agent", "Accept-Language".
    HTTPFields defaultHeaders() const;
    void setDefaultHeader(const std::string& name, const std::string& value);

    // "%@/%@ (%@; iOS %@; Scale/%0.2f)": executable, version, device model, system, scale.
    static std::string defaultUserAgent();
    // Each preferred language with a weight "%@;q=%0.1g": 1 for the first, 0.1 less for each
    // next, down to 0.5.
    static std::string defaultAcceptLanguage();
    static std::string formatUserAgent(const std::string& executable, const std::string& version, const std::string& model,
                                       const std::string& systemVersion, double scale);
    static std::string formatAcceptLanguage(const std::vector<std::string>& languages);

    // Requests started and not yet ended; an ended one's answer is already on its queue.
    size_t activeCount() const;

    struct Transfer;
    struct EasyPool;

private:
    friend class HTTPTask;
    friend class HTTPOperationQueue;
    void launch(const Ref<HTTPTask>& task);
    void cancelTask(Ref<HTTPTask> task);
    void wake();
    void loop();

    mutable std::mutex mutex_;
    HTTPFields defaults_;
    std::vector<std::shared_ptr<Transfer>> incoming_;
    // Held, not named by address: a task freed before the loop reads its cancel could otherwise
    // stand for a new request made in its place.
    std::vector<Ref<HTTPTask>> cancels_;
    std::vector<Ref<HTTPTask>> abandoned_;  // in flight when the client stopped; written by the loop
    std::atomic<size_t> active_{0};
    std::atomic<bool> stopping_{false};
    void* multi_ = nullptr;
    int wakeFd_ = -1;                     // an eventfd; -1 when none could be made (the multi handle's wake-up then)
    std::shared_ptr<EasyPool> easyPool_;  // held by the transfers too: the last one lets it go
    std::thread thread_;
};

// Runs at most `maxConcurrentOperationCount` requests at once; the rest wait in order.
class HTTPOperationQueue : public NSObject {
public:
    explicit HTTPOperationQueue(long maxConcurrent = 4) : maxConcurrentOperationCount(maxConcurrent) {}
    ~HTTPOperationQueue() override;
    Ref<HTTPTask> start(HTTPRequest request, HTTPTask::Completion completion, HTTPTask::ProgressHandler uploadProgress = nullptr,
                        HTTPTask::ProgressHandler downloadProgress = nullptr);
    long maxConcurrentOperationCount;
    size_t runningCount() const;
    size_t waitingCount() const;

private:
    void pump();
    mutable std::mutex mutex_;
    std::deque<Ref<HTTPTask>> waiting_;
    size_t running_ = 0;
};
