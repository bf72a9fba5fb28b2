/*
 * Checks that preferences can be read back at once, reach their JSON file at the right moment and
 * survive into a new instance. Tests set values, then end the main loop's turn, call synchronize()
 * or drop the last instance, and read the file itself through the fixture, so that memory and disk
 * are checked apart. Whether a write happened is told by the file's inode, since a write replaces
 * the file. One test switches to the real clock and has to switch back at its end; another passes
 * its home folder to a child process through the environment.
 */
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/testing/ChildTest.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/testing/PlatformTest.h"

namespace {

namespace fs = std::filesystem;

class DefaultsTest : public PlatformTest {
protected:
    std::string preferences() const { return home() + "/Library/Preferences"; }
    // Reads the disk and no NSUserDefaults instance. An unreadable file gives null, and damaged
    // text gives a discarded value instead of an exception, so neither can equal the object a test
    // expects.
    Json fileOf(const std::string& name) const {
        auto text = NSStringWithContentsOfFile(preferences() + "/" + name);
        return text ? Json::parse(*text, nullptr, false) : Json();
    }
    // Whether `call` has the file replaced (a new inode) when the main loop's turn ends; a write
    // before the turn's end fails the test.
    bool rewritesAtTheTurnsEnd(const std::string& path, const std::function<void()>& call, const char* what) {
        struct stat before {
        }, during{}, after{};
        // The file must exist before the call: a first write would have no earlier inode to
        // compare with.
        EXPECT_EQ(::stat(path.c_str(), &before), 0) << what;
        call();
        // Taken after the call but before the loop turns; an inode that has already changed here
        // means the write did not wait.
        EXPECT_EQ(::stat(path.c_str(), &during), 0) << what;
        runUntilIdle();
        EXPECT_EQ(::stat(path.c_str(), &after), 0) << what;
        EXPECT_EQ(before.st_ino, during.st_ino) << what << ": written before the turn ended";
        return before.st_ino != after.st_ino;
    }
};

TEST_F(DefaultsTest, AbsentKeysReadAsTheTypedDefaults) {
    auto d = NSUserDefaults::standardUserDefaults();
    EXPECT_FALSE(d->boolForKey("missing"));
    EXPECT_EQ(d->integerForKey("missing"), 0);
    EXPECT_EQ(d->doubleForKey("missing"), 0);
    // Text, data and objects can show that a key is absent, while a flag or a number read this way
    // cannot be told from a stored false or 0.
    EXPECT_FALSE(d->stringForKey("missing"));
    EXPECT_FALSE(d->dataForKey("missing"));
    EXPECT_TRUE(d->objectForKey("missing").is_null());
}

TEST_F(DefaultsTest, ValuesSurviveANewInstanceThatReadsTheFile) {
    {
        // Held in its own block so that this instance is gone before the next is made, which then
        // has to load the values from the file.
        auto d = make<NSUserDefaults>("com.example.suite");
        d->setBool(true, "flag");
        d->setInteger(42, "count");
        d->setDouble(2.5, "ratio");
        d->setString("北京", "city");
        d->setObject(Json{{"city_id", 110}, {"name", "北京"}}, "cityDic");
        d->setData(Bytes{0, 1, 2, 255}, "blob");
        // A quarter of a second is exact in binary, so the date can be compared for equality after
        // its trip through the file.
        d->setDate(NSDate(kStartTime + 0.25), "when");
        d->setString("gone", "temporary");
        d->setObject(nullptr, "temporary");  // nil removes
    }
    auto again = make<NSUserDefaults>("com.example.suite");
    EXPECT_TRUE(again->boolForKey("flag"));
    EXPECT_EQ(again->integerForKey("count"), 42);
    EXPECT_EQ(again->doubleForKey("ratio"), 2.5);
    EXPECT_EQ(again->stringForKey("city"), "北京");
    EXPECT_EQ(again->stringForKey("count"), "42");  // numbers read as text too
    EXPECT_EQ(again->objectForKey("cityDic"), (Json{{"city_id", 110}, {"name", "北京"}}));
    EXPECT_EQ(again->dataForKey("blob"), (Bytes{0, 1, 2, 255}));
    EXPECT_EQ(again->dateForKey("when")->timeIntervalSince1970(), kStartTime + 0.25);
    EXPECT_FALSE(again->dictionaryRepresentation().contains("temporary"));

    // The file holds the documented forms.
    Json file = fileOf("com.example.suite.json");
    // JSON has no type for bytes, so they are kept as an object with the single key $data and
    // Base64 text: 00 01 02 gives AAEC and ff gives /w==.
    EXPECT_EQ(file["blob"], (Json{{"$data", "AAEC/w=="}}));
    EXPECT_FALSE(file.contains("temporary"));
}

// A turn's changes are written once, when the main loop's turn ends (the file is replaced: a new
// inode); a turn whose calls change nothing writes nothing.
TEST_F(DefaultsTest, ATurnsChangesAreWrittenOnceAtItsEndAndOnlyIfSomethingChanged) {
    auto d = make<NSUserDefaults>("writes");
    const std::string path = preferences() + "/writes.json";
    // Three changes in one turn, all of them only in memory until the loop is run below.
    d->setInteger(1, "count");
    d->setString("a", "name");
    d->setObject(Json{{"k", 1}}, "dict");
    EXPECT_FALSE(fs::exists(path)) << "written before the turn ended";
    runUntilIdle();
    EXPECT_EQ(fileOf("writes.json"), (Json{{"count", 1}, {"name", "a"}, {"dict", {{"k", 1}}}}));

    // The rows run in order and each starts from what the one before left: count goes from 1 to 2,
    // then to 2.0, then to true. A change of type counts as a change even when the numbers are
    // equal.
    struct Case {
        const char* what;
        std::function<void()> call;
        bool rewrites;
    } cases[] = {
        {"removing an absent key", [&] { d->removeObjectForKey("absent"); }, false},
        {"the same integer", [&] { d->setInteger(1, "count"); }, false},
        {"the same text", [&] { d->setString("a", "name"); }, false},
        {"another integer", [&] { d->setInteger(2, "count"); }, true},
        {"an equal number of another type", [&] { d->setDouble(2.0, "count"); }, true},
        {"true where 2.0 was", [&] { d->setBool(true, "count"); }, true},
        {"an equal dictionary",
         [&] {
             d->setObject(Json{{"k", 1}}, "dict");
         },
         true},  // not compared
        {"removing a present key", [&] { d->removeObjectForKey("name"); }, true},
    };
    for (const auto& c : cases) EXPECT_EQ(rewritesAtTheTurnsEnd(path, c.call, c.what), c.rewrites) << c.what;
    Json file = fileOf("writes.json");
    // A JSON true equals neither 2 nor 2.0, so this also shows that the type set last is the one
    // in the file.
    EXPECT_EQ(file["count"], true);
    EXPECT_FALSE(file.contains("name"));
}

// Whole numbers read back from the file (unsigned when not negative) are the values a later
// launch sets again: the same value writes nothing, and a negative one is never taken for the
// large unsigned one of the same bits.
TEST_F(DefaultsTest, NumbersReadBackFromTheFileAreComparedByValue) {
    const std::string path = preferences() + "/numbers.json";
    {
        // This instance ends with the block and writes the file, so the next one compares against
        // numbers parsed from text and not against the ones set here.
        auto first = make<NSUserDefaults>("numbers");
        first->setInteger(3, "count");
        first->setInteger(0, "index");
        // The largest 64-bit unsigned number has all bits set, just like -1 in a signed one. A
        // comparison by bits would take the later -1 for the same value and skip its write.
        first->setObject(Json(std::numeric_limits<uint64_t>::max()), "huge");
    }
    auto d = make<NSUserDefaults>("numbers");
    struct Case {
        const char* what;
        std::function<void()> call;
        bool rewrites;
    } cases[] = {
        {"the same positive integer", [&] { d->setInteger(3, "count"); }, false},
        {"the same zero", [&] { d->setInteger(0, "index"); }, false},
        {"-1 where the largest unsigned was", [&] { d->setInteger(-1, "huge"); }, true},
        {"another integer", [&] { d->setInteger(4, "count"); }, true},
    };
    for (const auto& c : cases) EXPECT_EQ(rewritesAtTheTurnsEnd(path, c.call, c.what), c.rewrites) << c.what;
    EXPECT_EQ(fileOf("numbers.json"), (Json{{"count", 4}, {"index", 0}, {"huge", -1}}));
}

// What has not been written yet is written by synchronize(), by the last instance's going, and at
// exit (a child process that ends without turning its loop).
TEST_F(DefaultsTest, SynchronizeTheLastInstanceAndExitWriteWhatIsPending) {
    auto d = make<NSUserDefaults>("pending");
    d->setString("now", "sync");
    // The loop has not turned since the change, so the file can have its content from this call
    // alone.
    EXPECT_TRUE(d->synchronize());
    EXPECT_EQ(fileOf("pending.json")["sync"], "now");
    d->setString("gone", "last");
    // Drops the suite's only instance, again without a turn of the loop, so its going has to write
    // the key.
    d.reset();
    EXPECT_EQ(fileOf("pending.json")["last"], "gone");

    // The child test looks for two variables and skips itself unless both are set: this one, with
    // the home to write in, and the one named in the call below.
    setenv("QUORVEL_DEFAULTS_EXIT_HOME", home().c_str(), 1);
    EXPECT_EQ(runTestInChild("DefaultsChild.ExitsWithAChangeOfItsLastTurn", "QUORVEL_DEFAULTS_EXIT_CHILD"), 0);
    // The environment belongs to the whole process, so the variable would otherwise stay set for
    // the tests that follow.
    unsetenv("QUORVEL_DEFAULTS_EXIT_HOME");
    // The exit status alone proves little, because a skipped child ends with 0 too. The content of
    // the file shows that the change was saved.
    EXPECT_EQ(fileOf("at-exit.json"), (Json{{"k", "written at exit"}}));
}

// On the real clock a turn's write and synchronize()'s wait for the disk on a queue of their
// own, not on the caller's thread; the file catches up with the latest values, and the last
// instance writes what is still on its way.
TEST_F(DefaultsTest, OnTheRealClockWritesLeaveTheCallerAndTheFileCatchesUp) {
    PlatformClock::useReal();
    auto d = make<NSUserDefaults>("real-clock");
    // Each pass ends a turn of its own, so several writes of the same file can be under way at
    // once.
    for (int i = 1; i <= 5; ++i) {
        d->setInteger(i, "count");
        NSRunLoop::mainRunLoop()->runOnce(0);
    }
    d->setInteger(55, "synchronized");
    // True does not yet mean that the file is current; the polling below waits for that.
    EXPECT_TRUE(d->synchronize());
    // The object check comes first because the file may not exist yet, in which case fileOf gives
    // null.
    auto caughtUp = [&] {
        Json file = fileOf("real-clock.json");
        return file.is_object() && file["count"] == 5 && file["synchronized"] == 55;
    };
    // A steady clock cannot be set back during the wait. The limit turns a write that never
    // arrives into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!caughtUp() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked once more because the loop above ends in the same way on success and on timeout.
    EXPECT_TRUE(caughtUp()) << fileOf("real-clock.json").dump();
    // Older writes still queued find the file newer and leave it.
    d->setInteger(6, "count");
    NSRunLoop::mainRunLoop()->runOnce(0);
    // The write of 6 may still be queued at this point. The file is read right after without any
    // waiting, so it must be up to date by the time the last instance is gone.
    d.reset();
    EXPECT_EQ(fileOf("real-clock.json")["count"], 6);
    auto later = make<NSUserDefaults>("real-clock");
    EXPECT_EQ(later->integerForKey("count"), 6);
    // Undoes the switch at the top, so that the manual clock is in force again when the test ends.
    PlatformClock::useManual(kStartTime);
}

// The child of the test above: a change and then exit, with the instance still alive.
TEST(DefaultsChild, ExitsWithAChangeOfItsLastTurn) {
    const char* home = std::getenv("QUORVEL_DEFAULTS_EXIT_HOME");
    // In an ordinary run the variables are absent and the test must skip, since the std::exit
    // below would end the whole test program.
    if (!std::getenv("QUORVEL_DEFAULTS_EXIT_CHILD") || !home) GTEST_SKIP() << "runs only as a child of DefaultsTest";
    // Set before the suite is opened, so that its file lands in the parent's home, where the
    // parent looks for it.
    PlatformHome::setPath(home);
    // Never destroyed: only the exit's own write can save the change.
    auto* d = new Ref<NSUserDefaults>(make<NSUserDefaults>("at-exit"));
    (*d)->setString("written at exit", "k");
    // Still runs exit handlers and static destructors, which _exit would not; the heap object
    // above is not destroyed by it.
    std::exit(0);
}

TEST_F(DefaultsTest, StandardSuiteIsNamedByTheBundleIdentifierAndResetsWithSingletons) {
    NSUserDefaults::standardUserDefaults()->setInteger(7, "SelectedTabBarIndex");
    runUntilIdle();
    EXPECT_EQ(fileOf("com.quorvel.student.json")["SelectedTabBarIndex"], 7);
    // Drops the standard instance, so the 7 read next has to come from what was stored.
    Singletons::resetAll();
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->integerForKey("SelectedTabBarIndex"), 7);
    NSUserDefaults::standardUserDefaults()->removeObjectForKey("SelectedTabBarIndex");
    // The loop has not turned since the removal, so the reset must not lose it: if it did, the old
    // 7 would come back from the file.
    Singletons::resetAll();
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->integerForKey("SelectedTabBarIndex"), 0);
}

