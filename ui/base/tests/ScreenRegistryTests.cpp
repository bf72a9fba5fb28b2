#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/ScreenRegistry.h"
#include "ui/base/testing/RecordingScreenMaker.h"

namespace {

class ScreenRegistryTest : public UIKitTest {};

TEST_F(ScreenRegistryTest, MakesByNameWithTheMakersArguments) {
    RecordingScreenMaker<long, std::string> teacher("TeacherDetailsAViewController");
    auto screen = ScreenRegistry::makeScreen<long, std::string>("TeacherDetailsAViewController", 7, "T100");
    ASSERT_TRUE(screen);
    ASSERT_EQ(teacher.calls().size(), 1u);
    EXPECT_EQ(teacher.calls()[0], std::make_tuple(7L, std::string("T100")));
    EXPECT_EQ(screen->title(), "TeacherDetailsAViewController");
    EXPECT_EQ(teacher.made().front(), screen);
}

TEST_F(ScreenRegistryTest, MissingOrMismatchedMakersMakeNothing) {
    RecordingScreenMaker<long> picker("personalCustomizationViewController");
    struct Case {
        const char* what;
        std::function<Ref<UIViewController>()> call;
    };
    const Case cases[] = {
        {"no such name", [] { return ScreenRegistry::makeScreen("NoSuchViewController"); }},
        {"too few arguments", [] { return ScreenRegistry::makeScreen("personalCustomizationViewController"); }},
        {"other type", [] { return ScreenRegistry::makeScreen<int>("personalCustomizationViewController", 1); }},
        {"empty maker", [] {
             ScreenRegistry::registerMaker<>("EmptyViewController", nullptr);
             return ScreenRegistry::makeScreen("EmptyViewController");
         }},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.call()) << c.what;
    EXPECT_TRUE(picker.calls().empty());
}

TEST_F(ScreenRegistryTest, ReplacedUnregisteredAndResetWithTheSingletons) {
    RecordingScreenMaker<> first("FeedBackViewController");
    RecordingScreenMaker<> second("FeedBackViewController");
    EXPECT_TRUE(ScreenRegistry::makeScreen("FeedBackViewController"));
    EXPECT_TRUE(first.calls().empty());
    EXPECT_EQ(second.calls().size(), 1u);
    ScreenRegistry::unregisterMaker("FeedBackViewController");
    EXPECT_FALSE(ScreenRegistry::hasMaker("FeedBackViewController"));
    RecordingScreenMaker<> third("FeedBackViewController");
    Singletons::resetAll();
    EXPECT_FALSE(ScreenRegistry::hasMaker("FeedBackViewController"));
}

}  // namespace
