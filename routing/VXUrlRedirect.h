#pragma once
// Loads an address and stops at its first redirect, logging each request it is about to send
// and the redirect reply that asked for it.

#include <string>

#include "platform/net/NSURLConnection.h"

class VXUrlRedirect : public NSObject, public NSURLConnectionDataDelegate {
public:
    // initWithUrl: — keeps the text and starts the load ("FAIL" when none can be made).
    explicit VXUrlRedirect(std::string url) : url(std::move(url)) {}
    void didInit() override;

    std::string url;

    Ref<NSURLRequest> connection_willSendRequest_redirectResponse(const Ref<NSURLConnection>& connection,
                                                                  const Ref<NSURLRequest>& request,
                                                                  const Ref<NSHTTPURLResponse>& redirect) override;
};
