#pragma once
// A URL connection that puts every request it is about to send to its delegate first: the
// first with no redirect response, then one per redirect with the reply that asked for it.
// The delegate may let the request go, send another, or answer none, which ends the load at
// that reply. The delegate is held strongly until the load ends, as the platform does.

#include <functional>
#include <string>

#include "platform/foundation/NSURLRequest.h"
#include "platform/net/HTTPRequest.h"

class HTTPTask;

// A redirect reply as the delegate sees it.
class NSHTTPURLResponse : public NSObject {
public:
    Ref<NSURL> URL;
    long statusCode = 0;
    HTTPFields allHeaderFields;
};

class NSURLConnectionDataDelegate {
public:
    virtual ~NSURLConnectionDataDelegate() = default;
    virtual Ref<NSURLRequest> connection_willSendRequest_redirectResponse(const Ref<class NSURLConnection>& connection,
                                                                          const Ref<NSURLRequest>& request,
                                                                          const Ref<NSHTTPURLResponse>& redirect) {
        (void)connection, (void)redirect;
        return request;
    }
    // The final reply's status and fields, once, before its first data (a reply without a body:
    // just before the finish).
    virtual void connection_didReceiveResponse(const Ref<class NSURLConnection>& connection,
                                               const Ref<NSHTTPURLResponse>& response) {
        (void)connection, (void)response;
    }
    // Each piece of the final reply's body as it arrives.
    virtual void connection_didReceiveData(const Ref<class NSURLConnection>& connection, const Bytes& data) {
        (void)connection, (void)data;
    }
    // The load ended: the last reply, or the failure.
    virtual void connectionDidFinish(const Ref<class NSURLConnection>& connection, const HTTPResponse& response) {
        (void)connection, (void)response;
    }
};

class NSURLConnection : public NSObject {
public:
    // initWithRequest:delegate: — nil (the load cannot start) for a request without URL.
    static Ref<NSURLConnection> connectionWithRequest(const Ref<NSURLRequest>& request,
                                                      const std::shared_ptr<NSURLConnectionDataDelegate>& delegate);
    void cancel();

private:
    void send(const Ref<NSURLRequest>& request, const Ref<NSHTTPURLResponse>& redirect);
    void end();
    void receivedResponse(const Ref<NSURL>& url, long statusCode, const HTTPFields& headers);
    bool responseSeen_ = false;
    std::shared_ptr<NSURLConnectionDataDelegate> delegate_;
    Ref<HTTPTask> task_;
    Ref<NSURLConnection> loading_;
};
