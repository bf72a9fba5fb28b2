/*
 * Carries a payment from the app's request to a transaction the app has finished. addPayment()
 * puts a transaction in transactions_, checks it and waits for an answer from StoreService; the
 * answer moves its state on, and update() saves the whole list before tell() reports the change on
 * the main queue. A purchase takes one hop more: StoreReceipt::request must bring a receipt before
 * the state becomes purchased. When the queue is made, load() reads the list back and waits again
 * for the answers still owed, so a payment outlives the process that started it.
 */
#include "platform/store/SKPaymentQueue.h"

#include <algorithm>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/storage/WriteBehindFile.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/store/StoreReceipt.h"
#include "platform/store/StoreService.h"

namespace {
// What the store says of each failure.
const char* failureText(long code) {
    // Used for a fresh failure and again by load(), since the file keeps the code and not the
    // text. Codes without a case of their own, SKErrorUnknown (0) and SKErrorClientInvalid (1)
    // among them, get the "cannot connect to the store" text.
    switch (code) {
        case SKErrorPaymentCancelled: return "用户已取消";
        case SKErrorPaymentInvalid: return "购买项目无效";
        case SKErrorPaymentNotAllowed: return "不允许购买";
        default: return "无法连接到商店";
    }
}

// The first library folder of the user, or "Library" under the home directory when the search
// finds none, so front() is not called on an empty list.
std::string libraryFolder() {
    auto folders = NSSearchPathForDirectoriesInDomains(NSLibraryDirectory, NSUserDomainMask, true);
    return folders.empty() ? NSStringByAppendingPathComponent(NSHomeDirectory(), "Library") : folders.front();
}

// The queue's write waits for the disk (its fsync held the main thread after each purchase): on
// the real clock a queue of its own takes it off the caller, in order.
dispatch_queue_t queueFileWriteQueue() {
    // A function static: queue objects made one after another in a process share it, so the writes
    // of an earlier one stay ahead of those of a later one.
    static dispatch_queue_t queue = dispatch_queue_create("SKPaymentQueue.write");
    return queue;
}
}  // namespace

Ref<SKPaymentQueue> SKPaymentQueue::defaultQueue() { return Singletons::shared<SKPaymentQueue>(); }

// Read afresh on each call, so a changed setting counts from the next payment on. Without the
// setting, payments are allowed.
bool SKPaymentQueue::canMakePayments() { return Settings::shared()->boolean("store.canMakePayments", true); }

// Loading comes before the first payment can be added: nextIdentifier_ has to be read back first,
// or new transactions would repeat identifiers already given out.
void SKPaymentQueue::didInit() { load(); }

// load() and save() both come here for the path, which also picks the WriteBehindFile they share;
// with two different paths load() would miss text handed over but not yet written.
std::string SKPaymentQueue::filePath() {
    return NSStringByAppendingPathComponent(NSStringByAppendingPathComponent(libraryFolder(), "StoreKit"), "transactions.json");
}

void SKPaymentQueue::addTransactionObserver(const Ref<SKPaymentTransactionObserver>& observer) {
    if (!observer) return;
    // An observer already in the list is not added twice and does not hear the pending
    // transactions again; to hear them it must be removed and added anew.
    for (const auto& o : observers_)
        if (o.lock() == observer) return;
    observers_.push_back(observer);
    // A new observer hears every transaction still in the queue.
    if (transactions_.empty()) return;
    // The block holds the observer weakly, so waiting to be told does not keep it alive.
    Weak<SKPaymentTransactionObserver> weak = observer;
    auto me = self<SKPaymentQueue>();
    // The list is copied now, so the block covers what was in the queue when the observer came;
    // later changes reach it through tell().
    auto pending = transactions_;
    dispatch_async(dispatch_get_main_queue(), [me, weak, pending] {
        auto o = weak.lock();
        if (!o) return;
        // A transaction finished between the call and this block is left out, or the observer
        // would be handed one the app is already done with.
        std::vector<Ref<SKPaymentTransaction>> still;
        for (const auto& t : pending)
            if (std::find(me->transactions_.begin(), me->transactions_.end(), t) != me->transactions_.end()) still.push_back(t);
        if (!still.empty()) o->paymentQueue_updatedTransactions(me, still);
    });
}

