#pragma once
// The forum's only road to its server: builds a request from an API path and the call's own
// fields over the host's common fields, builds the image upload, and sends either through the
// network library. Replies are not interpreted: each caller reads the envelope ("code",
// "message", "result") and the forum's reply codes itself.

#include <functional>
#include <string>
#include <vector>

#include "network/lib/VXCNNetworkUtil.h"
#include "network/lib/VXCNRequestParams.h"

// The forum reply codes.
namespace BBSReplyCode {
inline constexpr long success = 1;
inline constexpr long deleted = 610008;
inline constexpr long muted = 610009;
inline constexpr long nicknameTaken = 800053;
inline constexpr long nicknameTakenElsewhere = 800054;
inline constexpr long avatarMissing = 800055;
}  // namespace BBSReplyCode

class BBSNetwork : public NSObject {
public:
    using Failure = std::function<void(const Ref<NSError>& error, const Ref<VXCNRequestParams>& request)>;
    // The reply, its header fields, the request, and the call's own failure closure, through
    // which a caller reports a refused reply (error nil).
    using Success = std::function<void(const Json& reply, const Json& headers, const Ref<VXCNRequestParams>& request,
                                       const Failure& failure)>;
    using Progress = std::function<void(double fraction, int64_t sent, int64_t total)>;

    static Ref<BBSNetwork> sharedInstance();
    Ref<VXCNNetworkUtil> networkUtil = VXCNNetworkUtil::sharedInstance();

    std::string baseURLString() const;
    // Base and path joined with nothing between them or removed.
    std::string urlStringWithAPIPath(const std::string& path) const;
    Json globalParametersWithURLString(const std::string& url) const;
    // The common fields for the URL with the call's fields on top.
    Json makeParametersWithURLString(const std::string& url, const Json& parameters) const;

    Ref<VXCNRequestParams> requestParamsWithAPIPath(const std::string& path) const {
        return requestParamsWithAPIPath(path, Json::object());
    }
    Ref<VXCNRequestParams> requestParamsWithAPIPath(const std::string& path, const Json& parameters) const {
        return requestParamsWithAPIPath(path, parameters, 0);
    }
    // Method 1: fields in the body; any other: in the query.
    Ref<VXCNRequestParams> requestParamsWithAPIPath(const std::string& path, const Json& parameters, long httpMethod) const;
    Ref<VXCNRequestParams> requestParamsWithImageFilePath(const std::string& path) const {
        return requestParamsWithImageFilePaths({path});
    }
    // "/storage/uploadImage": the common fields and one part per file (attachment, attachment1, …).
    Ref<VXCNRequestParams> requestParamsWithImageFilePaths(const std::vector<std::string>& paths) const;

    Ref<VXCNNetRequestOperation> sendRequest(const Ref<VXCNRequestParams>& request, Success success, Failure failure) {
        return sendRequest(request, std::move(success), std::move(failure), nullptr);
    }
    // A request with files goes as a multipart upload, reporting progress; others never do.
    Ref<VXCNNetRequestOperation> sendRequest(const Ref<VXCNRequestParams>& request, Success success, Failure failure,
                                             Progress progress);

    static constexpr const char* kUploadImagePath = "/storage/uploadImage";
};
