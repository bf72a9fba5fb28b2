#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/PlatformTest.h"
#include "tests/IncludeLayers.h"
#include "tests/SourceTreeFixture.h"

namespace fs = std::filesystem;

namespace {

std::string describe(const std::vector<LayerViolation>& found) {
    std::string text;
    for (const auto& v : found) text += v.file + ":" + std::to_string(v.line) + ": " + v.what + "\n";
    return text;
}

TEST(IncludeLayers, TheTreeKeepsItsLayers) {
    const fs::path root = QUORVEL_SOURCE_DIR;
    const auto found = checkIncludeLayers(root, root / "tests/include-layers.txt");
    EXPECT_TRUE(found.empty()) << describe(found);
}

// A small tree that breaks the table in each way the check knows.
class IncludeLayersFixture : public SourceTreeFixture {};

TEST_F(IncludeLayersFixture, NamesTheFileAndLineOfEachForbiddenInclude) {
    write("layers.txt", "platform:\nnetwork: platform\nhome: network platform\nbroken row\n");
    write("platform/Json.h", "#pragma once\n#include <string>\n#include \"platform/Other.h\"\n");
    write("platform/Other.h", "#pragma once\n\n#include \"home/HomeViewController.h\"\n");
    write("network/NetTool.cpp", "#include \"platform/Json.h\"\n#include \"sqlite3.h\"\n");
    write("network/tests/NetToolTests.cpp", "#include \"sandbox/SandboxServer.h\"\n");
    write("home/HomeViewController.h", "#include \"network/NetTool.h\"\n");
    write("search/SearchBar.h", "#include \"platform/Json.h\"\n");
    write("sandbox/SandboxServer.h", "#pragma once\n");

    const auto found = checkIncludeLayers(root(), root() / "layers.txt");
    ASSERT_EQ(found.size(), 4u) << describe(found);
    EXPECT_EQ(found[0].line, 4);  // the table's own bad row
    EXPECT_EQ(found[1].file, "platform/Other.h");
    EXPECT_EQ(found[1].line, 3);
    EXPECT_EQ(found[1].what, "platform may not include home/HomeViewController.h (home)");
    EXPECT_EQ(found[2].file, "sandbox/SandboxServer.h");  // a folder with no row
    EXPECT_EQ(found[3].file, "search/SearchBar.h");
}

}  // namespace