TEST_F(DefaultsTest, RegisteredDefaultsFillAbsentKeysButAreNeverWritten) {
    auto d = make<NSUserDefaults>("reg");
    // Registered values lie beneath the stored ones and answer only while the suite has no value
    // of its own for the key.
    d->registerDefaults({{"cacheResolution", "标清"}, {"operatorCanCache", true}});
    EXPECT_EQ(d->stringForKey("cacheResolution"), "标清");
    EXPECT_TRUE(d->boolForKey("operatorCanCache"));
    d->setString("高清", "cacheResolution");
    EXPECT_EQ(d->stringForKey("cacheResolution"), "高清");
    // Takes away the stored value alone, so the registered one shows through again.
    d->removeObjectForKey("cacheResolution");
    EXPECT_EQ(d->stringForKey("cacheResolution"), "标清");
    EXPECT_EQ(d->dictionaryRepresentation()["operatorCanCache"], true);
    runUntilIdle();

    // The file exists because a key was set and removed within the turn, yet it must hold neither
    // that key nor a registered one.
    Json file = fileOf("reg.json");
    EXPECT_TRUE(file.is_object());
    EXPECT_FALSE(file.contains("operatorCanCache"));
    EXPECT_FALSE(file.contains("cacheResolution"));
    d.reset();
    // The registration went with the last instance, so it has to be made again after each start,
    // before the defaults are read.
    EXPECT_FALSE(make<NSUserDefaults>("reg")->boolForKey("operatorCanCache"));
}

