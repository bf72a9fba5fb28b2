/*
 * Offers plain requests, uploads and downloads that hand back a cancellable operation and report
 * through handlers. They all lead to the private attempt, which repeats itself on failure. A
 * weakly held delegate lends the user's identity to the log lines, and the filter list decides
 * which URLs get none.
 */
#pragma once
// The network library's shared executor: sends a request description through the HTTP client,
// sends a failed attempt again while its retry budget lasts, writes one log line per attempt
// and keeps the network type ("NONE", "3G", "WIFI") for the log.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "network/lib/VXCNNetRequestOperation.h"
#include "network/lib/VXCNRequestParams.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSNotificationCenter.h"

// Asked afresh for every log line, so a change of user shows from the next line on. An empty
// userId is written as an empty field.
class VXCNNetworkUtilProtocol {
public:
    virtual ~VXCNNetworkUtilProtocol() = default;
    virtual std::optional<std::string> userId() = 0;
    virtual long userRole() = 0;
    virtual std::string appType() = 0;
};

using VXCNSuccessHandler = std::function<void(const Json& reply, const Json& headers, const Ref<VXCNRequestParams>&)>;
using VXCNFailureHandler = std::function<void(const Ref<NSError>&, const Ref<VXCNRequestParams>&)>;
using VXCNRetryHandler =
    std::function<void(const Ref<NSError>&, const Ref<VXCNRequestParams>&, const Ref<VXCNNetRequestOperation>&)>;
using VXCNProgressHandler = std::function<void(unsigned long bytes, int64_t totalBytes, int64_t totalExpected)>;

class VXCNNetworkUtil : public NSObject {
public:
    static Ref<VXCNNetworkUtil> sharedInstance();
    void didInit() override;
    ~VXCNNetworkUtil() override;

    // Held weakly, so its owner must keep it alive. Once it is gone, lines carry a placeholder for
    // the app and no user id.
    Weak<VXCNNetworkUtilProtocol> delegate;
    const std::string version = "1.0.0";
    // Observable: the log upload reacts to every set.
    Observable<std::string> networkStr{"NONE"};

    // Leaving out the retry handler does not switch retries off: the budget in the params still
    // applies, only without notice of each new attempt. That notice is also the one place where
    // the caller receives the new operation to cancel.
    Ref<VXCNNetRequestOperation> doNetworkRequest(const Ref<VXCNRequestParams>& params, VXCNSuccessHandler success,
                                                  VXCNFailureHandler failure, VXCNRetryHandler retry = nullptr);
    Ref<VXCNNetRequestOperation> doUploadResource(const Ref<VXCNRequestParams>& params, VXCNSuccessHandler success,
                                                  VXCNRetryHandler retry, VXCNFailureHandler failure,
                                                  VXCNProgressHandler progress);
    // Differs from the overload above only in having no retry handler; failed attempts are still
    // repeated.
    Ref<VXCNNetRequestOperation> doUploadResource(const Ref<VXCNRequestParams>& params, VXCNSuccessHandler success,
                                                  VXCNFailureHandler failure, VXCNProgressHandler progress) {
        return doUploadResource(params, std::move(success), nullptr, std::move(failure), std::move(progress));
    }
    // The body goes to fileDownPath and the reply passed to success is null. Downloads leave no
    // log line.
    Ref<VXCNNetRequestOperation> doDownloadResource(const Ref<VXCNRequestParams>& params, const std::string& fileDownPath,
                                                    VXCNSuccessHandler success, VXCNRetryHandler retry,
                                                    VXCNFailureHandler failure, VXCNProgressHandler progress);
    Ref<VXCNNetRequestOperation> doDownloadResource(const Ref<VXCNRequestParams>& params, const std::string& fileDownPath,
                                                    VXCNSuccessHandler success, VXCNFailureHandler failure,
                                                    VXCNProgressHandler progress) {
        return doDownloadResource(params, fileDownPath, std::move(success), nullptr, std::move(failure), std::move(progress));
    }

    void writeLogWithUrl(const std::string& url, int64_t duration, const Ref<NSError>& error);
    bool isFilterUrl(const std::string& url) const;
    // Replaces the whole list; an empty one lets every URL be logged.
    void setFilterUrlList(std::vector<std::string> list) { filterUrlList_ = std::move(list); }
    // Accepted and ignored: only setFilterUrlList excludes URLs.
    void addLogFilterUrls(const std::vector<std::string>&) {}
    // Refers to the live list, so its contents change with the next setFilterUrlList.
    const std::vector<std::string>& filterUrlList() const { return filterUrlList_; }

private:
    enum class Kind { Request, Upload, Download };
    // Defined in the source file, as only attempt and its callers there use its fields.
    struct Call;
    Ref<VXCNNetRequestOperation> attempt(const std::shared_ptr<Call>& call);
    std::vector<std::string> filterUrlList_;
    // Needed at destruction to take the status handler off the reachability manager again.
    long reachabilityToken_ = 0;
};
