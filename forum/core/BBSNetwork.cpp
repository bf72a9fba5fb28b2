/*
 * Builds forum requests and sends them. A path is joined to the facade's base, the host's common
 * fields for that full URL are fetched, and the call's own fields are laid over them.
 * `sendRequest` then picks upload or plain request by whether files are attached, and gives the
 * success closure the same failure closure that transport errors reach.
 */
#include "forum/core/BBSNetwork.h"

#include <fmt/format.h>

#include "forum/core/BBSFramework.h"

Ref<BBSNetwork> BBSNetwork::sharedInstance() { return Singletons::shared<BBSNetwork>(); }

// The facade always answers a base: the host's, else its built-in one for the environment.
std::string BBSNetwork::baseURLString() const { return BBSFramework::sharedInstance()->bbsBaseURLString(); }

std::string BBSNetwork::urlStringWithAPIPath(const std::string& path) const { return baseURLString() + path; }

Json BBSNetwork::globalParametersWithURLString(const std::string& url) const {
    Json fields = BBSFramework::sharedInstance()->bbsGlobalParametersWithURLString(url);
    // The facade gives null when no host answers; an empty object instead lets the callers add
    // named fields without a check.
    return fields.is_object() ? fields : Json::object();
}

Json BBSNetwork::makeParametersWithURLString(const std::string& url, const Json& parameters) const {
    Json fields = globalParametersWithURLString(url);
    // On a shared name the call wins: host {"a":1,"b":2} with call {"b":3} gives {"a":1,"b":3}.
    // Parameters that are not an object add nothing.
    if (parameters.is_object())
        for (auto it = parameters.begin(); it != parameters.end(); ++it) fields[it.key()] = it.value();
    return fields;
}

Ref<VXCNRequestParams> BBSNetwork::requestParamsWithAPIPath(const std::string& path, const Json& parameters,
                                                            long httpMethod) const {
    auto url = urlStringWithAPIPath(path);
    auto request = make<VXCNRequestParams>(url, httpMethod);
    request->setHttpMethod(httpMethod);
    Json fields = makeParametersWithURLString(url, parameters);
    if (httpMethod == 1) request->appendPostParams(fields);
    else request->appendGetParams(fields);
    return request;
}

Ref<VXCNRequestParams> BBSNetwork::requestParamsWithImageFilePaths(const std::vector<std::string>& paths) const {
    auto url = urlStringWithAPIPath(kUploadImagePath);
    auto request = make<VXCNRequestParams>(url, 1);
    request->appendPostParams(globalParametersWithURLString(url));
    for (size_t i = 0; i < paths.size(); ++i) {
        // The first part has no number, so three files go as attachment, attachment1 and
        // attachment2. Each is labelled image/jpg with a .jpg name, whatever its path ends in.
        std::string suffix = i == 0 ? "" : std::to_string(i);
        request->appendFile(paths[i], "image/jpg", fmt::format("attachment{}.jpg", suffix), "attachment" + suffix);
    }
    return request;
}

Ref<VXCNNetRequestOperation> BBSNetwork::sendRequest(const Ref<VXCNRequestParams>& request, Success success, Failure failure,
                                                     Progress progress) {
    if (!request) return nullptr;
    // An empty failure is replaced by one that does nothing, so the library and success closures
    // can call it unchecked.
    Failure onFailure = failure ? failure : Failure([](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
    // Passing `onFailure` on lets a caller that reads a refusal in the reply end on the same path
    // as a network error.
    auto onSuccess = [success, onFailure](const Json& reply, const Json& headers, const Ref<VXCNRequestParams>& r) {
        if (success) success(reply, headers, r, onFailure);
    };
    if (!request->fileParams().empty()) {
        auto onProgress = [progress](unsigned long, int64_t sent, int64_t total) {
            // A total of 0 reports 0.0 instead of dividing by it; 50 of 200 bytes gives 0.25.
            // Without the casts the integer division would give 0.
            if (progress) progress(total > 0 ? static_cast<double>(sent) / static_cast<double>(total) : 0.0, sent, total);
        };
        return networkUtil->doUploadResource(request, onSuccess, onFailure, onProgress);
    }
    return networkUtil->doNetworkRequest(request, onSuccess, onFailure);
}
