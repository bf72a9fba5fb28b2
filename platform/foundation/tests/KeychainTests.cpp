#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/foundation/storage/Keychain.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/testing/ChildTest.h"
#include "platform/testing/PlatformTest.h"

namespace {

namespace fs = std::filesystem;

class KeychainTest : public PlatformTest {
protected:
    static unsigned mode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
    static std::optional<std::string> read(const KeychainQuery& q) {
        KeychainItem item;
        if (Keychain::shared()->copyMatching(q, &item) != errSecSuccess) return std::nullopt;
        return Keychain::text(item.data);
    }
    // The value the file itself holds for (service, account), as another process would read it.
    static std::optional<std::string> inFile(const std::string& path, const std::string& service, const std::string& account) {
        auto text = NSStringWithContentsOfFile(path);
        Json root = text ? Json::parse(*text, nullptr, false) : Json();
        if (!root.is_object() || !root["items"].is_array()) return std::nullopt;
        for (const auto& entry : root["items"])
            if (entry["service"] == service && entry["account"] == account)
                if (auto data = NSPropertyListSerialization::dataFromJson(entry["data"])) return Keychain::text(*data);
        return std::nullopt;
    }
    // Waits (in real time, bounded) for what another thread does to the disk.
    static bool eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    }
};

TEST_F(KeychainTest, AddReadUpdateDeleteReportThePlatformStatuses) {
    auto kc = Keychain::shared();
    KeychainQuery token{"com.quorvel.student", "auth_token", std::nullopt};
    EXPECT_EQ(kc->copyMatching(token, nullptr), errSecItemNotFound);
    EXPECT_EQ(kc->updateItem(token, Keychain::bytes("x")), errSecItemNotFound);
    EXPECT_EQ(kc->deleteItem(token), errSecItemNotFound);

    EXPECT_EQ(kc->addItem({token.service, token.account, "", Keychain::bytes("t-1")}), errSecSuccess);
    EXPECT_EQ(kc->addItem({token.service, token.account, "", Keychain::bytes("t-2")}), errSecDuplicateItem);
    EXPECT_EQ(read(token), "t-1");
    // The same account under another service is another item.
    EXPECT_FALSE(read({"other.service", "auth_token", std::nullopt}));

    EXPECT_EQ(kc->updateItem(token, Keychain::bytes("t-3")), errSecSuccess);
    EXPECT_EQ(read(token), "t-3");
    EXPECT_EQ(kc->deleteItem(token), errSecSuccess);
    EXPECT_FALSE(read(token));
    EXPECT_EQ(kc->deleteItem(token), errSecItemNotFound);
}

TEST_F(KeychainTest, ItemsSurviveReopenInAFileOfMode0600) {
    mode_t saved = ::umask(0);  // a file made without an explicit mode would come out 0666
    Keychain::shared()->addItem({"svc", "passwd", "", Keychain::bytes("秘密\x01")});
    std::string path = home() + "/Library/Keychain.json";
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(mode(path), 0600u);

    Singletons::resetAll();
    EXPECT_EQ(read({"svc", "passwd", std::nullopt}), "秘密\x01");
    Keychain::shared()->updateItem({"svc", "passwd", std::nullopt}, Keychain::bytes("new"));
    EXPECT_EQ(mode(path), 0600u);  // the rewrite keeps it private
    EXPECT_EQ(read({"svc", "passwd", std::nullopt}), "new");
    ::umask(saved);
}

// An update to the value an item already holds succeeds and leaves its file as it is; a change
// still rewrites it.
TEST_F(KeychainTest, AnUpdateToTheSameValueLeavesTheFileAlone) {
    auto kc = Keychain::shared();
    const KeychainQuery token{"com.quorvel.student", "auth_token", std::nullopt};
    ASSERT_EQ(kc->addItem({token.service, token.account, "", Keychain::bytes("t-1")}), errSecSuccess);
    const std::string path = home() + "/Library/Keychain.json";
    auto inode = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto written = inode();
    ASSERT_NE(written, 0u);
    EXPECT_EQ(kc->updateItem(token, Keychain::bytes("t-1")), errSecSuccess);
    EXPECT_EQ(inode(), written);  // a rewrite would have renamed a new file over it
    EXPECT_EQ(kc->updateItem(token, Keychain::bytes("t-2")), errSecSuccess);
    EXPECT_NE(inode(), written);
    EXPECT_EQ(read(token), "t-2");
}

