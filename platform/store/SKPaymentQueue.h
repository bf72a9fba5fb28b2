#pragma once
// The payment queue: payments added wait for the user's answer in the store's sheet; every
// change of a transaction is told to the observers on the main queue. A transaction stays in
// the queue, and on disk (Library/StoreKit/transactions.json, replaced whole on each change),
// until the app finishes it, so one the app did not finish comes again after a restart: adding
// an observer tells it every unfinished transaction again.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/store/SKPayment.h"
#include "platform/store/SKPaymentTransaction.h"
#include "platform/store/StoreService.h"

class SKPaymentQueue;

class SKPaymentTransactionObserver {
public:
    virtual ~SKPaymentTransactionObserver() = default;
    virtual void paymentQueue_updatedTransactions(const Ref<SKPaymentQueue>& queue,
                                                  const std::vector<Ref<SKPaymentTransaction>>& transactions) = 0;
};

class SKPaymentQueue : public NSObject {
public:
    static Ref<SKPaymentQueue> defaultQueue();
    // Whether the device allows in-app purchases (the setting "store.canMakePayments").
    static bool canMakePayments();

    void addTransactionObserver(const Ref<SKPaymentTransactionObserver>& observer);
    void removeTransactionObserver(const Ref<SKPaymentTransactionObserver>& observer);
    void addPayment(const Ref<SKPayment>& payment);
    // Takes a transaction out of the queue (and off the disk); one still being bought stays.
    void finishTransaction(const Ref<SKPaymentTransaction>& transaction);
    // The unfinished transactions, oldest first.
    const std::vector<Ref<SKPaymentTransaction>>& transactions() const { return transactions_; }

    void didInit() override;

private:
    friend class StoreService;
    // Where a transaction now stands: saved, then told to the observers (unless `quietly`).
    void update(const Ref<SKPaymentTransaction>& transaction, bool quietly = false);
    void fail(const Ref<SKPaymentTransaction>& transaction, long code);
    void awaitAnswer(const Ref<SKPaymentTransaction>& transaction);
    void answer(const Ref<SKPaymentTransaction>& transaction, StoreOutcome outcome);
    void tell(const std::vector<Ref<SKPaymentTransaction>>& transactions);
    void load();
    void save() const;
    static std::string filePath();

    std::vector<Weak<SKPaymentTransactionObserver>> observers_;
    std::vector<Ref<SKPaymentTransaction>> transactions_;
    long nextIdentifier_ = 1;
};
