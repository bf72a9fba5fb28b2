/*
 * Starts loading the stored address on initialisation, with the object as the connection's
 * delegate, and refuses the first redirect by answering it with a null request.
 */
#include "routing/VXUrlRedirect.h"

#include "platform/foundation/NSLog.h"

void VXUrlRedirect::didInit() {
    auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(url));
    if (!NSURLConnection::connectionWithRequest(request,
                                                std::static_pointer_cast<NSURLConnectionDataDelegate>(self<VXUrlRedirect>())))
        NSLog("FAIL");
}

Ref<NSURLRequest> VXUrlRedirect::connection_willSendRequest_redirectResponse(const Ref<NSURLConnection>&,
                                                                             const Ref<NSURLRequest>& request,
                                                                             const Ref<NSHTTPURLResponse>& redirect) {
    NSLog("{}", std::string(48, '='));
    NSLog("will send request\n{}", request && request->URL ? request->URL->absoluteString() : std::string());
    NSLog("redirect response\n{}", redirect && redirect->URL ? redirect->URL->absoluteString() : std::string());
    // The callback also comes for a request that no redirect caused, with a null reply; that
    // request must be returned unchanged or the load would not go ahead.
    if (redirect) {
        NSLog("redirect!!!");
        return nullptr;
    }
    return request;
}