TEST_F(KeychainTest, ItemsGetTheAppGroupAndTheSharedGroupLivesInTheSharedFolder) {
    Settings::shared()->set("keychain.bundleSeedID", "SEED42");
    auto kc = Keychain::shared();
    // The seed probe: add without a group, read the group back.
    ASSERT_EQ(kc->addItem({"", "bundleSeedID", "", {}}), errSecSuccess);
    KeychainItem probe;
    ASSERT_EQ(kc->copyMatching({"", "bundleSeedID", std::nullopt}, &probe), errSecSuccess);
    EXPECT_EQ(probe.accessGroup, "SEED42.com.quorvel.student");

    ASSERT_EQ(kc->addItem({"family.service", "VXUUID", "SEED42.family", Keychain::bytes("UUID-1")}), errSecSuccess);
    std::string shared = home() + "/SharedKeychain/SEED42.family.json";
    ASSERT_TRUE(fs::exists(shared));
    EXPECT_EQ(mode(shared), 0600u);
    EXPECT_EQ(read({"family.service", "VXUUID", "SEED42.family"}), "UUID-1");
    EXPECT_EQ(read({"family.service", "VXUUID", std::nullopt}), "UUID-1");  // found without naming the group
    EXPECT_FALSE(read({"family.service", "VXUUID", "SEED42.com.quorvel.student"}));

    // Another app of the maker (another home, same shared folder) sees the item.
    PlatformHome::setPath(home() + "/other-app");
    EXPECT_EQ(read({"family.service", "VXUUID", "SEED42.family"}), "UUID-1");
    EXPECT_FALSE(read({"", "bundleSeedID", std::nullopt}));
}

// What was read is kept only for the places it was read from: a setting changed in process that
// moves the shared folder, or makes another group the app's own, is seen on the next read.
TEST_F(KeychainTest, ASettingThatMovesTheFilesIsSeenOnTheNextRead) {
    Settings::shared()->set("keychain.bundleSeedID", "SEED42");
    auto kc = Keychain::shared();
    ASSERT_EQ(kc->addItem({"svc", "token", "", Keychain::bytes("mine")}), errSecSuccess);
    EXPECT_FALSE(read({"family.service", "VXUUID", std::nullopt}));
    const std::string elsewhere = home() + "/ElsewhereKeychain";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere + "/SEED42.family.json")
        << R"({"items":[{"service":"family.service","account":"VXUUID","accessGroup":"SEED42.family",)"
           R"("data":{"$data":"VVVJRA=="}}]})";
    Settings::shared()->set("keychain.sharedAccessGroupFolder", elsewhere);
    EXPECT_EQ(read({"family.service", "VXUUID", std::nullopt}), "UUID");

    EXPECT_EQ(read({"svc", "token", "SEED42.com.quorvel.student"}), "mine");
    Settings::shared()->set("keychain.bundleSeedID", "OTHER");
    EXPECT_FALSE(read({"svc", "token", "SEED42.com.quorvel.student"}));  // no longer the app's own group

    // Settings made again (the next test's, a new process's) hold none of the old overrides.
    Singletons::resetAll();
    const std::string group = Keychain::defaultAccessGroup();
    auto settings = Settings::shared();
    EXPECT_EQ(group, settings->string("keychain.bundleSeedID") + "." + settings->string("bundle.identifier"));
}

// Another process writes the files behind this one's back: each read sees the files as they
// are now, whether a file was replaced, edited in place or added to the shared folder.
TEST_F(KeychainTest, WritesByAnotherProcessAreSeenOnTheNextRead) {
    auto kc = Keychain::shared();
    ASSERT_EQ(kc->addItem({"svc", "token", "", Keychain::bytes("mine")}), errSecSuccess);
    EXPECT_EQ(read({"svc", "token", std::nullopt}), "mine");
    std::string path = home() + "/Library/Keychain.json";
    std::string text = *NSStringWithContentsOfFile(path);
    auto rewrite = [&](const std::string& from, const std::string& to) {
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
    };

    rewrite("bWluZQ==", "b3RoZXI=");  // "mine" becomes "other", the file replaced by a rename
    std::ofstream(path + ".new") << text;
    fs::rename(path + ".new", path);
    EXPECT_EQ(read({"svc", "token", std::nullopt}), "other");

    rewrite("b3RoZXI=", "dGhpcmQ=");  // "third": the same size, written in place
    std::ofstream(path, std::ios::in | std::ios::out) << text;
    EXPECT_EQ(read({"svc", "token", std::nullopt}), "third");

    EXPECT_FALSE(read({"family.service", "VXUUID", std::nullopt}));
    fs::create_directories(Keychain::sharedKeychainFolder());
    std::ofstream(Keychain::sharedKeychainFolder() + "/SEED.family.json")
        << R"({"items":[{"service":"family.service","account":"VXUUID","accessGroup":"SEED.family",)"
           R"("data":{"$data":"VVVJRA=="}}]})";
    EXPECT_EQ(read({"family.service", "VXUUID", std::nullopt}), "UUID");
}

