/*
 * Runs a load as a chain of HTTP tasks. The client is told not to follow redirects, so a 3xx reply
 * with a Location comes back to send(), which puts the next request to the delegate and starts
 * another task. The connection refers to itself from its creation until end(), while the task's
 * handlers hold it weakly. cancel(), a refused request and the final reply all finish in end(),
 * which drops the delegate.
 */
#include "platform/net/NSURLConnection.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/HTTPClient.h"

Ref<NSURLConnection> NSURLConnection::connectionWithRequest(const Ref<NSURLRequest>& request,
                                                            const std::shared_ptr<NSURLConnectionDataDelegate>& delegate) {
    if (!request || !request->URL) return nullptr;
    auto connection = make<NSURLConnection>();
    connection->delegate_ = delegate;
    connection->loading_ = connection;  // the load keeps the connection, as the run loop does
    // The delegate is asked before this returns; if it refuses, the caller still gets a
    // connection, one that has already ended.
    connection->send(request, nullptr);
    return connection;
}

void NSURLConnection::cancel() {
    if (task_) task_->cancel();
    end();
}

// The last reference may be the load's own: it goes on a later turn, never inside the reply's
// handler.
void NSURLConnection::end() {
    delegate_.reset();
    if (loading_) dispatch_async(dispatch_get_main_queue(), [keep = std::move(loading_)] {});
}

// Redirects are followed here, one reply at a time, so the delegate sees each before it goes.
void NSURLConnection::send(const Ref<NSURLRequest>& proposed, const Ref<NSHTTPURLResponse>& redirect) {
    auto me = self<NSURLConnection>();
    Ref<NSURLRequest> request =
        delegate_ ? delegate_->connection_willSendRequest_redirectResponse(me, proposed, redirect) : proposed;
    // end() drops the delegate, so a refusal brings no connectionDidFinish.
    if (!request || !request->URL) return end();
    HTTPRequest http;
    http.method = request->HTTPMethod;
    http.url = request->URL->absoluteString();
    for (const auto& field : request->allHTTPHeaderFields) http.headers.push_back(field);
    http.followRedirects = false;
    http.timeout = request->timeoutInterval;
    if (request->HTTPBody) http.body = request->HTTPBody;
    Weak<NSURLConnection> weak = me;
    // A redirect's own body is not the load's: only the final reply's pieces go on.
    http.onBodyData = [weak, request](long status, const HTTPFields& headers, const Bytes& chunk) {
        auto me = weak.lock();
        if (!me || !me->delegate_) return;
        // Integer division: 301 and 302 both give 3. A 304 without a Location is passed on as the
        // final reply.
        if (status / 100 == 3)
            for (auto& [name, value] : headers)
                if (HTTPHeaderNameEquals(name, "Location")) return;
        me->receivedResponse(request->URL, status, headers);
        me->delegate_->connection_didReceiveData(me, chunk);
    };
    task_ = HTTPClient::sharedClient()->start(std::move(http), [weak, request](const HTTPResponse& reply) {
        auto me = weak.lock();
        if (!me) return;
        std::string location = reply.header("Location");
        if (!reply.error && reply.statusCode / 100 == 3 && !location.empty()) {
            // A relative Location is resolved against the request just answered. The new request
            // is given only the URL; method, fields and body are not copied over.
            auto next = NSURLRequest::requestWithURL(NSURL::URLWithString(location, request->URL));
            auto response = make<NSHTTPURLResponse>();
            response->URL = NSURL::URLWithString(reply.url.empty() ? request->URL->absoluteString() : reply.url);
            response->statusCode = reply.statusCode;
            response->allHeaderFields = reply.headers;
            if (next->URL) return me->send(next, response);
        }
        // A reply without a body is announced here; after a body this call finds responseSeen_ set
        // and does nothing.
        if (!reply.error)
            me->receivedResponse(NSURL::URLWithString(reply.url.empty() ? request->URL->absoluteString() : reply.url),
                                 reply.statusCode, reply.headers);
        // The delegate may have cancelled during the call above, so it is tested again.
        if (me->delegate_) me->delegate_->connectionDidFinish(me, reply);
        me->end();
    });
}

void NSURLConnection::receivedResponse(const Ref<NSURL>& url, long statusCode, const HTTPFields& headers) {
    if (responseSeen_ || !delegate_) return;
    responseSeen_ = true;
    auto response = make<NSHTTPURLResponse>();
    response->URL = url;
    response->statusCode = statusCode;
    response->allHeaderFields = headers;
    delegate_->connection_didReceiveResponse(self<NSURLConnection>(), response);
}
