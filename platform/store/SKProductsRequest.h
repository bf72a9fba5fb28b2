#pragma once
// Looking products up in the store's catalogue: the delegate hears the products found and the
// identifiers that are not for sale, then that the request finished; or that it failed. A
// cancelled request tells nothing. Answers come on the main queue.

#include <set>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/store/SKProduct.h"

class SKProductsRequest;

class SKProductsResponse : public NSObject {
public:
    std::vector<Ref<SKProduct>> products;
    std::vector<std::string> invalidProductIdentifiers;
};

class SKProductsRequestDelegate {
public:
    virtual ~SKProductsRequestDelegate() = default;
    virtual void productsRequest_didReceiveResponse(const Ref<SKProductsRequest>& request,
                                                    const Ref<SKProductsResponse>& response) = 0;
    virtual void requestDidFinish(const Ref<SKProductsRequest>& request) { (void)request; }
    virtual void request_didFailWithError(const Ref<SKProductsRequest>& request, const Ref<NSError>& error) {
        (void)request, (void)error;
    }
};

class SKProductsRequest : public NSObject {
public:
    explicit SKProductsRequest(std::set<std::string> productIdentifiers) : productIdentifiers(std::move(productIdentifiers)) {}
    const std::set<std::string> productIdentifiers;
    Weak<SKProductsRequestDelegate> delegate;

    void start();
    void cancel() { cancelled_ = true; }

private:
    bool started_ = false;
    bool cancelled_ = false;
};
