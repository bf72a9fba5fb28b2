#include "bench/common/CurlPeers.h"

#include <curl/curl.h>

#include <chrono>
#include <fstream>

#include "bench/common/CommandLine.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

size_t keep(char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

}  // namespace

RequestRun libcurlLoop(const std::string& url, const std::string& body, int count) {
    RequestRun run;
    CURL* curl = curl_easy_init();
    if (!curl) return {-1, count};
    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        reply.clear();
        long status = 0;
        if (curl_easy_perform(curl) != CURLE_OK ||
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status / 100 != 2)
            ++run.failures;
    }
    run.perSecond = count / std::chrono::duration<double>(Clock::now() - start).count();
    curl_easy_cleanup(curl);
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
