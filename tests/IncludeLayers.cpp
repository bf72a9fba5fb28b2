#include "tests/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Table {
    std::map<std::string, std::set<std::string>> allowed;  // folder -> folders it may include
};

Table readTable(const fs::path& path, std::vector<LayerViolation>& out) {
    Table table;
    std::ifstream in(path);
    if (!in) out.push_back({path.string(), 0, "the layer table cannot be read"});
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        auto colon = line.find(':');
        std::istringstream head(line.substr(0, colon));
        std::string folder;
        head >> folder;
        if (colon == std::string::npos || folder.empty()) {
            out.push_back({path.string(), number, "a row is `folder: folders...`"});
            continue;
        }
        auto& deps = table.allowed[folder];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string dep; rest >> dep;) deps.insert(dep);
    }
    return table;
}

// The longest row folder holding `path` ("" for none).
std::string rowOf(const Table& table, const std::string& path) {
    std::string best;
    for (const auto& [folder, deps] : table.allowed)
        if ((path == folder || path.starts_with(folder + "/")) && folder.size() > best.size()) best = folder;
    return best;
}

bool isSource(const fs::path& p) {
    static const std::set<std::string> kinds = {".h", ".hpp", ".cpp", ".cc"};
    return kinds.contains(p.extension().string());
}

bool skipped(const std::string& relative) {
    return relative.starts_with("build") || relative.starts_with(".") || relative.find("/corpus/") != std::string::npos;
}

// The tree's sources in order, build trees and fuzz corpora left out.
std::vector<fs::path> sourceFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory() && skipped(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && isSource(it->path())) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A cycle among the rows ("me" may include "schedule" and "schedule" may include "me") lets two
// folders grow into one; rows that may include everything sit above the others and take no part.
void findCycles(const Table& table, const fs::path& path, std::vector<LayerViolation>& out) {
    enum class Mark { none, open, done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> stack;
    std::set<std::string> reported;
    auto visit = [&](auto&& self, const std::string& folder) -> void {
        marks[folder] = Mark::open;
        stack.push_back(folder);
        const auto row = table.allowed.find(folder);
        if (row != table.allowed.end() && !row->second.contains("*")) {
            for (const auto& dep : row->second) {
                if (!table.allowed.contains(dep) || table.allowed.at(dep).contains("*")) continue;
                if (marks[dep] == Mark::open) {
                    std::string cycle;
                    for (auto it = std::find(stack.begin(), stack.end(), dep); it != stack.end(); ++it) cycle += *it + " -> ";
                    if (reported.insert(cycle).second) out.push_back({path.string(), 0, "the rows form a cycle: " + cycle + dep});
                } else if (marks[dep] == Mark::none) {
                    self(self, dep);
                }
            }
        }
        stack.pop_back();
        marks[folder] = Mark::done;
    };
    for (const auto& [folder, deps] : table.allowed)
        if (marks[folder] == Mark::none) visit(visit, folder);
}

}  // namespace

std::vector<LayerViolation> checkIncludeLayers(const fs::path& root, const fs::path& tablePath) {
    std::vector<LayerViolation> out;
    const Table table = readTable(tablePath, out);
    findCycles(table, tablePath, out);
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& file : sourceFiles(root)) {
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string from = rowOf(table, relative);
        if (from.empty()) {
            out.push_back({relative, 0, "its folder has no row in the layer table"});
            continue;
        }
        const auto& deps = table.allowed.at(from);
        // Tests and the test support beside them may start the sandbox.
        const bool isTest = relative.find("/tests/") != std::string::npos || relative.find("/testing/") != std::string::npos ||
                            relative.starts_with("tests/");
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        for (int number = 1; std::getline(in, line); ++number) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            // Only paths from the root into a folder of ours are checked ("sqlite3.h" is not).
            const auto slash = target.find('/');
            if (slash == std::string::npos || !fs::is_directory(root / target.substr(0, slash))) continue;
            const std::string to = rowOf(table, target);
            if (to.empty() || to == from || deps.contains("*") || deps.contains(to)) continue;
            if (isTest && to == "sandbox") continue;
            out.push_back({relative, number, from + " may not include " + target + " (" + to + ")"});
        }
    }
    return out;
}

std::vector<LayerViolation> checkClassNames(const fs::path& root) {
    std::vector<LayerViolation> out;
    static const std::regex opens(R"re(^namespace(\s+[\w:]+)?\s*\{)re");
    static const std::regex closes(R"re(^\}\s*//\s*namespace)re");
    static const std::regex defines(R"re(^(class|struct)\s+(\w+)\s*(final\s*)?[:{])re");
    std::map<std::string, std::string> first;  // class name -> "file:line" of its first definition
    for (const auto& file : sourceFiles(root)) {
        if (file.extension() != ".h" && file.extension() != ".hpp") continue;
        const std::string relative = fs::relative(file, root).generic_string();
        std::ifstream in(file);
        std::string line;
        std::smatch m;
        int depth = 0;  // namespaces open at the start of the line
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, opens)) ++depth;
            else if (depth > 0 && std::regex_search(line, closes)) --depth;
            else if (depth == 0 && std::regex_search(line, m, defines)) {
                const std::string where = relative + ":" + std::to_string(number);
                auto [it, added] = first.emplace(m[2], where);
                if (!added) out.push_back({relative, number, "class " + m[2].str() + " is also defined at " + it->second});
            }
        }
    }
    return out;
}
