#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSKeyValueObserving.h"
#include "platform/testing/PlatformTest.h"

namespace {

class Profile : public NSObject {
public:
    std::optional<std::string> nickname, address;
};

class Watcher : public NSObject {
public:
    std::vector<std::string> seen;
    void watch(const Ref<Profile>& profile, const std::string& key) {
        NSKeyValueObserving::shareInstance()->addObserver(profile.get(), key, self(), [this, key](const Json& o, const Json& n) {
            seen.push_back(key + ":" + (o.is_null() ? "nil" : o.get<std::string>()) + ">" +
                           (n.is_null() ? "nil" : n.get<std::string>()));
        });
    }
};

using KeyValueObservingTest = PlatformTest;

TEST_F(KeyValueObservingTest, TellsOldAndNewValueOfTheObservedKeyOnly) {
    auto profile = make<Profile>();
    auto watcher = make<Watcher>();
    watcher->watch(profile, "nickname");
    setValueForKey(profile, "nickname", &Profile::nickname, std::string("小明"));
    setValueForKey(profile, "nickname", &Profile::nickname, std::string("小明"));  // equal values are told too
    setValueForKey(profile, "address", &Profile::address, std::string("北京"));
    setValueForKey(profile, "nickname", &Profile::nickname, std::nullopt);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"nickname:nil>小明", "nickname:小明>小明", "nickname:小明>nil"}));
    EXPECT_EQ(profile->address, "北京");
}

TEST_F(KeyValueObservingTest, RemovedOrDeadObserversAndOtherObjectsAreNotTold) {
    auto profile = make<Profile>(), other = make<Profile>();
    auto kept = make<Watcher>(), removed = make<Watcher>();
    kept->watch(profile, "nickname");
    removed->watch(profile, "nickname");
    {
        auto dead = make<Watcher>();
        dead->watch(profile, "nickname");
    }
    NSKeyValueObserving::shareInstance()->removeObserver(profile.get(), removed.get());
    setValueForKey(other, "nickname", &Profile::nickname, std::string("别人"));
    setValueForKey(profile, "nickname", &Profile::nickname, std::string("a"));
    EXPECT_EQ(kept->seen, (std::vector<std::string>{"nickname:nil>a"}));
    EXPECT_TRUE(removed->seen.empty());
    EXPECT_EQ(NSKeyValueObserving::shareInstance()->observerCount(profile.get()), 1u);
}

// An observer that stops observing while it is told (as a screen replacing its model does) is
// told once, and one removed by an earlier observer of the same change is not told at all.
TEST_F(KeyValueObservingTest, ObserversRemovedDuringANotificationAreSafe) {
    auto profile = make<Profile>();
    auto first = make<Watcher>(), second = make<Watcher>();
    auto kvo = NSKeyValueObserving::shareInstance();
    kvo->addObserver(profile.get(), "nickname", first, [&](const Json&, const Json&) {
        first->seen.push_back("told");
        kvo->removeObserver(profile.get(), first.get());
        kvo->removeObserver(profile.get(), second.get());
    });
    second->watch(profile, "nickname");
    setValueForKey(profile, "nickname", &Profile::nickname, std::string("x"));
    setValueForKey(profile, "nickname", &Profile::nickname, std::string("y"));
    EXPECT_EQ(first->seen, std::vector<std::string>{"told"});
    EXPECT_TRUE(second->seen.empty());
}

}  // namespace
