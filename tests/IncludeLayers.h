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
std::vector<LayerViolation> checkIncludeLayers(const std::filesystem::path& root, const std::filesystem::path& table);
