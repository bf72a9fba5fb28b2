/*
 * Tests opening screens by typed keys, where a key joins a name to the argument types its maker
 * takes. Makers are kept in one registry shared by the whole process, so a key finds a maker only
 * if one was registered under its name with exactly its types. RecordingScreenMaker registers a
 * fake for a key and keeps the arguments and screens of each call. The last test checks the app's
 * real key list instead of keys made for this file.
 */
#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/testing/RecordingScreenMaker.h"

// The fields an opener of this test's key may set.
struct RegistryTestFields {
    std::string firstText;
};
// Marks the struct as optional fields, so a key keeps it apart from its numbered arguments. It
// stands outside the unnamed namespace because a specialization must belong to its template's
// namespace.
template <> inline constexpr bool kOpenerFields<RegistryTestFields> = true;

namespace {

class ScreenRegistryTest : public UIKitTest {};

// Keys of this test alone, so the app's own list stays what the census reads.
constexpr ScreenKey<long, std::string> kRegistryTestPage{"RegistryTestPage", "ui/base", true};
constexpr ScreenKey<long> kRegistryTestPicker{"RegistryTestPicker", "ui/base", true};
constexpr ScreenKey<> kRegistryTestEmpty{"RegistryTestEmpty", "ui/base", true};
// The false marks a screen as not built.
constexpr ScreenKey<> kRegistryTestUnbuilt{"RegistryTestUnbuilt", "ui/base", false};
constexpr ScreenKey<long, RegistryTestFields> kRegistryTestFieldsPage{"RegistryTestFieldsPage", "ui/base", true};

TEST_F(ScreenRegistryTest, MakesThroughTheKeyWithItsArguments) {
    RecordingScreenMaker page(kRegistryTestPage);
    auto screen = kRegistryTestPage.make(7, "T100");
    ASSERT_TRUE(screen);
    ASSERT_EQ(page.calls().size(), 1u);
    // The int and the literal arrive as the key's own types, long and std::string.
    EXPECT_EQ(page.calls()[0], std::make_tuple(7L, std::string("T100")));
    EXPECT_EQ(screen->title(), "RegistryTestPage");
    EXPECT_EQ(page.made().front(), screen);
    EXPECT_TRUE(kRegistryTestPage.registered());
}

// Types are compared exactly: int does not pass for long, although a call would convert it.
TEST_F(ScreenRegistryTest, TakesTellsTheExactArgumentTypes) {
    RecordingScreenMaker picker(kRegistryTestPicker);
    EXPECT_TRUE(ScreenRegistry::takes<long>("RegistryTestPicker"));
    EXPECT_FALSE(ScreenRegistry::takes<int>("RegistryTestPicker"));
    EXPECT_FALSE(ScreenRegistry::takes<>("RegistryTestPicker"));
    EXPECT_FALSE(ScreenRegistry::takes<long>("NoSuchViewController"));
    // A maker registered under the name with other types is not the key's.
    constexpr ScreenKey<int> otherTypes{"RegistryTestPicker", "ui/base", true};
    // Takes the name over from the recorder above, which leaves the long key without a maker it
    // can use.
    otherTypes.registerMaker([](int) { return make<UIViewController>(); });
    EXPECT_FALSE(kRegistryTestPicker.registered());
    EXPECT_FALSE(kRegistryTestPicker.make(1)) << "a maker of other types makes nothing";
}

TEST_F(ScreenRegistryTest, OpenersMayLeaveTheirFieldsOut) {
    RecordingScreenMaker page(kRegistryTestFieldsPage);
    EXPECT_TRUE(kRegistryTestFieldsPage.make(3));
    EXPECT_TRUE(kRegistryTestFieldsPage.make(4, {.firstText = "hello"}));
    ASSERT_EQ(page.calls().size(), 2u);
    // Only the number is in the recorded arguments; the fields are kept in a list of their own.
    EXPECT_EQ(page.calls()[1], std::make_tuple(4L));
    ASSERT_EQ(page.fields().size(), 2u);
    // Leaving the fields out gives the maker a default struct, not the absence of one.
    EXPECT_EQ(page.fields()[0].firstText, "");
    EXPECT_EQ(page.fields()[1].firstText, "hello");
    // The driver's lists count the number alone: the key opens by number like a one-number key.
    const auto info = ScreenKeyInfo::of(kRegistryTestFieldsPage);
    EXPECT_FALSE(info.takesNothing);
    ASSERT_TRUE(info.makeWithNumber);
    EXPECT_TRUE(info.makeWithNumber(info, 5));
    EXPECT_EQ(page.calls().back(), std::make_tuple(5L));
}

TEST_F(ScreenRegistryTest, MissingEmptyAndUnbuiltMakeNothing) {
    EXPECT_FALSE(kRegistryTestPicker.make(1));
    EXPECT_FALSE(kRegistryTestUnbuilt.make());
    // Registering an empty maker must act like having none, not crash when the key is used.
    kRegistryTestEmpty.registerMaker(nullptr);
    EXPECT_FALSE(kRegistryTestEmpty.make());
    // A test's fake of a screen not built yet still answers.
    RecordingScreenMaker unbuilt(kRegistryTestUnbuilt);
    EXPECT_TRUE(kRegistryTestUnbuilt.make());
}

// The latest registration under a name wins, and the name is listed once. Both unregistering and
// resetting the singletons remove it.
TEST_F(ScreenRegistryTest, ReplacedUnregisteredAndResetWithTheSingletons) {
    RecordingScreenMaker first(kRegistryTestEmpty);
    RecordingScreenMaker second(kRegistryTestEmpty);
    EXPECT_TRUE(kRegistryTestEmpty.make());
    EXPECT_TRUE(first.calls().empty());
    EXPECT_EQ(second.calls().size(), 1u);
    EXPECT_EQ(ScreenRegistry::registeredNames(), std::vector<std::string>{"RegistryTestEmpty"});
    ScreenRegistry::unregisterMaker("RegistryTestEmpty");
    EXPECT_FALSE(ScreenRegistry::hasMaker("RegistryTestEmpty"));
    RecordingScreenMaker third(kRegistryTestEmpty);
    Singletons::resetAll();
    EXPECT_FALSE(ScreenRegistry::hasMaker("RegistryTestEmpty"));
}

TEST_F(ScreenRegistryTest, TheKeyListNamesEachScreenOnce) {
    std::set<std::string> names;
    for (const auto& key : allScreenKeys()) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        // Compares addresses, so the loop must take each key by reference; a copy would never
        // match.
        EXPECT_EQ(screenKeyNamed(key.name), &key);
        EXPECT_EQ(key.takesNothing, key.makeWithoutArguments != nullptr) << key.name;
    }
    EXPECT_EQ(screenKeyNamed("GroupChatViewController"), nullptr);
    ASSERT_TRUE(screenKeyNamed("MyTeacherDetailViewController"));
    EXPECT_TRUE(screenKeyNamed("MyTeacherDetailViewController")->built);
}

}  // namespace
