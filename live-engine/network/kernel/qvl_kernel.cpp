/*
 * Turns calls from outside into handlers on one I/O context, where a single VideoTask does the
 * playing and publishing. Nothing can be posted until init has started the pool and created the
 * task. play and publish pick an id on the calling thread and return it before the work has run,
 * so later calls name a stream by that id. uninit undoes init in a fixed order: stop the streams,
 * join the threads, then stop the pool. The free functions at the end wrap this in a plain pointer
 * and deal with null arguments.
 */
#include "live-engine/network/kernel/qvl_kernel.h"

#include <boost/asio/post.hpp>
#include <future>
#include <string>

#include "live-engine/network/kernel/IOServicePool.h"
#include "live-engine/network/kernel/VideoTask.h"

class NetworkKernel {
public:
    bool init(void* user, const KernelConfig* config, const KernelCallbacks* callbacks);
    void uninit();
    int32_t play(const std::string& url, int32_t videoWanted);
    void stop(int32_t playId);
    int32_t publish(const std::string& url);
    void send(int32_t publishId, std::string bytes, int32_t timestamp, int32_t isHeader);
    void unpublish(int32_t publishId);
    boost::asio::io_context& ios(size_t index) { return iosPool_->ios(index); }

private:
    // The handler holds its own shared_ptr to the task, so the task outlives task_.reset() if a
    // handler is still queued. Callers check initialised_ first, because iosPool_ is null before
    // init and after uninit.
    template <class F> void post(F&& f) {
        boost::asio::post(ios(0), [task = task_, f = std::forward<F>(f)]() mutable { f(*task); });
    }

    std::shared_ptr<VideoTask> task_;
    std::shared_ptr<IOServicePool> iosPool_;
    std::shared_ptr<KernelThreads> threads_ = std::make_shared<KernelThreads>();
    bool initialised_ = false;
};

// Returns false when already initialised, leaving the running task alone. A null config keeps the
// defaults of KernelConfigCopy, and null callbacks become a table of null pointers.
bool NetworkKernel::init(void* user, const KernelConfig* config, const KernelCallbacks* callbacks) {
    if (initialised_) return false;
    initialised_ = true;
    if (!iosPool_) iosPool_ = std::make_shared<IOServicePool>(1);
    iosPool_->run();
    KernelConfigCopy copy;
    if (config) {
        copy.number = config->number;
        // Strings are copied here because the posted init runs later, when the caller's pointers
        // may be gone.
        if (config->version) copy.version = config->version;
        if (config->name) copy.name = config->name;
        copy.flag = config->flag;
    }
    task_ = VideoTask::create(ios(0), threads_);
    task_->userContext = user;
    KernelCallbacks cbs = callbacks ? *callbacks : KernelCallbacks{};
    post([copy, cbs](VideoTask& t) { t.init(copy, cbs); });
    return true;
}

void NetworkKernel::uninit() {
    if (!initialised_) return;
    // Cleared first, so that later calls to play, send and the rest return without posting to a
    // pool that is going away.
    initialised_ = false;
    *task_->closing() = true;
    // Stop all must have run before the pool stops; waiting for it replaces a fixed pause.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    post([done](VideoTask& t) {
        t.stopAll();
        done->set_value();
    });
    // Must not be reached on the I/O thread itself: it would block the thread that has to run the
    // handler and wait forever.
    ran.wait();
    task_.reset();
    // Read and sending threads end once their sockets are shut down; none may outlive the
    // I/O service it posts to.
    threads_->joinAll();
    iosPool_->stop();
    iosPool_.reset();
}

// Returns 0 when not initialised. An id says only that the request was queued, not that a
// connection was made.
int32_t NetworkKernel::play(const std::string& url, int32_t videoWanted) {
    if (!initialised_) return 0;
    int32_t id = int32_t(IDGenerator::instance()->next());
    post([url, id, videoWanted](VideoTask& t) { t.play(url, id, videoWanted); });
    return id;
}

void NetworkKernel::stop(int32_t playId) {
    if (initialised_) post([playId](VideoTask& t) { t.stopPlay(playId); });
}

int32_t NetworkKernel::publish(const std::string& url) {
    if (!initialised_) return 0;
    int32_t id = int32_t(IDGenerator::instance()->next());
    post([url, id](VideoTask& t) { t.publish(url, id); });
    return id;
}

// The bytes are taken by value and moved into the handler, so the payload is not copied again on
// its way to the I/O thread.
void NetworkKernel::send(int32_t publishId, std::string bytes, int32_t timestamp, int32_t isHeader) {
    if (initialised_)
        post([publishId, bytes = std::move(bytes), timestamp, isHeader](VideoTask& t) {
            t.send(publishId, bytes, timestamp, isHeader);
        });
}

void NetworkKernel::unpublish(int32_t publishId) {
    if (initialised_) post([publishId](VideoTask& t) { t.unpublish(publishId); });
}

NetworkKernel* NetworkKernel_Create(void* user, const KernelConfig* config, const KernelCallbacks* callbacks) {
    auto* k = new NetworkKernel();
    k->init(user, config, callbacks);
    return k;
}

// A null kernel gives -1, while a kernel that is not initialised gives 0.
int32_t NetworkKernel_Play(NetworkKernel* kernel, const char* url, int32_t videoWanted) {
    if (!kernel) return -1;
    return kernel->play(url ? url : "", videoWanted);
}

void NetworkKernel_Stop(NetworkKernel* kernel, int32_t playId) {
    if (kernel) kernel->stop(playId);
}

void NetworkKernel_Free(NetworkKernel* kernel) {
    if (!kernel) return;
    kernel->uninit();
    delete kernel;
}

int32_t NetworkKernel_Publish(NetworkKernel* kernel, const char* url) {
    if (!kernel) return -1;
    return kernel->publish(url ? url : "");
}

void NetworkKernel_Send(NetworkKernel* kernel, int32_t publishId, const uint8_t* bytes, uint32_t length, int32_t timestamp,
                        int32_t isHeader) {
    // Copies the caller's buffer before returning, so it can be reused at once. A null pointer or
    // zero length still sends an empty body.
    std::string body = bytes && length ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string();
    if (kernel) kernel->send(publishId, std::move(body), timestamp, isHeader);
}

void NetworkKernel_Unpublish(NetworkKernel* kernel, int32_t publishId) {
    if (kernel) kernel->unpublish(publishId);
}
