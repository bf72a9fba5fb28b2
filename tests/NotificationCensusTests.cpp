/*
 * Runs the census over the real source tree, where a single finding fails the test, and over small
 * trees that the fixture tests write for themselves. Findings are flattened into one text, so a
 * fixture test compares wording, order and number at once. A fixture test must write its files
 * before it calls census(), which reads them from disk.
 */
#include <gtest/gtest.h>

#include "tests/NotificationCensus.h"
#include "tests/SourceTreeFixture.h"

namespace fs = std::filesystem;

namespace {

// Keeps the census's order, one line per finding. No findings give "", and a finding without a
// name gives a line that starts with ": ".
std::string listFindings(const std::vector<NotificationFinding>& found) {
    std::string text;
    for (const auto& f : found) text += f.name + ": " + f.what + "\n";
    return text;
}

TEST(NotificationCensus, EveryNameOfTheTreeIsPostedAndObservedOrListedWithItsReason) {
    const fs::path root = QUORVEL_SOURCE_DIR;
    const auto found = takeNotificationCensus(root, root / "tests/notification-census.txt");
    EXPECT_TRUE(found.empty()) << listFindings(found);
}

class NotificationCensusFixture : public SourceTreeFixture {
protected:
    // The allow-list sits at the root of the written tree, so a test that writes no allow.txt
    // exercises the unreadable-list case.
    std::string census() { return listFindings(takeNotificationCensus(root(), root() / "allow.txt")); }
};

TEST_F(NotificationCensusFixture, ReportsOneSidedNamesCopiesAndStaleListEntries) {
    // The UserInfoKey constant is neither posted nor observed, yet no finding is expected for it:
    // it is not a notification name.
    write("platform/UIKeyboard.h", R"(
inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIDeviceFlipNotification = "UIDeviceFlipNotification";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
)");
    write("platform/UIKeyboard.cpp", R"(
void UIKeyboard::show() { post(UIKeyboardWillShowNotification, begin, end); }
)");
    write("app/Base/AppNotifications.h", R"(
inline constexpr const char* kAppLoginInNotification = "kAppLoginInNotification";
inline constexpr const char* kAppBothNotification =
    "kAppBothNotification";
inline constexpr const char* kAppListedNotification = "kAppListedNotification";
inline constexpr const char* kAppStaleNotification = "kAppStaleNotification";
)");
    // Observing takes several shapes here: a name after a lambda full of commas and brackets,
    // names looped over from a braced list, and a call broken across lines. Comparing note.name is
    // not observing, so kAppLoginInNotification stays one-sided.
    write("home/Home.cpp", R"(
// postNotificationName(kAppBothNotification) in a comment counts for nothing
void Home::viewDidLoad() {
    center->addObserver(me, [this](const NSNotification&) { if (x) { y(); } }, kAppBothNotification);
    for (const char* name : {UIKeyboardWillShowNotification, UIDeviceFlipNotification})
        tokens.push_back(center->addObserverForName(name, nullptr, nullptr, [](const NSNotification&) {}));
    observe(kAppListedNotification, &Home::refresh);
    if (note.name == kAppLoginInNotification) refresh();
    center->removeObserver(me, kAppStaleNotification);
}
void Home::stale() { center->postNotificationName(kAppStaleNotification); center->addObserverForName(
    kAppStaleNotification, nullptr, nullptr, nullptr); }
)");
    write("account/Login.cpp", R"(
constexpr const char* kLoggedIn = "kAppLoginInNotification";
void Login::done() { NSNotificationCenter::defaultCenter()->postNotificationName(kAppBothNotification, nullptr, Json{{"a", 1}}); }
void Login::done2() { NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginInNotification); }
)");
    write("account/Login.h", "inline constexpr const char* kAccountOwnNotification = \"kAccountOwnNotification\";\n");
    // Were this observer counted, the "never observed" finding for kAppLoginInNotification would
    // vanish.
    write("home/tests/HomeTests.cpp", "void t() { center->addObserver(me, &T::f, kAppLoginInNotification); }\n");
    write("allow.txt", R"(# name   why
kAppListedNotification   posted by a screen not built yet
kAppStaleNotification    once one-sided
kAppMissingNotification  a name nobody declares
UIKeyboardWillShowNotification
)");
    // List faults come first, then misplaced declarations, then one-sided or needlessly listed
    // names in byte order (UID, UIK, kAppL, kAppS), then undeclared entries.
    EXPECT_EQ(census(),
              "UIKeyboardWillShowNotification: allow-list line 5 gives no reason\n"
              "kAppLoginInNotification: declared again as kLoggedIn (account/Login.cpp)\n"
              "kAccountOwnNotification: declared outside its owner's notifications header (account/Login.h)\n"
              "UIDeviceFlipNotification: observed (home/Home.cpp), never posted\n"
              "UIKeyboardWillShowNotification: allow-listed, but posted and observed: take it off the list\n"
              "kAppLoginInNotification: posted (account/Login.cpp), never observed\n"
              "kAppStaleNotification: allow-listed, but posted and observed: take it off the list\n"
              "kAppMissingNotification: allow-listed, but no notifications header declares it\n");
}

TEST_F(NotificationCensusFixture, AMissingAllowListIsAFinding) {
    write("app/Base/AppNotifications.h", "inline constexpr const char* kAppANotification = \"kAppANotification\";\n");
    // Posted and observed, so the missing list is the only finding left.
    write("app/A.cpp", "void a() { c->postNotificationName(kAppANotification); c->addObserver(o, &A::b, kAppANotification); }\n");
    EXPECT_EQ(census(), ": the allow-list " + (root() / "allow.txt").string() + " cannot be read\n");
}

}  // namespace