void SKPaymentQueue::removeTransactionObserver(const Ref<SKPaymentTransactionObserver>& observer) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Weak<SKPaymentTransactionObserver>& o) {
                                        // Entries whose observer is gone are swept out in the same
                                        // pass, as nothing else takes them off the list.
                                        auto s = o.lock();
                                        return !s || s == observer;
                                    }),
                     observers_.end());
}

void SKPaymentQueue::addPayment(const Ref<SKPayment>& payment) {
    if (!payment) return;
    SDKJournal::shared()->record("store", "addPayment");
    // The transaction enters the queue before the checks, so a refused payment is a failed
    // transaction too: saved, told, and kept until the app finishes it.
    auto transaction = make<SKPaymentTransaction>();
    // The counter is added to 1000000000: with nextIdentifier_ at 1 the identifier is "1000000001"
    // and the counter goes to 2. The update() or fail() that follows saves the new counter along
    // with the transaction.
    transaction->transactionIdentifier = std::to_string(1000000000 + nextIdentifier_++);
    transaction->payment = payment;
    transactions_.push_back(transaction);
    // Both refusals set the state before anything is told, so observers hear failed alone, with no
    // purchasing before it. Payments being off is tested first and wins over an unknown product.
    if (!canMakePayments()) return fail(transaction, SKErrorPaymentNotAllowed);
    if (!StoreService::shared()->productWithIdentifier(payment->productIdentifier))
        return fail(transaction, SKErrorPaymentInvalid);
    // Tells the purchasing state, and does so before the wait begins, so that its block is on the
    // main queue ahead of an answer that is already there.
    update(transaction);
    awaitAnswer(transaction);
}

void SKPaymentQueue::awaitAnswer(const Ref<SKPaymentTransaction>& transaction) {
    // Weak on both sides: an answer may be long in coming, and waiting for it should keep neither
    // the queue nor the transaction alive.
    Weak<SKPaymentQueue> weakQueue = weakSelf<SKPaymentQueue>();
    Weak<SKPaymentTransaction> weakTransaction = transaction;
    // The answer lands on the main queue after what observers were told before it, so each
    // hears the state the transaction had when it changed.
    StoreService::shared()->answers_.wait([weakQueue, weakTransaction](const StoreOutcome& outcome) {
        // The hop also keeps answer() from running inside the caller, should wait() call back at
        // once: load() waits in a loop over transactions_.
        dispatch_async(dispatch_get_main_queue(), [weakQueue, weakTransaction, outcome] {
            if (auto queue = weakQueue.lock()) queue->answer(weakTransaction.lock(), outcome);
        });
    });
}

