#pragma once
// The store's side of in-app purchase: its catalogue (the file the setting "store.catalogue"
// names under resources/, or a test's) and the user's answers in the purchase sheet, which a
// test or the driver gives (`store next purchased|cancelled|invalid|notallowed|failed|deferred|
// interrupted`): an answer ends the payment waiting in the sheet, else the next one.

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/sdk/handover/AnswerQueue.h"
#include "platform/store/SKProduct.h"

enum class StoreOutcome {
    Purchased,
    Cancelled,
    Invalid,      // the payment is not valid (SKErrorPaymentInvalid)
    NotAllowed,   // the user may not pay (SKErrorPaymentNotAllowed)
    Failed,       // any other failure (SKErrorUnknown)
    Deferred,     // waits for someone's approval; a later answer ends it
    Interrupted,  // bought, but the app ends before it hears: the transaction waits on disk
};

class StoreService : public NSObject {
public:
    static Ref<StoreService> shared();

    // The driver's words; nothing for another word.
    static std::optional<StoreOutcome> outcomeFromWord(const std::string& word);
    void deliverOutcome(StoreOutcome outcome) { answers_.deliver(outcome); }
    size_t waitingPayments() const { return answers_.waiting(); }

    // The catalogue: read from the resources file on first use, unless a test gave its own.
    const std::vector<Ref<SKProduct>>& catalogue();
    void setCatalogue(std::vector<Ref<SKProduct>> products) { catalogue_ = std::move(products); }
    Ref<SKProduct> productWithIdentifier(const std::string& identifier);

    // The next products request fails (as with no connection to the store).
    void failNextProductsRequest() { failNextRequest_ = true; }
    bool takeProductsRequestFailure() { return std::exchange(failNextRequest_, false); }

private:
    friend class SKPaymentQueue;
    AnswerQueue<StoreOutcome> answers_;
    std::optional<std::vector<Ref<SKProduct>>> catalogue_;
    bool failNextRequest_ = false;
};
