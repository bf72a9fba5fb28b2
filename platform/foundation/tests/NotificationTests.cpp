/*
 * Checks how notifications travel from a post to the observers, and how an observed value reports
 * its sets. Observers register a method or a block on the shared center; a post then reaches those
 * whose name and sender filter match, directly or through an operation queue. The listeners log
 * what they receive, so the tests compare whole logs. Registrations do not keep their observers
 * alive, so a test holds a reference for as long as it expects calls.
 */
#include <string>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSOperationQueue.h"
#include "platform/testing/PlatformTest.h"

namespace {

class Listener : public NSObject {
public:
    std::vector<std::string> got;
    // Logs the name and the text under "k", so one string shows both which post arrived and what
    // it carried. With no user info the part after the colon is empty, as in "b:".
    void onNote(const NSNotification& n) { got.push_back(n.name + ":" + jsonString(n.userInfo, "k")); }
};

class Sender : public NSObject {};

using NotificationTest = PlatformTest;

TEST_F(NotificationTest, ObjectFilterMatchesBySenderIdentity) {
    auto center = NSNotificationCenter::defaultCenter();
    auto all = make<Listener>();
    auto onlyA = make<Listener>();
    auto a = make<Sender>(), b = make<Sender>();
    center->addObserver(all, &Listener::onNote, "kAppLoginInNotification");
    // The last argument limits this observer to posts sent by that very object. Of the senders a,
    // b and null below, it hears the first alone.
    center->addObserver(onlyA, &Listener::onNote, "kAppLoginInNotification", a);
    center->postNotificationName("kAppLoginInNotification", a, {{"k", "1"}});
    center->postNotificationName("kAppLoginInNotification", b, {{"k", "2"}});
    center->postNotificationName("kAppLoginInNotification", nullptr, {{"k", "3"}});
    center->postNotificationName("other", a);
    EXPECT_EQ(all->got,
              (std::vector<std::string>{"kAppLoginInNotification:1", "kAppLoginInNotification:2", "kAppLoginInNotification:3"}));
    EXPECT_EQ(onlyA->got, (std::vector<std::string>{"kAppLoginInNotification:1"}));
}

TEST_F(NotificationTest, DeadObserverIsSkippedAndDropped) {
    auto center = NSNotificationCenter::defaultCenter();
    auto alive = make<Listener>();
    center->addObserver(alive, &Listener::onNote, "n");
    {
        auto gone = make<Listener>();
        center->addObserver(gone, &Listener::onNote, "n");
        EXPECT_EQ(center->observerCount(), 2u);
    }
    // The scope above released the last reference to the second listener. This post must pass over
    // it without a call, and the count is then 1.
    center->postNotificationName("n");
    EXPECT_EQ(alive->got.size(), 1u);
    EXPECT_EQ(center->observerCount(), 1u);
}

TEST_F(NotificationTest, RemovalByNameAndWhole) {
    auto center = NSNotificationCenter::defaultCenter();
    auto l = make<Listener>();
    center->addObserver(l, &Listener::onNote, "a");
    center->addObserver(l, &Listener::onNote, "b");
    // Removal by name leaves the registration for "b" in place; the call without a name further
    // down ends that one too.
    center->removeObserver(l.get(), "a");
    center->postNotificationName("a");
    center->postNotificationName("b");
    EXPECT_EQ(l->got, (std::vector<std::string>{"b:"}));
    center->removeObserver(l.get());
    center->postNotificationName("b");
    EXPECT_EQ(l->got.size(), 1u);
}

TEST_F(NotificationTest, ObserverRemovedByAnEarlierHandlerIsNotCalled) {
    auto center = NSNotificationCenter::defaultCenter();
    auto first = make<Listener>(), second = make<Listener>();
    // This handler is registered first and removes the second observer while the post is still
    // being delivered. Delivery must therefore check that an observer is still registered just
    // before calling it, not work blindly from a list taken at the start.
    center->addObserver(
        first, [&](const NSNotification&) { center->removeObserver(second.get()); }, "n");
    center->addObserver(second, &Listener::onNote, "n");
    center->postNotificationName("n");
    EXPECT_TRUE(second->got.empty());
}

TEST_F(NotificationTest, BlockObserverOnMainQueueRunsLaterAndStopsWhenRemoved) {
    auto center = NSNotificationCenter::defaultCenter();
    int calls = 0;
    auto token = center->addObserverForName("n", nullptr, NSOperationQueue::mainQueue(), [&](const NSNotification&) { ++calls; });
    center->postNotificationName("n");
    // The block is queued even though the post comes from the main thread, so it has not run until
    // the loop turns.
    EXPECT_EQ(calls, 0);
    runUntilIdle();
    EXPECT_EQ(calls, 1);
    center->removeObserver(token.get());
    center->postNotificationName("n");
    // The loop has to turn before the count is read: a block still registered would run here, and
    // without this line the check would pass regardless.
    runUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationTest, ObservableFiresOnEverySetEqualValuesToo) {
    Observable<double> offset{0};
    auto owner = make<Listener>();
    std::vector<std::pair<double, double>> seen;
    offset.observe(owner, [&](double o, double n) { seen.emplace_back(o, n); });
    offset = 5;
    offset = 5;
    // The observation ends with its owner, so the set to 7 goes unseen. The two sets of 5 before
    // it give the pairs (0, 5) and (5, 5).
    owner.reset();
    offset = 7;
    EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{{0, 5}, {5, 5}}));
    EXPECT_EQ(offset.observerCount(), 0u);
}

}  // namespace
