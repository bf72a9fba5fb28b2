// The sandbox's sample data against the router's own table: a link whose action the router does
// not have is a tap that opens nothing, in the demo as on the phone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "routing/VXSURLScheme.h"

namespace {

TEST(SandboxDataLinks, EveryInAppLinkNamesARouterActionOnTheAppsScheme) {
    std::set<std::string> actions;
    for (const auto& action : VXSURLScheme::actions()) actions.insert(action.name);
    // Any scheme on the router's host and action key, so that a link on another scheme is seen too.
    const std::regex inApp(R"(([A-Za-z][A-Za-z0-9+.-]*)://o\.c\?(?:[^"'\s]*&)?a=([A-Za-z_]+))");
    size_t links = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVEL_SANDBOX_DATA)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string file = entry.path().filename().string();
        for (std::sregex_iterator it(text.begin(), text.end(), inApp), end; it != end; ++it) {
            ++links;
            EXPECT_EQ((*it)[1].str(), "diziruzeziv") << file << ": " << it->str();
            EXPECT_TRUE(actions.count((*it)[2].str())) << file << ": no router action for " << it->str();
        }
    }
    EXPECT_GT(links, 30u) << "the home data alone has more";
}

}  // namespace
