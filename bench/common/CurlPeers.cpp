#include "bench/common/CurlPeers.h"

#include <curl/curl.h>
#include <malloc.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "bench/common/CommandLine.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

size_t keep(char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

}  // namespace

// One easy handle set up for the POST, its connection kept between requests.
struct PostHandle {
    CURL* curl = nullptr;
    std::string reply;

    PostHandle(const std::string& url, const std::string& body, const std::string& acceptEncoding)
        : curl(curl_easy_init()) {
        if (!curl) return;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        if (!acceptEncoding.empty()) curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, acceptEncoding.c_str());
    }
    ~PostHandle() {
        if (curl) curl_easy_cleanup(curl);
    }
    // Whether the request got a 2xx reply.
    bool perform() {
        reply.clear();
        long status = 0;
        return curl_easy_perform(curl) == CURLE_OK &&
               curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status / 100 == 2;
    }
};

RequestRun libcurlLoop(const std::string& url, const std::string& body, int count, const std::string& acceptEncoding) {
    RequestRun run;
    PostHandle handle(url, body, acceptEncoding);
    if (!handle.curl) return {-1, count};
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) run.failures += handle.perform() ? 0 : 1;
    run.perSecond = count / std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

RequestRun libcurlOnTransferThread(const std::string& url, const std::string& body, int count,
                                   const std::string& acceptEncoding, const RequestWork& work) {
    RequestRun run;
    PostHandle handle(url, body, acceptEncoding);
    if (!handle.curl) return {-1, count};
    std::mutex mutex;
    std::condition_variable changed;
    int asked = 0, answered = 0;
    bool stop = false;
    std::string nextBody;  // the request's own body, when the caller makes one
    std::thread transfer([&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stop || asked > answered; });
            if (stop) return;
            if (work.body) {
                curl_easy_setopt(handle.curl, CURLOPT_POSTFIELDS, nextBody.c_str());
                curl_easy_setopt(handle.curl, CURLOPT_POSTFIELDSIZE, long(nextBody.size()));
            }
            lock.unlock();
            bool ok = handle.perform();
            lock.lock();
            run.failures += ok ? 0 : 1;
            ++answered;
            changed.notify_all();
        }
    });
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        std::string made = work.body ? work.body() : std::string();
        std::unique_lock lock(mutex);
        nextBody = std::move(made);
        ++asked;
        changed.notify_all();
        if (work.whileWaiting) {
            lock.unlock();
            work.whileWaiting();
            lock.lock();
        }
        changed.wait(lock, [&] { return answered == asked; });
        lock.unlock();
        // The transfer thread leaves the reply alone until it is asked again.
        if (work.reply) work.reply(handle.reply);
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
        changed.notify_all();
    }
    run.perSecond = count / std::chrono::duration<double>(Clock::now() - start).count();
    transfer.join();
    return run;
}

RequestRun curlProcess(const std::string& url, const std::string& body, int count, const std::string& dir) {
    const std::string config = dir + "/curl-requests.conf";
    {
        // The body is url-encoded already, so it holds no quote or backslash to escape.
        std::ofstream out(config);
        out << "silent\n";
        for (int i = 0; i < count; ++i) {
            if (i > 0) out << "next\n";
            out << "url = \"" << url << "\"\ndata-binary = \"" << body << "\"\noutput = \"/dev/null\"\nfail\n";
        }
    }
    auto start = Clock::now();
    int rc = runCommand({"curl", "--config", config});
    RequestRun run;
    run.perSecond = rc < 0 ? -1 : count / std::chrono::duration<double>(Clock::now() - start).count();
    run.failures = rc == 0 ? 0 : count;  // curl reports only whether any transfer failed
    return run;
}

void keepFreedServerMemory() { mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024); }

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    auto escape = [](const std::string& s) {
        char* e = curl_easy_escape(nullptr, s.data(), int(s.size()));
        std::string out = e ? e : "";
        curl_free(e);
        return out;
    };
    for (const auto& [k, v] : fields) body += (body.empty() ? "" : "&") + escape(k) + "=" + escape(v);
    return body;
}

}  // namespace bench