// What was read before is kept only while nothing changed: a removed file, and a folder taken
// away and made again with other files in it, are seen on the next read.
TEST_F(KeychainTest, RemovedFilesAndARemadeSharedFolderAreSeenOnTheNextRead) {
    auto kc = Keychain::shared();
    ASSERT_EQ(kc->addItem({"svc", "token", "", Keychain::bytes("mine")}), errSecSuccess);
    const std::string folder = Keychain::sharedKeychainFolder();
    auto writeShared =
        [&](const std::string& file, const std::string& base64) {
            std::ofstream(folder + "/" + file)
                << R"({"items":[{"service":"family.service","account":"VXUUID","accessGroup":"SEED.family",)"
                << R"("data":{"$data":")" << base64 << R"("}}]})";
        };
    fs::create_directories(folder);
    writeShared("SEED.family.json", "VVVJRA==");  // "UUID"
    EXPECT_EQ(read({"family.service", "VXUUID", std::nullopt}), "UUID");
    EXPECT_EQ(read({"svc", "token", std::nullopt}), "mine");

    fs::remove(home() + "/Library/Keychain.json");
    EXPECT_FALSE(read({"svc", "token", std::nullopt}));

    fs::remove_all(folder);
    EXPECT_FALSE(read({"family.service", "VXUUID", std::nullopt}));
    fs::create_directories(folder);
    writeShared("OTHER.family.json", "T1RIRVI=");  // "OTHER"
    EXPECT_EQ(read({"family.service", "VXUUID", std::nullopt}), "OTHER");
    writeShared("OTHER.family.json", "VEhJUkQ=");  // "THIRD", in place
    EXPECT_EQ(read({"family.service", "VXUUID", std::nullopt}), "THIRD");
}

TEST_F(KeychainTest, ADamagedFileIsReportedAndNeverOverwritten) {
    std::string path = home() + "/Library/Keychain.json";
    std::ofstream(path) << "{\"items\": [ {\"service\": ";
    auto kc = Keychain::shared();
    EXPECT_EQ(kc->copyMatching({"svc", "a", std::nullopt}, nullptr), errSecDecode);
    EXPECT_EQ(kc->addItem({"svc", "a", "", Keychain::bytes("v")}), errSecDecode);
    EXPECT_EQ(NSStringWithContentsOfFile(path), "{\"items\": [ {\"service\": ");
}

// On the real clock a change waits for the disk on a queue of its own, not in the caller: every
// call after it sees it at once (a group's file that is not in the folder yet included), in the
// order the changes were made, and the files catch up with the last of them.
TEST_F(KeychainTest, OnTheRealClockAChangeLeavesTheCallerAndEveryLaterCallSeesIt) {
    PlatformClock::useReal();
    Settings::shared()->set("keychain.bundleSeedID", "SEED42");
    auto kc = Keychain::shared();
    const KeychainQuery token{"svc", "token", std::nullopt}, device{"family.service", "VXUUID", std::nullopt};
    ASSERT_EQ(kc->addItem({"svc", "token", "", Keychain::bytes("v-0")}), errSecSuccess);
    ASSERT_EQ(kc->addItem({"family.service", "VXUUID", "SEED42.family", Keychain::bytes("UUID-1")}), errSecSuccess);
    EXPECT_EQ(read(device), "UUID-1");  // found without naming the group, its file on its way
    EXPECT_EQ(kc->addItem({"svc", "token", "", Keychain::bytes("again")}), errSecDuplicateItem);
    for (int i = 1; i <= 40; ++i) {
        ASSERT_EQ(kc->updateItem(token, Keychain::bytes("v-" + std::to_string(i))), errSecSuccess);
        ASSERT_EQ(read(token), "v-" + std::to_string(i));
    }
    ASSERT_EQ(kc->addItem({"svc", "gone", "", Keychain::bytes("x")}), errSecSuccess);
    ASSERT_EQ(kc->deleteItem({"svc", "gone", std::nullopt}), errSecSuccess);
    EXPECT_FALSE(read({"svc", "gone", std::nullopt}));

    const std::string appFile = home() + "/Library/Keychain.json";
    const std::string sharedFile = Keychain::sharedKeychainFolder() + "/SEED42.family.json";
    EXPECT_TRUE(eventually([&] {
        return inFile(appFile, "svc", "token") == "v-40" && !inFile(appFile, "svc", "gone") &&
               inFile(sharedFile, "family.service", "VXUUID") == "UUID-1";
    }));
    EXPECT_EQ(mode(appFile), 0600u);
    // Once the file holds the changes, it is read as any other: another process's write is seen.
    std::string text = *NSStringWithContentsOfFile(appFile);
    text.replace(text.find("di00MA=="), 8, "b3RoZXI=");  // "v-40" becomes "other"
    std::ofstream(appFile + ".new") << text;
    fs::rename(appFile + ".new", appFile);
    EXPECT_EQ(read(token), "other");
    PlatformClock::useManual(kStartTime);
}

