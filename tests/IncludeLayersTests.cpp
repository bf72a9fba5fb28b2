/*
 * Runs both checks on the real tree, where a single finding fails the test, and on small trees
 * written for the purpose, where the exact findings are known. The fixture tests write their
 * sources first, with a table where the check reads one, then run one check on the fixture's root.
 * Findings are compared by position, which works because the checks report in a fixed order.
 */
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

TEST(ClassNames, NoTwoHeadersDefineOneClass) {
    const auto found = checkClassNames(QUORVEL_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << describe(found);
}

// A small tree that breaks the table in each way the check knows.
class IncludeLayersFixture : public SourceTreeFixture {};

TEST_F(IncludeLayersFixture, NamesTheFileAndLineOfEachForbiddenInclude) {
    // Row 4 has no colon and is the bad row; search and sandbox have no row at all, which accounts
    // for two more findings.
    write("layers.txt", "platform:\nnetwork: platform\nhome: network platform\nbroken row\n");
    write("platform/Json.h", "#pragma once\n#include <string>\n#include \"platform/Other.h\"\n");
    write("platform/Other.h", "#pragma once\n\n#include \"home/HomeViewController.h\"\n");
    write("network/NetTool.cpp", "#include \"platform/Json.h\"\n#include \"sqlite3.h\"\n");
    write("network/tests/NetToolTests.cpp", "#include \"sandbox/SandboxServer.h\"\n");
    write("home/HomeViewController.h", "#include \"network/NetTool.h\"\n");
    write("search/SearchBar.h", "#include \"platform/Json.h\"\n");
    write("sandbox/SandboxServer.h", "#pragma once\n");

    const auto found = checkIncludeLayers(root(), root() / "layers.txt");
    // ASSERT stops the test here, since the lines below would read past the end of a shorter
    // vector.
    ASSERT_EQ(found.size(), 4u) << describe(found);
    EXPECT_EQ(found[0].line, 4);  // the table's own bad row
    EXPECT_EQ(found[1].file, "platform/Other.h");
    EXPECT_EQ(found[1].line, 3);
    EXPECT_EQ(found[1].what, "platform may not include home/HomeViewController.h (home)");
    EXPECT_EQ(found[2].file, "sandbox/SandboxServer.h");  // a folder with no row
    EXPECT_EQ(found[3].file, "search/SearchBar.h");
}

TEST_F(IncludeLayersFixture, RejectsRowsThatIncludeEachOtherRoundAbout) {
    // The rows me, schedule and order form a ring, and home lists app, whose "*" keeps it out of
    // the search. The walk goes in name order and meets me before the other two, so the cycle is
    // spelled from me.
    write("layers.txt",
          "platform:\nme: schedule platform\nschedule: order platform\norder: me platform\n"
          "app: *\nhome: app platform\n");
    write("me/Tab.cpp", "#include \"schedule/Lessons.h\"\n");

    const auto found = checkIncludeLayers(root(), root() / "layers.txt");
    ASSERT_EQ(found.size(), 1u) << describe(found);  // one cycle, named once; app's "*" row is no part of one
    EXPECT_EQ(found[0].line, 0);
    EXPECT_EQ(found[0].what, "the rows form a cycle: me -> schedule -> order -> me");
}

TEST_F(IncludeLayersFixture, RejectsAnotherFoldersScreenHeaderOutsideItsKey) {
    // live/Gone.cpp is never written, so the second waiting row matches no include. live may
    // include search and ui, so what gets reported for its files comes from the screen rule alone.
    write("layers.txt",
          "platform:\nui: platform\nsearch: ui platform\nlive: search ui platform\napp: *\nshared-screens: ui\n"
          "waits-for-a-key: live/Waiting.cpp search/Entry.h\nwaits-for-a-key: live/Gone.cpp search/Entry.h\n");
    write("platform/UIViewController.h", "#pragma once\nclass UIViewController : public UIResponder {};\n");
    write("ui/BaseViewController.h", "#pragma once\nclass BaseViewController : public UIViewController {};\n");
    // A screen through a shared base, its base list over two lines, beside a delegate of its own header.
    write("search/Entry.h",
          "#pragma once\nclass SearchTipViewController : public BaseViewController,\n"
          "                                public SearchBarDelegate {\n};\n");
    // Has no base list, so its header is never among the screen headers.
    write("search/SearchBarDelegate.h", "#pragma once\nclass SearchBarDelegate {};\n");
    write("search/Screens.cpp", "#include \"search/Entry.h\"\n");
    write("live/Screens.cpp", "#include \"search/Entry.h\"\nvoid reg() { kSearchTipViewController.registerMaker(nullptr); }\n");
    write("live/Hall.cpp",
          "#include \"ui/BaseViewController.h\"\n#include \"search/SearchBarDelegate.h\"\n"
          "#include \"search/Entry.h\"\n");
    write("live/Page.h",
          "#pragma once\n#include \"search/Entry.h\"\nclass LivePage final : public SearchTipViewController {};\n");
    write("live/Waiting.cpp", "#include \"search/Entry.h\"\n");
    write("live/tests/HallTests.cpp", "#include \"search/Entry.h\"\n");
    write("app/Tabs.cpp", "#include \"search/Entry.h\"\n");

    // Allowed: its own folder, the key's registration, a screen derived from it, the waiting row,
    // a test, the shell, a delegate's header and a shared base. Not: the hall's include, and a
    // waiting row that waits for nothing.
    const auto found = checkIncludeLayers(root(), root() / "layers.txt");
    ASSERT_EQ(found.size(), 2u) << describe(found);
    EXPECT_EQ(found[0].file, "live/Hall.cpp");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].what, "includes the screen header search/Entry.h of search: open it by its key");
    EXPECT_EQ(found[1].what, "no longer waiting for a key: live/Gone.cpp search/Entry.h");
}

TEST_F(IncludeLayersFixture, NamesASecondDefinitionOfAClassButNotOneInANamespace) {
    write("app/Model.h", "#pragma once\nclass CourseModel : public Base {\n};\nstruct Point {};\n");
    write("video/Model.h",
          "#pragma once\nnamespace detail {\nclass Point {};\n}  // namespace detail\n\n"
          "class CourseModel final : public Base {\n};\n");
    // A forward declaration does not match, and an unnamed namespace counts as a level like a
    // named one.
    write("video/Other.h", "#pragma once\nclass CourseModel;\nnamespace {\nstruct Point {};\n}  // namespace\n");

    const auto found = checkClassNames(root());
    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].file, "video/Model.h");
    EXPECT_EQ(found[0].line, 6);
    EXPECT_EQ(found[0].what, "class CourseModel is also defined at app/Model.h:2");
}

}  // namespace