void SKPaymentQueue::answer(const Ref<SKPaymentTransaction>& t, StoreOutcome outcome) {
    // The transaction may be gone, or finished while deferred, by the time its answer comes; such
    // an answer changes nothing.
    if (!t || std::find(transactions_.begin(), transactions_.end(), t) == transactions_.end()) return;
    auto queue = self<SKPaymentQueue>();
    {
        switch (outcome) {
            case StoreOutcome::Purchased:
            case StoreOutcome::Interrupted: {
                // Bought once the store's server has signed the receipt; a store that cannot be
                // reached fails the payment, as the sheet does on the phone.
                NSDate date = NSDate::date();
                // The date is taken when the answer comes, not when the receipt does, and the same
                // value goes to the store and into transactionDate, so the two agree.
                Weak<SKPaymentTransaction> weak = t;
                bool interrupted = outcome == StoreOutcome::Interrupted;
                // Until the receipt arrives the transaction keeps its former state, in memory and
                // on disk. A process that ends in between finds it purchasing or deferred at the
                // next start and waits for an answer again.
                return StoreReceipt::request(t->transactionIdentifier, t->payment->productIdentifier,
                                             date.timeIntervalSince1970(), [queue, weak, date, interrupted](Bytes receipt) {
                                                 auto transaction = weak.lock();
                                                 if (!transaction) return;
                                                 // Empty bytes stand for any failure to get a
                                                 // receipt, so a transaction does not become
                                                 // purchased without one.
                                                 if (receipt.empty()) return queue->fail(transaction, SKErrorUnknown);
                                                 transaction->transactionState = SKPaymentTransactionStatePurchased;
                                                 transaction->transactionDate = date;
                                                 transaction->error = nullptr;
                                                 transaction->transactionReceipt = std::move(receipt);
                                                 // An interrupted purchase is saved like any other
                                                 // but not told; observers hear of it when one is
                                                 // added later, as after a restart.
                                                 queue->update(transaction, interrupted);
                                             });
            }
            // The wait that brought this answer is used up, so a new one is needed for the
            // approval or refusal still to come. The deferred state is told first.
            case StoreOutcome::Deferred:
                t->transactionState = SKPaymentTransactionStateDeferred;
                queue->update(t);
                return queue->awaitAnswer(t);
            case StoreOutcome::Cancelled: return queue->fail(t, SKErrorPaymentCancelled);
            case StoreOutcome::Invalid: return queue->fail(t, SKErrorPaymentInvalid);
            case StoreOutcome::NotAllowed: return queue->fail(t, SKErrorPaymentNotAllowed);
            case StoreOutcome::Failed: return queue->fail(t, SKErrorUnknown);
        }
    }
}

// The failed transaction stays in the queue; finishTransaction() takes it out.
void SKPaymentQueue::fail(const Ref<SKPaymentTransaction>& transaction, long code) {
    transaction->transactionState = SKPaymentTransactionStateFailed;
    transaction->error = NSError::errorWithDomain(SKErrorDomain, code, failureText(code));
    update(transaction);
}

// Saving comes first, so the change has been handed over for the file before an observer can act
// on it.
void SKPaymentQueue::update(const Ref<SKPaymentTransaction>& transaction, bool quietly) {
    save();
    if (!quietly) tell({transaction});
}

void SKPaymentQueue::tell(const std::vector<Ref<SKPaymentTransaction>>& transactions) {
    auto me = self<SKPaymentQueue>();
    // The block holds the queue itself, which therefore lives until the observers have been told.
    // The transactions are shared objects, not snapshots: observers read the state they have when
    // the block runs.
    dispatch_async(dispatch_get_main_queue(), [me, transactions] {
        // The list is read when the block runs, so one removed meanwhile is not told. The loop
        // goes over a copy because an observer may add or remove observers while it is being told.
        auto observers = me->observers_;
        for (const auto& weak : observers)
            if (auto o = weak.lock()) o->paymentQueue_updatedTransactions(me, transactions);
    });
}

void SKPaymentQueue::finishTransaction(const Ref<SKPaymentTransaction>& transaction) {
    // A purchasing transaction still has its answer ahead; taken out now, it would have that
    // answer dropped by answer(). Deferred ones can be finished.
    if (!transaction || transaction->transactionState == SKPaymentTransactionStatePurchasing) return;
    SDKJournal::shared()->record("store", "finishTransaction");
    auto before = transactions_.size();
    // Matched by identifier, not by object, so an object kept from an earlier queue still finishes
    // the transaction that load() made anew.
    transactions_.erase(std::remove_if(transactions_.begin(), transactions_.end(),
                                       [&](const Ref<SKPaymentTransaction>& t) {
                                           return t->transactionIdentifier == transaction->transactionIdentifier;
                                       }),
                        transactions_.end());
    // A transaction that was not in the queue, such as one finished twice, causes no write.
    if (transactions_.size() != before) save();
}