// A change still on its way when the process ends is written at its exit.
TEST_F(KeychainTest, AChangeOnItsWayIsWrittenAtExit) {
    setenv("QUORVEL_KEYCHAIN_EXIT_HOME", home().c_str(), 1);
    EXPECT_EQ(runTestInChild("KeychainChild.ExitsRightAfterAChange", "QUORVEL_KEYCHAIN_EXIT_CHILD"), 0);
    unsetenv("QUORVEL_KEYCHAIN_EXIT_HOME");
    EXPECT_EQ(inFile(home() + "/Library/Keychain.json", "svc", "at-exit"), "written");
}

// The child of the test above: a change on the real clock, then exit.
TEST(KeychainChild, ExitsRightAfterAChange) {
    const char* home = std::getenv("QUORVEL_KEYCHAIN_EXIT_HOME");
    if (!std::getenv("QUORVEL_KEYCHAIN_EXIT_CHILD") || !home) GTEST_SKIP() << "runs only as a child of KeychainTest";
    PlatformHome::setPath(home);
    PlatformClock::useReal();
    if (Keychain::shared()->addItem({"svc", "at-exit", "", Keychain::bytes("written")}) != errSecSuccess) std::exit(2);
    std::exit(0);
}

// A write that cannot reach the disk is reported: on the manual clock by the change itself, on
// the real clock by a later one. The process keeps the changed items, and the next change once
// the disk takes writes again writes them all.
TEST_F(KeychainTest, AWriteThatCannotReachTheDiskIsReportedAndMadeGoodByTheNextChange) {
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "real clock" : "manual clock");
        if (real) PlatformClock::useReal();
        const std::string blocker = home() + (real ? "/blocker-real" : "/blocker-manual");
        std::ofstream(blocker) << "a file where the shared folder's parent should be";
        Settings::shared()->set("keychain.sharedAccessGroupFolder", blocker + "/SharedKeychain");
        auto kc = Keychain::shared();
        const KeychainQuery device{"family.service", "VXUUID", "SEED.family"};
        const OSStatus added = kc->addItem({device.service, device.account, *device.accessGroup, Keychain::bytes("u-0")});
        OSStatus status = added;
        if (real) {
            // The caller does not wait for its own write: a later change reports it.
            for (int i = 1; status == errSecSuccess && i < 2000; ++i) {
                status = kc->updateItem(device, Keychain::bytes("u-" + std::to_string(i)));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        EXPECT_EQ(status, errSecIO);
        EXPECT_TRUE(read(device));  // kept in this process

        fs::remove(blocker);
        // On the real clock this change may still hear of the failed write before it.
        const OSStatus second = kc->addItem({device.service, "second", *device.accessGroup, Keychain::bytes("s")});
        if (!real) EXPECT_EQ(second, errSecSuccess);
        const std::string last = *read(device);
        const std::string file = blocker + "/SharedKeychain/SEED.family.json";
        EXPECT_TRUE(eventually([&] {
            return inFile(file, device.service, device.account) == last && inFile(file, device.service, "second") == "s";
        }));
        EXPECT_EQ(kc->updateItem(device, Keychain::bytes("after")), errSecSuccess);
        EXPECT_TRUE(eventually([&] { return inFile(file, device.service, device.account) == "after"; }));
        PlatformClock::useManual(kStartTime);
    }
}

}  // namespace
