#pragma once
// Checks every quoted #include of the tree against the table of allowed folder-to-folder
// includes (tests/include-layers.txt).

#include <filesystem>
#include <string>
#include <vector>

struct LayerViolation {
    std::string file;  // relative to the root
    int line = 0;      // 0 for a file under no row
    std::string what;
};

// The table's rows must parse; a bad row is reported as a violation of the table file itself.
// Beyond the folders, an include of another top folder's screen header (one defining a class
// derived from UIViewController) is reported unless the file registers that screen's key,
// derives from it, is a test or of a "*" row, the header is under a `shared-screens` folder, or
// the table lists the pair as `waits-for-a-key` (a listed pair no longer found is reported too).
std::vector<LayerViolation> checkIncludeLayers(const std::filesystem::path& root, const std::filesystem::path& table);

// Classes defined at namespace scope in two headers of the tree. Two definitions of one name break
// the one-definition rule: the linker keeps one copy of their inline code (a model's schema, say)
// for objects of both layouts.
std::vector<LayerViolation> checkClassNames(const std::filesystem::path& root);
