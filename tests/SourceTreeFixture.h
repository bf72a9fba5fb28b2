#pragma once
// A test that writes a small source tree of its own under its fresh home, for the checks that
// read the tree (include layers, notification census).

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/PlatformTest.h"

class SourceTreeFixture : public PlatformTest {
protected:
    void write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::filesystem::path root() const { return std::filesystem::path(home()) / "tree"; }
};
