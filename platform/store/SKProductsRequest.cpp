/*
 * Answers a product lookup from StoreService's catalogue in one block on the main queue, so the
 * delegate is not called from inside start(). The block looks for a cancel, then for a failure
 * ordered in advance, and otherwise sorts the identifiers into products found and identifiers
 * unknown.
 */
#include "platform/store/SKProductsRequest.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/store/SKPaymentTransaction.h"
#include "platform/store/StoreService.h"

void SKProductsRequest::start() {
    // A request runs once; starting it again does nothing, even after a cancel.
    if (started_) return;
    started_ = true;
    SDKJournal::shared()->record("store", "productsRequest");
    // The store holds the request until it has answered, as the platform does.
    auto me = self<SKProductsRequest>();
    dispatch_async(dispatch_get_main_queue(), [me] {
        // Tested once, before the failure is taken, so a cancelled request leaves an ordered
        // failure for the next one.
        if (me->cancelled_) return;
        // Locked for the whole block, so the delegate stays alive between the response and the
        // finish call.
        auto delegate = me->delegate.lock();
        auto store = StoreService::shared();
        if (store->takeProductsRequestFailure()) {
            if (delegate)
                delegate->request_didFailWithError(me, NSError::errorWithDomain(SKErrorDomain, SKErrorUnknown, "无法连接到商店"));
            return;
        }
        auto response = make<SKProductsResponse>();
        // The identifiers come from a std::set, so both lists are in sorted order, not in the
        // order the caller named them.
        for (const auto& identifier : me->productIdentifiers) {
            if (auto product = store->productWithIdentifier(identifier)) response->products.push_back(product);
            else response->invalidProductIdentifiers.push_back(identifier);
        }
        if (!delegate) return;
        delegate->productsRequest_didReceiveResponse(me, response);
        delegate->requestDidFinish(me);
    });
}
