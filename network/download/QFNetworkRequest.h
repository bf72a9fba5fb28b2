#pragma once
// One request of the download layer, run by QFNetworkAgent: owner, address, parameters,
// method, header fields, time-out and callbacks.

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/net/HTTPClient.h"

// The multipart body a POST's builder fills when the agent builds the request.
class QFMultipartFormData {
public:
    // File name and type derived from the file: its last path component, the type by the client.
    void appendPartWithFileURL(const std::string& fileURL, const std::string& name);
    void appendPartWithFileURL(const std::string& fileURL, const std::string& name, const std::string& fileName,
                               const std::string& mimeType);
    // `length` bytes read from the stream, as a file part; fewer when the stream ends first.
    void appendPartWithInputStream(std::istream& inputStream, const std::string& name, const std::string& fileName,
                                   int64_t length, const std::string& mimeType);
    void appendPartWithFileData(const std::string& data, const std::string& name, const std::string& fileName,
                                const std::string& mimeType);
    void appendPartWithFormData(const std::string& data, const std::string& name);
    // The part's name, file name and type come from its "Content-Disposition" and "Content-Type".
    void appendPartWithHeaders(const Json& headers, const std::string& body);

    std::vector<HTTPFilePart> parts;
};

// Values of requestType and serializerType; both stay integers, so other values can be told apart.
enum QFRequestType : long { QFRequestTypeGET = 0, QFRequestTypePOST = 1 };
enum QFSerializerType : long { QFSerializerTypeForm = 0, QFSerializerTypeJSON = 1 };

class QFNetworkRequest : public NSObject {
public:
    using Callback = std::function<void(const Ref<QFNetworkRequest>&)>;
    using ConstructingBlock = std::function<void(QFMultipartFormData&)>;

    QFNetworkRequest() = default;
    QFNetworkRequest(Weak<NSObject> owner, std::string baseUrl, std::string urlPath, Json parameters)
        : owner(std::move(owner)),
          baseUrl(std::move(baseUrl)),
          urlPath(std::move(urlPath)),
          parameters(std::move(parameters)) {}
    QFNetworkRequest(Weak<NSObject> owner, std::string urlPath, Json parameters)
        : QFNetworkRequest(std::move(owner), "", std::move(urlPath), std::move(parameters)) {}

    Weak<NSObject> owner;
    long requestType = QFRequestTypeGET;  // any other value than the two sends nothing
    std::string baseUrl;
    std::string urlPath;
    Json parameters = Json::object();
    // 0 network only; 3 the cached reply only. This layer keeps no cache of its own, so 1 and 2
    // go to the network and 3 reports nothing.
    unsigned long cachePolicy = 0;
    Json requestHeaders = Json::object();  // only text keys with text values are applied
    long serializerType = QFSerializerTypeForm;
    double timeoutInterval = 20;

    // A ready request, sent unchanged: base, path, parameters, filter, cache policy and
    // serializer are then not used.
    std::optional<HTTPRequest> customURLRequest;
    // Set: a POST goes with a multipart body that it fills.
    ConstructingBlock constructingBodyBlock;

    Json responseJSONObject;
    Ref<NSError> error;
    Callback successCallback, failureCallback;
    Ref<HTTPTask> operation;

    void start();
    void startWithSuccessCallback(Callback success, Callback failure);
    void cancel();
    static void cancelRequestsWithOwner(const Ref<NSObject>& owner);
    virtual void clearRequestBlocks();
    bool isExecuting() const { return operation && operation->isExecuting(); }
    // Transfers run as the HTTP client's operations, never as session tasks.
    bool isURLSessionRequest() const { return false; }
    // The reply of the last transfer; none before one has ended.
    std::optional<HTTPResponse> urlResponse;

    // Each sets the body builder to add one part, replacing the builder set before. The stream
    // is read when the agent builds the body, so it is shared until then.
    void appendPartWithFileURL(const std::string& fileURL, const std::string& name);
    void appendPartWithFileURL(const std::string& fileURL, const std::string& name, const std::string& fileName,
                               const std::string& mimeType);
    void appendPartWithInputStream(std::shared_ptr<std::istream> inputStream, const std::string& name,
                                   const std::string& fileName, int64_t length, const std::string& mimeType);
    void appendPartWithFileData(const std::string& data, const std::string& name, const std::string& fileName,
                                const std::string& mimeType);
    void appendPartWithFormData(const std::string& data, const std::string& name);
    void appendPartWithHeaders(const Json& headers, const std::string& body);
};
