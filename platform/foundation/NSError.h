#pragma once
// An error as the platform reports one: a domain, a code and a localised description.
// Passed as Ref<NSError>; a null reference means "no error".
#include <map>
#include <string>
#include "platform/foundation/NSObject.h"

inline constexpr const char* NSURLErrorDomain = "NSURLErrorDomain";
inline constexpr const char* NSCocoaErrorDomain = "NSCocoaErrorDomain";
// userInfo keys: the address whose load failed, as its absolute text.
inline constexpr const char* NSURLErrorFailingURLErrorKey = "NSErrorFailingURLKey";
inline constexpr const char* NSURLErrorFailingURLStringErrorKey = "NSErrorFailingURLStringKey";

// The URL-loading codes the client acts on or reports.
enum : long {
    NSURLErrorUnknown = -1,
    NSURLErrorCancelled = -999,
    NSURLErrorBadURL = -1000,
    NSURLErrorTimedOut = -1001,
    NSURLErrorUnsupportedURL = -1002,
    NSURLErrorCannotFindHost = -1003,
    NSURLErrorCannotConnectToHost = -1004,
    NSURLErrorNetworkConnectionLost = -1005,
    NSURLErrorHTTPTooManyRedirects = -1007,
    NSURLErrorBadServerResponse = -1011,
    NSURLErrorFileDoesNotExist = -1100,
    NSURLErrorDataLengthExceedsMaximum = -1103,
    NSURLErrorNotConnectedToInternet = -1009,
    NSURLErrorCannotDecodeContentData = -1016,
    NSURLErrorSecureConnectionFailed = -1200,
    NSURLErrorServerCertificateUntrusted = -1202,
    NSURLErrorCannotCreateFile = -3000,
    NSURLErrorCannotWriteToFile = -3003,
    NSPropertyListReadCorruptError = 3840,
};

class NSError : public NSObject {
public:
    NSError(std::string domain, long code, std::string localizedDescription)
        : domain(std::move(domain)),
          code(code),
          localizedDescription(std::move(localizedDescription)) {}
    static Ref<NSError> errorWithDomain(const std::string& domain, long code, const std::string& description) {
        return make<NSError>(domain, code, description);
    }
    std::string domain;
    long code;
    std::string localizedDescription;
    // Why it failed, when the source says (empty otherwise).
    std::string localizedFailureReason;
    // The HTTP status of the reply that caused the error, when there was one.
    long statusCode = 0;
    // What the source adds about the failure, by key (text values only).
    std::map<std::string, std::string> userInfo;
};
