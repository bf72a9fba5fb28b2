#include <fstream>
#include <string>

#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {

class SettingsFileTest : public PlatformTest {
protected:
    std::string write(const std::string& text) {
        std::string path = home() + "/settings.json";
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(SettingsFileTest, AFileNamingAKeyTwiceIsRefused) {
    struct Case {
        const char* text;
        bool read;
        const char* why;
    } cases[] = {
        {R"({"share.appKey": "a", "share.weibo.appKey": "b"})", true, ""},
        {R"({"share.appKey": "a", "share.appKey": "b"})", false, "share.appKey"},
        // The same key in two objects is two keys; twice in one nested object is not.
        {R"({"a": {"k": 1}, "b": {"k": 2}})", true, ""},
        {R"({"a": {"k": 1, "k": 2}})", false, "\"k\""},
        {R"({"list": [{"k": 1}, {"k": 1}]})", true, ""},
        {R"([1, 2])", false, "object"},
        {R"({"a": )", false, "JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        Json read = Settings::readFile(write(c.text), &error);
        EXPECT_EQ(read.is_object(), c.read) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
    }
}

TEST_F(SettingsFileTest, TheShippedFileReadsWholeAndHoldsNoSecretOfTheShareServices) {
    std::string error;
    Json shipped = Settings::readFile(Settings::resourcesPath() + "/settings.json", &error);
    ASSERT_TRUE(shipped.is_object()) << error;
    EXPECT_EQ(shipped.value("share.appKey", ""), "b19d2a6c7f38");
    for (auto& [key, value] : shipped.items())
        EXPECT_EQ(key.find("appSecret"), std::string::npos) << key << " is shipped in the client";
}

}  // namespace

namespace {
class SettingTextTest : public PlatformTest {};

TEST_F(SettingTextTest, AKeptTextFollowsEveryChangeOfTheSettings) {
    static const SettingText text("test.keptText", "fallback");
    EXPECT_EQ(text.get(), "fallback");
    Settings::shared()->set("test.keptText", "first");
    EXPECT_EQ(text.get(), "first");  // a change in process is seen at once
    Settings::shared()->set("test.keptText", 7);
    EXPECT_EQ(text.get(), "7");
    // Settings made again (the overrides gone) are read again as well.
    Singletons::resetAll();
    EXPECT_EQ(text.get(), "fallback");
    // The environment is read at the look-up after a change.
    setenv("QUORVEL_test_keptText", "from the environment", 1);
    Settings::shared()->set("test.other", 1);
    EXPECT_EQ(text.get(), "from the environment");
    unsetenv("QUORVEL_test_keptText");
}
}  // namespace