// {"next": n, "transactions": [{"id", "product", "quantity", "username", "state", "date",
// "error", "receipt"}]}; a missing or damaged file is an empty queue.
void SKPaymentQueue::load() {
    // A queue still on its way to the file is read as handed over.
    auto text = WriteBehindFile::forPath(filePath())->pendingText();
    if (!text) text = NSStringWithContentsOfFile(filePath());
    if (!text) return;
    // With these arguments the parser throws nothing and marks damaged text as discarded, which
    // the next line turns into an empty queue.
    Json file = Json::parse(*text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return;
    // With "next" at 4 the next payment becomes "1000000004". A missing or smaller value counts as
    // 1, so the counter does not go below its starting value.
    nextIdentifier_ = std::max(1L, jsonLong(file, "next", 1));
    const Json& list = jsonArray(file, "transactions");
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        // A missing state reads as -1, below the valid range of 0 to 4, so the entry is skipped.
        // One bad entry does not cost the others.
        long state = jsonLong(entry, "state", -1);
        std::string identifier = jsonString(entry, "id");
        if (identifier.empty() || state < SKPaymentTransactionStatePurchasing || state > SKPaymentTransactionStateDeferred)
            continue;
        auto t = make<SKPaymentTransaction>();
        t->transactionIdentifier = identifier;
        t->payment = make<SKPayment>();
        t->payment->productIdentifier = jsonString(entry, "product");
        t->payment->quantity = jsonLong(entry, "quantity", 1);
        t->payment->applicationUsername = jsonString(entry, "username");
        t->transactionState = SKPaymentTransactionState(state);
        if (jsonHas(entry, "date")) t->transactionDate = NSDate(jsonDouble(entry, "date"));
        // Presence decides, not the value: code 0 is SKErrorUnknown, a real failure.
        if (jsonHas(entry, "error")) {
            long code = jsonLong(entry, "error");
            t->error = NSError::errorWithDomain(SKErrorDomain, code, failureText(code));
        }
        // A receipt that does not decode leaves the field empty; the transaction is loaded all the
        // same.
        if (auto receipt = NSData_initWithBase64EncodedString(jsonString(entry, "receipt"))) t->transactionReceipt = *receipt;
        transactions_.push_back(t);
    }
    // Payments still in the sheet or waiting for approval wait for their answer again.
    for (const auto& t : transactions_)
        if (t->transactionState == SKPaymentTransactionStatePurchasing ||
            t->transactionState == SKPaymentTransactionStateDeferred)
            awaitAnswer(t);
}

void SKPaymentQueue::save() const {
    Json list = Json::array();
    for (const auto& t : transactions_) {
        // The payment is read without a check: addPayment() refuses null and load() makes one for
        // each entry, so transactions in the queue have one.
        Json entry = {{"id", t->transactionIdentifier},
                      {"product", t->payment->productIdentifier},
                      {"quantity", t->payment->quantity},
                      {"username", t->payment->applicationUsername},
                      {"state", long(t->transactionState)}};
        // These three keys are written only when there is something to write, and load() takes a
        // missing key as none.
        if (t->transactionDate) entry["date"] = t->transactionDate->timeIntervalSince1970();
        if (t->error) entry["error"] = t->error->code;
        if (!t->transactionReceipt.empty()) entry["receipt"] = NSData_base64EncodedString(t->transactionReceipt);
        list.push_back(entry);
    }
    // The counter is saved beside the list because finished transactions leave the list; without
    // it their identifiers would be given out again after a restart.
    Json file = {{"next", nextIdentifier_}, {"transactions", list}};
    auto write = WriteBehindFile::forPath(filePath());
    // Handing over comes before the write is queued, so a queue loaded in between finds this text
    // as pending and not the older file.
    write->handOver(file.dump());
    dispatch_disk_write(queueFileWriteQueue(), [write] { write->flush(); });
    // On the manual clock this write's outcome; on the real clock, whose caller does not wait, the
    // last one's.
    if (!write->ok()) SDKJournal::shared()->record("store", "saveFailed");
}
