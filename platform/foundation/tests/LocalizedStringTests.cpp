// Localised texts from a bundle's strings tables, by the device language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {

namespace fs = std::filesystem;

class LocalizedStringTest : public PlatformTest {
protected:
    // Writes a bundle on disk and returns its path. The folders differ so that a result shows
    // which table answered: "Progress" is in zh-Hans and en, "Only English" in en alone, and
    // "Broken" in Base alone.
    std::string bundle() {
        std::string path = home() + "/Test.bundle";
        write(path + "/zh-Hans.lproj/Localizable.strings",
              "/* the ring */\n\"Progress\" = \"进度\";\n// a line comment\n"
              "\"Quote\" = \"说 \\\"好\\\"\\n下一行\";\n");
        write(path + "/en.lproj/Localizable.strings", "\"Progress\" = \"Progress\";\n\"Only English\" = \"Yes\";\n");
        write(path + "/en.lproj/Other.strings", "\"Progress\" = \"Other table\";\n");
        // The text stops after the equals sign, so "Broken" is a whole entry while "Cut" has a key
        // and no value.
        write(path + "/Base.lproj/Localizable.strings", "\"Broken\" = \"read\";\n\"Cut\" = ");
        return path;
    }
    static void write(const std::string& path, const std::string& text) {
        // An ofstream creates no folders, so without this the file would not open and the write
        // would be lost.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(LocalizedStringTest, TheDeviceLanguageComesFirstThenBaseAndEnglish) {
    // The locale is set before the bundle is made, and the English half below makes a new bundle
    // after changing it. zh_CN has to lead to the folder named zh-Hans.
    Settings::shared()->set("device.locale", "zh_CN");
    auto zh = make<NSBundle>(bundle());
    EXPECT_EQ(zh->localizedStringForKey("Progress"), "进度");
    EXPECT_EQ(zh->localizedStringForKey("Quote"), "说 \"好\"\n下一行");
    EXPECT_EQ(zh->localizedStringForKey("Only English"), "Yes");
    EXPECT_EQ(zh->localizedStringForKey("Broken"), "read");  // a file cut short keeps what came before
    // Other.strings exists in en alone, so the search through languages has to follow the named
    // table and not stop at the Chinese Localizable.
    EXPECT_EQ(zh->localizedStringForKey("Progress", "", "Other"), "Other table");

    Settings::shared()->set("device.locale", "en_US");
    auto en = make<NSBundle>(bundle());
    EXPECT_EQ(en->localizedStringForKey("Progress"), "Progress");
}

TEST_F(LocalizedStringTest, AMissingKeyGivesTheValueOrElseTheKey) {
    auto b = make<NSBundle>(bundle());
    EXPECT_EQ(b->localizedStringForKey("Progress changed to:"), "Progress changed to:");
    EXPECT_EQ(b->localizedStringForKey("Nope", "fallback"), "fallback");
    // An entry without a value counts as missing, so the key comes back.
    EXPECT_EQ(b->localizedStringForKey("Cut"), "Cut");
    EXPECT_EQ(make<NSBundle>(home() + "/none")->localizedStringForKey("Progress"), "Progress");
    EXPECT_EQ(NSLocalizedString("No such key"), "No such key");
}

}  // namespace
