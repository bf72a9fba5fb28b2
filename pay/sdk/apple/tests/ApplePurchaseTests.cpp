/*
 * Runs store purchases from the pay call to the credit on the sandbox server, with the store's
 * outcome scripted and the run loop pumped until the callback comes. A receipt passes through the
 * manager's unsent list on its way to the server, so the tests check three places: the server's
 * credits, that list and the store's payment queue. Manager, store and settings are singletons,
 * and restart() replaces them to play a new process over the same saved files. The last two tests
 * turn to the stores beneath: damaged files, and writes on the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/apple/VXPApplePayManager.h"
#include "pay/sdk/apple/VXPSaveModels.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/store/StoreReceipt.h"
#include "platform/store/StoreService.h"
#include "platform/net/HTTPClient.h"
#include "sandbox/api/money/StoreServiceRoutes.h"

namespace {

constexpr const char* kCoinSix = "com.quorvel.student.coin6";

class ApplePurchaseTest : public PayServiceTest {
protected:
    // Registers user 42 and drains the loop, so the work a registration starts is over before a
    // test begins its own purchase.
    void SetUp() override {
        PayServiceTest::SetUp();
        registerUser("42", "tok-42");
        runUntilIdle();
    }
    // One purchase to its end; the error it ended with.
    Ref<VXPError> buy(const std::string& product, StoreOutcome outcome) {
        StoreService::shared()->deliverOutcome(outcome);
        // A null error means success, so `got` alone could not tell a finished purchase from a
        // pending one; `done` does.
        bool done = false;
        Ref<VXPError> got;
        manager()->payForApplePurchaseWithProduct(VXPAppleProductModel::productWithId(product, 1, ""),
                                                  [&](const Ref<VXPError>& e) {
                                                      got = e;
                                                      done = true;
                                                  });
        EXPECT_TRUE(runUntil([&] { return done; }));
        return got;
    }
    // Fetched anew at each use and not held, so calls made after restart() reach the new instance.
    static Ref<VXPApplePayManager> manager() { return VXPApplePayManager::sharedInstance(); }
    // A receipt as the store's server signs one.
    Bytes storeReceipt(const std::string& transaction, const std::string& product) const {
        return StoreServiceRoutes::sign(
            {transaction, product, 1.0e9, Settings::shared()->string("bundle.identifier"), "Sandbox"});
    }
    // Receipts still waiting for the server, whichever user they belong to.
    size_t unsent() { return manager()->unSubmitPays->count(); }
    // The process ends and starts again on the same home.
    void restart() {
        // The reset comes first and the pay host is pointed again after it. No user is registered
        // here: a test that needs one registers it next.
        Singletons::resetAll();
        pointPayHost();
    }
};

// Credits map a transaction to its buyer, written as user id and role: "42-2" is user 42 in role
// 2. The history key adds the product in front, as in "com.quorvel.student.coin6|42-2".
TEST_F(ApplePurchaseTest, ABoughtReceiptIsCreditedToItsBuyerAndLeavesTheList) {
    EXPECT_FALSE(buy(kCoinSix, StoreOutcome::Purchased));
    EXPECT_EQ(unsent(), 0u);
    ASSERT_EQ(pay.credits().size(), 1u);
    EXPECT_EQ(pay.credits().begin()->second, "42-2");
    EXPECT_EQ(pay.coinBalance("42-2"), 60);
    EXPECT_TRUE(SKPaymentQueue::defaultQueue()->transactions().empty());
    EXPECT_TRUE(manager()->applePayHistorys->objectForKey(std::string(kCoinSix) + "|42-2"));
}

// Three calls, three answers in order: no product gives 1003013002, no token gives 1003013013, and
// a registered user with a product gives success, noted as 0.
TEST_F(ApplePurchaseTest, TheFacadeAsksForARegistrationAndAProduct) {
    std::vector<int64_t> codes;
    auto collect = [&](const Ref<VXPError>& e, const Ref<NSObject>& second) {
        EXPECT_FALSE(second);
        codes.push_back(e ? e->code : 0);
    };
    VOVevUze::payForApplePurchaseWithProduct(nullptr, collect);
    // An empty token is what the facade takes for a missing registration; registerUser below
    // brings it back for the third call.
    VXPCustomData::shareInstance()->appAuthToken.clear();
    VOVevUze::payForApplePurchaseWithProduct(VXPAppleProductModel::productWithId(kCoinSix, 1, ""), collect);
    registerUser("42", "tok-42");
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    VOVevUze::payForApplePurchaseWithProduct(VXPAppleProductModel::productWithId(kCoinSix, 1, ""), collect);
    ASSERT_TRUE(runUntil([&] { return codes.size() == 3; }));
    EXPECT_EQ(codes, (std::vector<int64_t>{1003013002, 1003013013, 0}));
}

TEST_F(ApplePurchaseTest, StoreRefusalsReachTheCallerAndQueueNothing) {
    struct Case {
        StoreOutcome outcome;
        int64_t code;
        std::string reason;
    } cases[] = {{StoreOutcome::Cancelled, 1003013101, "交易取消"},
                 {StoreOutcome::Invalid, 1003013102, "苹果商品失效"},
                 {StoreOutcome::NotAllowed, 1003013100, "程序内部支付功能无效，请检查您的设置！"},
                 {StoreOutcome::Failed, 1003013000, "无法连接到商店"}};
    // The cases share one manager, so each refusal must also end its purchase: one left running
    // would turn the next case's code into 1003013002.
    for (const auto& c : cases) {
        auto error = buy(kCoinSix, c.outcome);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, c.code);
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_EQ(unsent(), 0u);
    }
    // The scripted outcome is Purchased, yet the product lookup fails first. The code equals that
    // of an invalid product, so only the reason tells the two apart.
    auto unknown = buy("com.quorvel.student.none", StoreOutcome::Purchased);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->code, 1003013102);
    EXPECT_EQ(unknown->reason, "商品获取失败");
}

TEST_F(ApplePurchaseTest, ASecondPurchaseWhileOneRunsIsRefusedAndTheFirstGoesOn) {
    bool firstDone = false;
    Ref<VXPError> first, second;
    auto product = VXPAppleProductModel::productWithId(kCoinSix, 1, "");
    manager()->payForApplePurchaseWithProduct(product, [&](const Ref<VXPError>& e) {
        first = e;
        firstDone = true;
    });
    // Made before the loop has run, while the first purchase is pending. The refusal is checked
    // with no pumping in between, so it has to arrive within the call itself.
    manager()->payForApplePurchaseWithProduct(product, [&](const Ref<VXPError>& e) { second = e; });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->code, 1003013002);
    EXPECT_EQ(second->reason, "上次的苹果支付还未完成，请稍后");
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    ASSERT_TRUE(runUntil([&] { return firstDone; }));
    EXPECT_FALSE(first);
}

TEST_F(ApplePurchaseTest, AReceiptTheServerDidNotTakeIsKeptAndSentAtTheNextRegistration) {
    // Only the receipt's own route fails, so the store side completes: the caller gets an error,
    // the transaction leaves the payment queue, and the receipt stays in the unsent list as the
    // one record of the purchase.
    server.setFault("POST", path("pay/iosPayPurchaseReturn"), SandboxFault{.status = 502});
    auto error = buy(kCoinSix, StoreOutcome::Purchased);
    ASSERT_TRUE(error);
    EXPECT_EQ(unsent(), 1u);
    EXPECT_TRUE(SKPaymentQueue::defaultQueue()->transactions().empty());
    // The fault must be gone before registerUser, because the registration is what sends the
    // waiting receipt again.
    server.clearFaults();
    registerUser("42", "tok-42");
    ASSERT_TRUE(runUntil([&] { return unsent() == 0; }));
    EXPECT_EQ(pay.credits().size(), 1u);

    // A receipt the server already credited (2003000008) leaves the list too.
    auto record = make<VXPApplePayResultModel>(VXPAppleProductModel::productWithId(kCoinSix, 1, ""));
    record->userId = "42";
    record->userRole = 2;
    // Signed with the transaction id credited above, so the server meets it a second time.
    record->receipt = storeReceipt(pay.credits().begin()->first, kCoinSix);
    manager()->unSubmitPays->addObject(record->toJson());
    manager()->startSubmitPay();
    ASSERT_TRUE(runUntil([&] { return unsent() == 0; }));
}

TEST_F(ApplePurchaseTest, UnsentReceiptsTakeTurnsAndAnotherUsersIsNeverSent) {
    auto recordOf = [this](const std::string& user, const std::string& product) {
        auto r = make<VXPApplePayResultModel>(VXPAppleProductModel::productWithId(product, 1, ""));
        r->userId = user;
        r->userRole = 2;
        r->receipt = storeReceipt("T-" + product, product);
        return r->toJson();
    };
    // Both records belong to user 7 while 42 is registered. One pass moves the head to the tail,
    // so [a, b] becomes [b, a], and the unchanged request count shows that neither went out.
    Json a = recordOf("7", kCoinSix), b = recordOf("7", "com.quorvel.student.coin30");
    manager()->unSubmitPays->addObjects({a, b});
    size_t before = server.requests().size();
    manager()->startSubmitPay();
    runUntilIdle();
    ASSERT_EQ(unsent(), 2u);
    EXPECT_EQ(*manager()->unSubmitPays->objectAtIndex(0), b);
    EXPECT_EQ(*manager()->unSubmitPays->objectAtIndex(1), a);
    EXPECT_EQ(server.requests().size(), before);
    // An index past the end reads as null.
    EXPECT_FALSE(manager()->unSubmitPays->objectAtIndex(2));
}

// A's purchase completes after the process ended; B starts the same product later. The late
// transaction still goes out as A's, once A registers again.
TEST_F(ApplePurchaseTest, ALateTransactionIsCreditedToTheUserWhoStartedIt) {
    bool done = false;
    StoreService::shared()->deliverOutcome(StoreOutcome::Interrupted);
    manager()->payForApplePurchaseWithProduct(VXPAppleProductModel::productWithId(kCoinSix, 1, ""),
                                              [&](const Ref<VXPError>&) { done = true; });
    // The callback never comes for an interrupted purchase, so the wait is for the network to fall
    // quiet instead.
    ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));  // the store signs it
    runUntilIdle();
    EXPECT_FALSE(done);
    restart();
    registerUser("43", "tok-43");
    runUntilIdle();
    EXPECT_TRUE(pay.credits().empty());
    // The late transaction has left the store's queue for the unsent list, but 43 is registered
    // and it is 42's, so nothing is credited yet.
    EXPECT_EQ(unsent(), 1u);
    EXPECT_TRUE(SKPaymentQueue::defaultQueue()->transactions().empty());
    EXPECT_FALSE(buy(kCoinSix, StoreOutcome::Purchased));
    ASSERT_EQ(pay.credits().size(), 1u);
    EXPECT_EQ(pay.credits().begin()->second, "43-2");

    registerUser("42", "tok-42");
    ASSERT_TRUE(runUntil([&] { return unsent() == 0; }));
    ASSERT_EQ(pay.credits().size(), 2u);
    size_t toA = 0;
    // Counted by user, so the check does not depend on the order in which the transactions are
    // stored.
    for (const auto& [transaction, user] : pay.credits()) toA += user == "42-2";
    EXPECT_EQ(toA, 1u);
}

TEST_F(ApplePurchaseTest, DamagedStoresReadAsEmpty) {
    auto documents = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true).front();
    // Both stores get a real entry first, so the zero counts at the end come from the damaged
    // files and not from stores that never held anything.
    manager()->unSubmitPays->addObject(Json{{"product", {{"productId", "x"}}}});
    manager()->applePayHistorys->setObject(Json{{"product", {{"productId", "x"}}}}, "x|7-2");
    ASSERT_TRUE(NSStringWriteToFile("[{\"product\"", documents + "/VXPListSave/VXPApplePayUnSubmit", true));
    ASSERT_TRUE(NSStringWriteToFile("{\"a\": ", documents + "/VXPDictionarySave/VXPApplePayApplePayHistory", true));
    // Drops the copies in memory, which forces the stores to read the cut-off JSON from disk.
    restart();
    EXPECT_EQ(unsent(), 0u);
    EXPECT_EQ(manager()->applePayHistorys->count(), 0u);
}

// On the real clock a store's change waits for the disk off the caller, in order: a store of the
// same key made at once sees every change, and the file catches up with the last.
TEST_F(ApplePurchaseTest, OnTheRealClockAChangeLeavesTheCallerYetAStoreOfItsKeySeesIt) {
    PlatformClock::useReal();
    auto list = VXPListSaveModel::listSaveWithCacheKey("real-clock");
    auto dictionary = VXPDictionarySaveModel::dictionarySaveWithCacheKey("real-clock");
    for (int i = 0; i < 30; ++i) {
        list->addObject(i);
        dictionary->setObject(i, "last");
        // Each turn asks for the store by key again: after i = 0 it must count 1, after i = 29 it
        // must count 30, whether or not the disk has caught up.
        ASSERT_EQ(VXPListSaveModel::listSaveWithCacheKey("real-clock")->count(), size_t(i + 1));
        ASSERT_EQ(VXPDictionarySaveModel::dictionarySaveWithCacheKey("real-clock")->objectForKey("last"), Json(i));
    }
    list->removeObject(0);
    EXPECT_EQ(VXPListSaveModel::listSaveWithCacheKey("real-clock")->objectAtIndex(0), Json(1));
    auto documents = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true).front();
    // Removing 0 from the 30 entries leaves 29, and the dictionary's last value is 29. Parsing
    // without exceptions lets a missing or incomplete file count as "not yet", so the poll goes
    // on.
    auto caughtUp = [&] {
        auto listText = NSStringWithContentsOfFile(documents + "/VXPListSave/real-clock");
        auto dictionaryText = NSStringWithContentsOfFile(documents + "/VXPDictionarySave/real-clock");
        return listText && dictionaryText && Json::parse(*listText, nullptr, false).size() == 29 &&
               Json::parse(*dictionaryText, nullptr, false) == Json{{"last", 29}};
    };
    // Steady time, because the wait is for real disk work; ten seconds bound it if the file never
    // catches up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!caughtUp() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(caughtUp());
    // The clock is shared by the process, so it goes back to manual time for the tests that
    // follow.
    PlatformClock::useManual(kStartTime);
}

}  // namespace
