/*
 * Runs the product lookup, the payment queue and the receipts together against a local sandbox
 * server that plays the store's receipt service. A test adds payments, gives the sheet's answers
 * through StoreService::deliverOutcome, before or after the payment, and calls settle() to let
 * requests and main-queue blocks run. The recorders keep what observers and delegates were told,
 * for comparison with the expected sequence. restart() drops the singletons but keeps the files,
 * which is how persistence is tested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/store/SKPaymentQueue.h"
#include "platform/store/SKProductsRequest.h"
#include "platform/store/StoreReceipt.h"
#include "platform/store/StoreService.h"
#include "platform/net/HTTPClient.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/api/money/StoreServiceRoutes.h"

namespace {

constexpr const char* kCoinProduct = "com.quorvel.student.coin6";

// Every update the queue tells, as (product, state, error code or -1).
struct QueueRecorder : SKPaymentTransactionObserver {
    // No error is -1 and not 0, because 0 is SKErrorUnknown and a failure with that code must look
    // different from a purchase.
    struct Seen {
        std::string product;
        long state, code;
        bool operator==(const Seen&) const = default;
    };
    // `seen` runs on over all calls until a test clears it; `last` holds the transactions of the
    // latest call alone, which shows whether several came in one batch.
    std::vector<Seen> seen;
    std::vector<Ref<SKPaymentTransaction>> last;
    void paymentQueue_updatedTransactions(const Ref<SKPaymentQueue>&,
                                          const std::vector<Ref<SKPaymentTransaction>>& transactions) override {
        last = transactions;
        for (const auto& t : transactions)
            seen.push_back({t->payment->productIdentifier, long(t->transactionState), t->error ? t->error->code : -1});
    }
};

// Counts failures and finishes apart, so one recorder can serve several requests in a test.
// Products add up over responses, while the invalid identifiers are those of the latest one.
struct ProductsRecorder : SKProductsRequestDelegate {
    std::vector<std::string> products, invalid;
    long failures = 0, finished = 0;
    void productsRequest_didReceiveResponse(const Ref<SKProductsRequest>&, const Ref<SKProductsResponse>& r) override {
        for (const auto& p : r->products) products.push_back(p->productIdentifier);
        invalid = r->invalidProductIdentifiers;
    }
    void requestDidFinish(const Ref<SKProductsRequest>&) override { ++finished; }
    void request_didFailWithError(const Ref<SKProductsRequest>&, const Ref<NSError>&) override { ++failures; }
};

class StoreTest : public PlatformTest {
protected:
    // The store's receipt service, where the stand-in asks for each purchase's receipt.
    SandboxServer store;
    void SetUp() override {
        PlatformTest::SetUp();
        // The server has to be running before the setting takes its base URL, and the setting has
        // to be in place before a purchase asks for a receipt.
        ASSERT_GT(store.start(), 0);
        StoreServiceRoutes::install(store);
        pointAtTheStore();
        observe();
    }
    // The added slash makes each test pass through the trimming of trailing slashes in
    // StoreReceipt::request.
    void pointAtTheStore() { Settings::shared()->set("store.serviceURL", store.baseURL() + "/"); }
    void TearDown() override {
        // Settles while the server still runs, so a receipt request left over from the test can
        // end before the server stops.
        settle();
        store.stop();
        PlatformTest::TearDown();
    }
    // What the main queue has, once the store has answered.
    void settle() {
        // A fatal assertion leaves only this helper: if the requests do not end, the test is
        // marked failed but goes on after settle().
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
    void observe() {
        // The fixture owns the recorder, as the queue holds observers weakly; replacing it here
        // lets go of the one before.
        recorder = std::make_shared<QueueRecorder>();
        SKPaymentQueue::defaultQueue()->addTransactionObserver(recorder);
        // Lets the block that reports pending transactions run, so after a restart `seen` already
        // holds them.
        runUntilIdle();
    }
    Ref<SKPayment> payment(const std::string& product, const std::string& user = "42") {
        // Filled by hand and not from an SKProduct, so a test can pay for an identifier the
        // catalogue does not have.
        auto p = make<SKPayment>();
        p->productIdentifier = product;
        p->applicationUsername = user;
        return p;
    }
    // The process ends and starts again on the same home.
    void restart() {
        // The old recorder goes first, so it hears nothing more. The service URL is set again
        // before observe() makes the new queue, which then loads the file.
        recorder.reset();
        Singletons::resetAll();
        pointAtTheStore();
        observe();
    }
    std::string receiptKey() const { return StoreServiceRoutes::receiptKey(); }
    std::string bundleId() const { return Settings::shared()->string("bundle.identifier"); }
    std::shared_ptr<QueueRecorder> recorder;
};

using Seen = QueueRecorder::Seen;

TEST_F(StoreTest, CatalogueLookupFindsProductsNamesInvalidOnesFailsAndCancels) {
    // The catalogue here is the one from the resources file, as the test sets none of its own.
    EXPECT_EQ(StoreService::shared()->catalogue().size(), 6u);
    auto delegate = std::make_shared<ProductsRecorder>();
    // One identifier for sale and one that is not: a mixed request still succeeds and finishes,
    // with each identifier in its own list.
    auto request = make<SKProductsRequest>(std::set<std::string>{kCoinProduct, "com.quorvel.student.none"});
    request->delegate = delegate;
    request->start();
    settle();
    EXPECT_EQ(delegate->products, std::vector<std::string>{kCoinProduct});
    EXPECT_EQ(delegate->invalid, std::vector<std::string>{"com.quorvel.student.none"});
    EXPECT_EQ(delegate->finished, 1);
    EXPECT_DOUBLE_EQ(StoreService::shared()->productWithIdentifier(kCoinProduct)->price, 6);

    // The failure is good for one request. `failing` starts first and uses it up; `cancelled`
    // stops before asking for it.
    StoreService::shared()->failNextProductsRequest();
    auto failing = make<SKProductsRequest>(std::set<std::string>{kCoinProduct});
    failing->delegate = delegate;
    failing->start();
    auto cancelled = make<SKProductsRequest>(std::set<std::string>{kCoinProduct});
    cancelled->delegate = delegate;
    cancelled->start();
    // Cancelled after start() but before the main queue runs its block, the moment at which a
    // cancel still silences the request.
    cancelled->cancel();
    settle();
    EXPECT_EQ(delegate->failures, 1);
    // Still 1 from the first request: neither the failed nor the cancelled one reports a finish.
    EXPECT_EQ(delegate->finished, 1);
}

TEST_F(StoreTest, EachAnswerOfTheSheetGivesItsStateAndCode) {
    struct Case {
        StoreOutcome outcome;
        long state, code;
    } cases[] = {
        {StoreOutcome::Purchased, SKPaymentTransactionStatePurchased, -1},
        {StoreOutcome::Cancelled, SKPaymentTransactionStateFailed, SKErrorPaymentCancelled},
        {StoreOutcome::Invalid, SKPaymentTransactionStateFailed, SKErrorPaymentInvalid},
        {StoreOutcome::NotAllowed, SKPaymentTransactionStateFailed, SKErrorPaymentNotAllowed},
        {StoreOutcome::Failed, SKPaymentTransactionStateFailed, SKErrorUnknown},
    };
    auto queue = SKPaymentQueue::defaultQueue();
    for (const auto& c : cases) {
        // Gives each case its own number in a failure message: purchased is 1 * 10 - 1 = 9,
        // cancelled 2 * 10 + 2 = 22, an unknown failure 2 * 10 + 0 = 20.
        SCOPED_TRACE(c.state * 10 + c.code);
        recorder->seen.clear();
        queue->addPayment(payment(kCoinProduct));
        // Settling before the answer shows the payment really waits: purchasing has been told and
        // one payment is in the sheet.
        settle();
        EXPECT_EQ(StoreService::shared()->waitingPayments(), 1u);
        StoreService::shared()->deliverOutcome(c.outcome);
        settle();
        EXPECT_EQ(recorder->seen,
                  (std::vector<Seen>{{kCoinProduct, SKPaymentTransactionStatePurchasing, -1}, {kCoinProduct, c.state, c.code}}));
        auto t = queue->transactions().back();
        EXPECT_EQ(t->payment->applicationUsername, "42");
        // Code -1 marks the purchase, the one case that must have a date and a receipt; a failed
        // transaction has neither.
        EXPECT_EQ(t->transactionDate.has_value(), c.code < 0);
        EXPECT_EQ(t->transactionReceipt.empty(), c.code >= 0);
        // Finished at the end of each round, failed ones too, or they would pile up and the queue
        // would not be empty after the loop.
        queue->finishTransaction(t);
    }
    EXPECT_TRUE(queue->transactions().empty());

    // An answer given first ends the next payment; each transaction has its own identifier.
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    recorder->seen.clear();
    // The answer held back goes to the first payment only; the second stays in the sheet, so the
    // last thing told is the first one's purchase.
    queue->addPayment(payment(kCoinProduct));
    queue->addPayment(payment("com.quorvel.student.coin30"));
    settle();
    ASSERT_EQ(queue->transactions().size(), 2u);
    EXPECT_NE(queue->transactions()[0]->transactionIdentifier, queue->transactions()[1]->transactionIdentifier);
    EXPECT_EQ(recorder->seen.back(), (Seen{kCoinProduct, SKPaymentTransactionStatePurchased, -1}));
}

TEST_F(StoreTest, PaymentsOffAndUnknownProductsFailAtOnce) {
    auto queue = SKPaymentQueue::defaultQueue();
    // Payments are still on here, so this one fails for its product; the next has a good product
    // and fails for the setting.
    queue->addPayment(payment("com.quorvel.student.none"));
    Settings::shared()->set("store.canMakePayments", false);
    EXPECT_FALSE(SKPaymentQueue::canMakePayments());
    queue->addPayment(payment(kCoinProduct));
    settle();
    // One entry for each payment: a refusal at once is told as failed, with no purchasing state
    // before it.
    EXPECT_EQ(recorder->seen,
              (std::vector<Seen>{{"com.quorvel.student.none", SKPaymentTransactionStateFailed, SKErrorPaymentInvalid},
                                 {kCoinProduct, SKPaymentTransactionStateFailed, SKErrorPaymentNotAllowed}}));
    // Neither payment reached the sheet, so no later answer can be spent on them.
    EXPECT_EQ(StoreService::shared()->waitingPayments(), 0u);
}

TEST_F(StoreTest, DeferredThenPurchased) {
    SKPaymentQueue::defaultQueue()->addPayment(payment(kCoinProduct));
    StoreService::shared()->deliverOutcome(StoreOutcome::Deferred);
    settle();
    // The deferred payment is waiting again: the first answer used up its wait, and the queue set
    // up another.
    EXPECT_EQ(StoreService::shared()->waitingPayments(), 1u);
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    settle();
    EXPECT_EQ(recorder->seen, (std::vector<Seen>{{kCoinProduct, SKPaymentTransactionStatePurchasing, -1},
                                                 {kCoinProduct, SKPaymentTransactionStateDeferred, -1},
                                                 {kCoinProduct, SKPaymentTransactionStatePurchased, -1}}));
}

TEST_F(StoreTest, UnfinishedTransactionsComeAgainOnObservingAndAfterARestart) {
    auto queue = SKPaymentQueue::defaultQueue();
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    queue->addPayment(payment(kCoinProduct, "7"));
    settle();
    ASSERT_EQ(queue->transactions().size(), 1u);
    // Kept to show after the restart that the file brings back the same transaction, receipt bytes
    // included.
    std::string identifier = queue->transactions()[0]->transactionIdentifier;
    Bytes receipt = queue->transactions()[0]->transactionReceipt;

    // Removing and adding the observer tells it the unfinished transaction again.
    queue->removeTransactionObserver(recorder);
    recorder->seen.clear();
    queue->addTransactionObserver(recorder);
    settle();
    EXPECT_EQ(recorder->seen, (std::vector<Seen>{{kCoinProduct, SKPaymentTransactionStatePurchased, -1}}));

    // A purchase the app never heard of, then the process ends: both come again after the restart.
    StoreService::shared()->deliverOutcome(StoreOutcome::Interrupted);
    recorder->seen.clear();
    queue->addPayment(payment("com.quorvel.student.coin30", "8"));
    settle();
    // Only purchasing was told. The purchase itself is saved by now, which the restart below
    // brings to light.
    EXPECT_EQ(recorder->seen, (std::vector<Seen>{{"com.quorvel.student.coin30", SKPaymentTransactionStatePurchasing, -1}}));
    // This reference would keep the old queue alive past the reset of the singletons, so it is let
    // go first.
    queue.reset();
    restart();
    EXPECT_EQ(recorder->seen, (std::vector<Seen>{{kCoinProduct, SKPaymentTransactionStatePurchased, -1},
                                                 {"com.quorvel.student.coin30", SKPaymentTransactionStatePurchased, -1}}));
    // Both arrive in one call, in the order they were bought, because a new observer is told the
    // pending transactions together.
    ASSERT_EQ(recorder->last.size(), 2u);
    EXPECT_EQ(recorder->last[0]->transactionIdentifier, identifier);
    EXPECT_EQ(recorder->last[0]->transactionReceipt, receipt);
    EXPECT_EQ(recorder->last[0]->payment->applicationUsername, "7");
    EXPECT_EQ(recorder->last[1]->payment->applicationUsername, "8");

    // Finishing takes it off the disk too; a new transaction gets a new identifier.
    SKPaymentQueue::defaultQueue()->finishTransaction(recorder->last[0]);
    restart();
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].product, "com.quorvel.student.coin30");
    SKPaymentQueue::defaultQueue()->finishTransaction(recorder->last[0]);
    SKPaymentQueue::defaultQueue()->addPayment(payment(kCoinProduct));
    // The queue is empty at this point, so only the counter in the file keeps the identifiers
    // apart: on a fresh home the first two payments took 1000000001 and 1000000002, and this one
    // gets 1000000003.
    EXPECT_NE(SKPaymentQueue::defaultQueue()->transactions().back()->transactionIdentifier, identifier);

    // A payment still in the sheet when the process ended takes its answer after the restart.
    restart();
    // The restart has already told the waiting payment as purchasing; clearing leaves only what
    // the answer brings.
    recorder->seen.clear();
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    settle();
    EXPECT_EQ(recorder->seen, (std::vector<Seen>{{kCoinProduct, SKPaymentTransactionStatePurchased, -1}}));
}

TEST_F(StoreTest, ADamagedQueueFileReadsAsEmpty) {
    std::string path =
        NSSearchPathForDirectoriesInDomains(NSLibraryDirectory, NSUserDomainMask, true).front() + "/StoreKit/transactions.json";
    SKPaymentQueue::defaultQueue()->addPayment(payment(kCoinProduct));
    // Tested without settling: on the manual clock the write is done when addPayment() returns, so
    // the file can be overwritten next.
    ASSERT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(path));
    // Cut off in the middle of an entry, as a broken write might leave it. The text is no JSON, so
    // load() keeps nothing of it.
    ASSERT_TRUE(NSStringWriteToFile("{\"transactions\": [{\"id\": 3", path, true));
    restart();
    EXPECT_TRUE(SKPaymentQueue::defaultQueue()->transactions().empty());
    EXPECT_TRUE(recorder->seen.empty());
}

// On the real clock the queue's file is written off the caller; a queue made at once (the next
// launch in this process) reads every change, and the file catches up with the last.
TEST_F(StoreTest, OnTheRealClockTheQueueFileLeavesTheCallerYetTheNextQueueReadsIt) {
    // Writes now run on their own queue, apart from the test's thread, so the file may lag behind
    // when a restart reads it.
    PlatformClock::useReal();
    for (int i = 0; i < 6; ++i) {
        // Cancelled payments need no receipt and stay in the queue as failed, so round i must find
        // i + 1 transactions after its restart, the sixth round six.
        StoreService::shared()->deliverOutcome(StoreOutcome::Cancelled);
        SKPaymentQueue::defaultQueue()->addPayment(payment(kCoinProduct, std::to_string(i)));
        settle();
        // Restarts without waiting for the disk: the new queue has to read text that was handed
        // over but perhaps not yet written.
        restart();
        ASSERT_EQ(SKPaymentQueue::defaultQueue()->transactions().size(), size_t(i + 1));
        EXPECT_EQ(SKPaymentQueue::defaultQueue()->transactions().back()->payment->applicationUsername, std::to_string(i));
    }
    const std::string path =
        NSSearchPathForDirectoriesInDomains(NSLibraryDirectory, NSUserDomainMask, true).front() + "/StoreKit/transactions.json";
    // Reads the file itself and not through the queue, whose view would include text still on its
    // way. A file missing or unreadable at that moment counts as not caught up.
    auto caughtUp = [&] {
        auto text = NSStringWithContentsOfFile(path);
        Json file = text ? Json::parse(*text, nullptr, false) : Json();
        return file.is_object() && file.contains("transactions") && file["transactions"].size() == 6;
    };
    // Measured on the steady clock and polled every 5 ms, with 10 seconds as the limit, so the
    // test waits no longer than the write takes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!caughtUp() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(caughtUp());
    // Put back before TearDown(), which settles on the manual clock like the other tests.
    PlatformClock::useManual(kStartTime);
}

TEST_F(StoreTest, ReceiptIsAcceptedOnlyAsIssued) {
    SKPaymentQueue::defaultQueue()->addPayment(payment(kCoinProduct));
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    settle();
    auto t = SKPaymentQueue::defaultQueue()->transactions().back();
    auto contents = StoreReceipt::verify(t->transactionReceipt, receiptKey(), bundleId());
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->transactionId, t->transactionIdentifier);
    EXPECT_EQ(contents->productId, kCoinProduct);
    EXPECT_EQ(contents->bundleId, bundleId());
    EXPECT_EQ(contents->environment, "Sandbox");
    // Holds because one date, taken when the answer came, is both sent to the receipt service and
    // kept on the transaction.
    EXPECT_DOUBLE_EQ(contents->purchaseDate, t->transactionDate->timeIntervalSince1970());

    // Any one byte changed, another app's bundle id or another key: refused.
    for (size_t i = 0; i < t->transactionReceipt.size(); ++i) {
        Bytes changed = t->transactionReceipt;
        // Flips the lowest bit, so the byte is sure to differ: a hex "0" (0x30) becomes "1"
        // (0x31). The loop covers the receipt's own JSON as well as payload and signature.
        changed[i] ^= 0x01;
        EXPECT_FALSE(StoreReceipt::verify(changed, receiptKey(), bundleId())) << i;
    }
    // From here the receipt itself is left as issued, so the refusals come from the bundle id,
    // then the key, then the missing key; last comes a receipt of no bytes.
    EXPECT_FALSE(StoreReceipt::verify(t->transactionReceipt, receiptKey(), bundleId() + ".other"));
    EXPECT_FALSE(StoreReceipt::verify(t->transactionReceipt, receiptKey() + "x", bundleId()));
    EXPECT_FALSE(StoreReceipt::verify(t->transactionReceipt, "", bundleId()));
    EXPECT_FALSE(StoreReceipt::verify(Bytes(), receiptKey(), bundleId()));

    // The environment follows its setting.
    Settings::shared()->set("store.environment", "Production");
    // The callback writes to this local by reference, so settle() has to run it before the test
    // ends.
    Bytes asked;
    // Asked for directly, without a payment: the service signs what the request names, and the
    // environment comes from the setting just changed.
    StoreReceipt::request("1000000099", kCoinProduct, 1.0e9, [&](Bytes receipt) { asked = std::move(receipt); });
    settle();
    auto production = StoreReceipt::verify(asked, receiptKey(), bundleId());
    ASSERT_TRUE(production);
    EXPECT_EQ(production->environment, "Production");
}

TEST_F(StoreTest, TheStoresKeyStaysWithTheStore) {
    // The client's settings hold no key of the store's, under any name.
    std::ifstream in(Settings::resourcesPath() + "/settings.json");
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    // Without this check a missing file would read as empty text, and both searches below would
    // pass without having looked at anything.
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped.find(receiptKey()), std::string::npos);
    EXPECT_EQ(shipped.find("receiptKey"), std::string::npos);
    // A receipt made with the key the client once shipped is no receipt.
    StoreReceiptContents contents{"1000000100", kCoinProduct, 1.0e9, bundleId(), "Sandbox"};
    // The counterpart to the refusal below: the same contents signed by the store are accepted, so
    // the key alone makes the difference.
    EXPECT_TRUE(StoreReceipt::verify(StoreServiceRoutes::sign(contents), receiptKey(), bundleId()));
    EXPECT_FALSE(
        StoreReceipt::verify(StoreReceipt::sign(contents, "bb338557cb584abbabbd0d66aae250dd"), receiptKey(), bundleId()));

    // A store that cannot be reached completes no purchase: the payment fails.
    Settings::shared()->set("store.serviceURL", "http://127.0.0.1:9/");
    SKPaymentQueue::defaultQueue()->addPayment(payment(kCoinProduct));
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    // Waits for the two tellings, purchasing and then the outcome, since the failure comes only
    // when the connection attempt ends.
    ASSERT_TRUE(runUntil([&] { return recorder->seen.size() == 2; }));
    EXPECT_EQ(recorder->seen.back(), (Seen{kCoinProduct, SKPaymentTransactionStateFailed, SKErrorUnknown}));
    // The failed transaction is still in the queue, unfinished, and carries no receipt.
    EXPECT_TRUE(SKPaymentQueue::defaultQueue()->transactions().back()->transactionReceipt.empty());
}

}  // namespace