TEST_F(DefaultsTest, InstancesOfOneSuiteShareTheirValuesAndSuitesAreApart) {
    auto a = make<NSUserDefaults>("shared");
    auto b = make<NSUserDefaults>("shared");
    auto other = make<NSUserDefaults>("other");
    a->setString("x", "k");
    // Read without a turn of the loop in between, so the value is shared in memory and does not
    // travel through the file.
    EXPECT_EQ(b->stringForKey("k"), "x");
    EXPECT_FALSE(other->stringForKey("k"));
}

TEST_F(DefaultsTest, SuiteNamesCannotLeaveThePreferencesFolder) {
    // Taken literally the name climbs from Library/Preferences two levels up to the home, which is
    // why the home is searched for escape.json below.
    auto d = make<NSUserDefaults>("../../escape");
    d->setBool(true, "k");
    EXPECT_EQ(fs::path(d->filePath()).parent_path(), fs::path(preferences()));
    EXPECT_FALSE(fs::exists(home() + "/escape.json"));
    // The same name has to lead to the same suite again, however it is turned into a file name.
    EXPECT_TRUE(make<NSUserDefaults>("../../escape")->boolForKey("k"));
}

TEST_F(DefaultsTest, WritesLeaveNoTemporaryFilesAndADamagedFileStartsEmpty) {
    auto d = make<NSUserDefaults>("atomic");
    // The comma keeps both calls in the loop's body, so each change gets a turn and a write of its
    // own, twenty in all.
    for (int i = 0; i < 20; ++i) d->setInteger(i, "k" + std::to_string(i)), runUntilIdle();
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(preferences())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"atomic.json"});
    d.reset();

    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the suite is opened.
    std::ofstream(preferences() + "/damaged.json") << "{\"half\": ";
    auto damaged = make<NSUserDefaults>("damaged");
    EXPECT_TRUE(damaged->objectForKey("half").is_null());
    // Damaged content does not block the suite: the next change replaces it with a complete file.
    damaged->setInteger(1, "k");
    runUntilIdle();
    EXPECT_EQ(fileOf("damaged.json"), (Json{{"k", 1}}));
}

TEST_F(DefaultsTest, ConcurrentWritersLoseNothing) {
    auto d = make<NSUserDefaults>("threads");
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        // The instance is captured by value, so each thread keeps a reference of its own while it
        // writes.
        writers.emplace_back([d, t] {
            for (int i = 0; i < 25; ++i) d->setInteger(i, "t" + std::to_string(t) + "-" + std::to_string(i));
        });
    }
    for (auto& w : writers) w.join();
    // Comes after the joins, when the threads' references are gone, so this is the last one and
    // its going writes the file.
    d.reset();
    // Four threads with 25 differently named keys each make 100; a lost update would leave fewer.
    EXPECT_EQ(fileOf("threads.json").size(), 100u);
}

}  // namespace
