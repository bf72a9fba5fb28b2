#include <fstream>
#include <string>

#include "platform/foundation/Settings.h"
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
