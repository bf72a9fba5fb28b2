/*
 * Sends one prepared form POST many times through libcurl or the curl tool and reports requests
 * per second and failures, as yardsticks for the client. The in-process variants share a handle
 * that keeps its connection; one drives it on the caller's thread, the other hands requests one at
 * a time to a transfer thread and can run the caller's work before, during and after each. The
 * process variant writes all requests to a config file and times a single curl run.
 */
#include "bench/common/CurlPeers.h"

#include <curl/curl.h>
#include <malloc.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "bench/common/CommandLine.h"
#include "platform/net/HTTPClient.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// libcurl may deliver a reply in several pieces, hence the append. Returning any count other than
// size * n would make it abort the transfer.
size_t keep(char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

}  // namespace

std::vector<std::string> clientFormHeaders() {
    std::vector<std::string> lines;
    for (const auto& [name, value] : HTTPClient::sharedClient()->defaultHeaders()) lines.push_back(name + ": " + value);
    lines.push_back(std::string("Content-Type: ") + HTTPClient::kFormContentType);
    return lines;
}

// One easy handle set up for the POST, its connection kept between requests.
struct PostHandle {
    CURL* curl = nullptr;
    curl_slist* headers = nullptr;
    std::string reply;

    explicit PostHandle(const PostRequest& request) : curl(curl_easy_init()) {
        if (!curl) return;
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        // libcurl keeps this pointer without copying the body, so the request must outlive the
        // handle or the body must be set anew before each perform.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
        // The handle holds the address of this object's reply, which is why copying is deleted
        // below.
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        // An empty string passed here would ask for every encoding libcurl supports, so an empty
        // setting is left out instead.
        if (!request.acceptEncoding.empty()) curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, request.acceptEncoding.c_str());
        for (const auto& line : request.headers) headers = curl_slist_append(headers, line.c_str());
        if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }
    ~PostHandle() {
        // The easy handle refers to the header list, so it is cleaned up before the list is freed.
        if (curl) curl_easy_cleanup(curl);
        curl_slist_free_all(headers);
    }
    PostHandle(const PostHandle&) = delete;
    PostHandle& operator=(const PostHandle&) = delete;
    // Whether the request got a 2xx reply.
    bool perform() {
        // The write callback appends, so without this a reply would start with the previous one.
        reply.clear();
        long status = 0;
        // A completed transfer counts as CURLE_OK even for a 404, so the status is checked too:
        // 204 / 100 is 2 and passes, 404 / 100 is 4 and fails.
        return curl_easy_perform(curl) == CURLE_OK && curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
               status / 100 == 2;
    }
};

RequestRun libcurlLoop(const PostRequest& request, int count) {
    RequestRun run;
    PostHandle handle(request);
    // With no handle the rate is -1 and every request counts as failed.
    if (!handle.curl) return {-1, count};
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) run.failures += handle.perform() ? 0 : 1;
    run.perSecond = count / std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

RequestRun libcurlOnTransferThread(const PostRequest& request, int count, const RequestWork& work) {
    RequestRun run;
    PostHandle handle(request);
    if (!handle.curl) return {-1, count};
    std::mutex mutex;
    std::condition_variable changed;
    // Both counters, the stop flag and nextBody are guarded by the mutex. asked runs at most one
    // ahead of answered, since the caller waits for each answer before asking again.
    int asked = 0, answered = 0;
    bool stop = false;
    std::string nextBody;  // the request's own body, when the caller makes one
    std::thread transfer([&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stop || asked > answered; });
            if (stop) return;
            if (work.body) {
                // Set for each request because the move into nextBody can change its buffer. The
                // caller leaves nextBody alone until the answer, so the pointer stays good after
                // the unlock.
                curl_easy_setopt(handle.curl, CURLOPT_POSTFIELDS, nextBody.c_str());
                curl_easy_setopt(handle.curl, CURLOPT_POSTFIELDSIZE, long(nextBody.size()));
            }
            // Released during the transfer so that the caller can take the lock again after its
            // own work while the reply is still coming.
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
            // The transfer thread needs the lock to pick the request up; holding it here would
            // delay the sending until the caller's work was done.
            lock.unlock();
            work.whileWaiting();
            lock.lock();
        }
        // If the reply came in during that work, the condition already holds and this returns at
        // once.
        changed.wait(lock, [&] { return answered == asked; });
        lock.unlock();
        // The transfer thread leaves the reply alone until it is asked again.
        if (work.reply) work.reply(handle.reply);
    }
    {
        std::lock_guard lock(mutex);
        // All requests are answered by now, so stopping drops none; the thread must be woken to
        // see the flag before the join.
        stop = true;
        changed.notify_all();
    }
    run.perSecond = count / std::chrono::duration<double>(Clock::now() - start).count();
    transfer.join();
    return run;
}

RequestRun curlProcess(const PostRequest& request, int count, const std::string& dir) {
    const std::string config = dir + "/curl-requests.conf";
    {
        // The body is url-encoded already and the header lines are the client's own, so they hold
        // no quote or backslash to escape.
        std::ofstream out(config);
        out << "silent\n";
        for (int i = 0; i < count; ++i) {
            // next starts a fresh set of options, so each section repeats its URL, body, headers
            // and fail. Two requests give section, next, section.
            if (i > 0) out << "next\n";
            out << "url = \"" << request.url << "\"\ndata-binary = \"" << request.body << "\"\n";
            for (const auto& line : request.headers) out << "header = \"" << line << "\"\n";
            out << "output = \"/dev/null\"\nfail\n";
        }
    }
    auto start = Clock::now();
    // The block above has closed the stream, so curl reads a complete file. The time includes
    // starting the process.
    int rc = runCommand({"curl", "--config", config});
    RequestRun run;
    run.perSecond = rc < 0 ? -1 : count / std::chrono::duration<double>(Clock::now() - start).count();
    run.failures = rc == 0 ? 0 : count;  // curl reports only whether any transfer failed
    return run;
}

// Raises glibc's trim threshold to 64 MiB, so smaller amounts of free memory at the top of the
// heap stay with the process instead of being returned and requested again.
void keepFreedServerMemory() { mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024); }

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    // The escaped text is allocated by libcurl and must go back through curl_free; a failed escape
    // becomes empty text.
    auto escape = [](const std::string& s) {
        char* e = curl_easy_escape(nullptr, s.data(), int(s.size()));
        std::string out = e ? e : "";
        curl_free(e);
        return out;
    };
    // Fields keep their order and duplicates. The pairs q, a b and n, 1 give q=a%20b&n=1, with a
    // space as %20 and not a plus sign.
    for (const auto& [k, v] : fields) body += (body.empty() ? "" : "&") + escape(k) + "=" + escape(v);
    return body;
}

}  // namespace bench
