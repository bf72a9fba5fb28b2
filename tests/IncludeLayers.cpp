/*
 * Checks by text, without compiling, that a source tree keeps to a table of which folder may
 * include which, and that no two headers define one class name. The include check reads the table,
 * looks for cycles in its rows, lists the sources and works out which headers define screens
 * before it judges the first include, since an include is weighed against all of that. Class and
 * namespace lines are found by regular expressions tied to the start of a line, so indented ones
 * go unnoticed. The class name check shares only the file walk.
 */
#include "tests/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Filled once by readTable and only read after that. A key with an empty set is a known folder
// with nothing else listed for it, which differs from a folder with no row; a "*" in the set lifts
// the limit for that folder.
struct Table {
    std::map<std::string, std::set<std::string>> allowed;   // folder -> folders it may include
    std::vector<std::string> sharedScreens;                 // folders whose screens every folder may include
    // Both paths are matched as exact strings, the header as it is spelled in the include.
    std::set<std::pair<std::string, std::string>> waiting;  // (file, screen header) still to go through a key
};

// Rows that are not folders: the shared screens and the screen includes waiting for their key.
constexpr const char* kSharedScreensRow = "shared-screens";
constexpr const char* kWaitingRow = "waits-for-a-key";

// Goes on after a bad row, so one run names them all. If the file cannot be opened the table stays
// empty, and then each source file is reported as having no row.
Table readTable(const fs::path& path, std::vector<LayerViolation>& out) {
    Table table;
    std::ifstream in(path);
    if (!in) out.push_back({path.string(), 0, "the layer table cannot be read"});
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        auto colon = line.find(':');
        // Without a colon this takes the whole line: "broken row" gives the folder "broken", and
        // only the colon test below rejects it.
        std::istringstream head(line.substr(0, colon));
        std::string folder;
        head >> folder;
        if (colon == std::string::npos || folder.empty()) {
            out.push_back({path.string(), number, "a row is `folder: folders...`"});
            continue;
        }
        std::istringstream rest(line.substr(colon + 1));
        if (folder == kSharedScreensRow) {
            for (std::string dep; rest >> dep;) table.sharedScreens.push_back(dep);
            continue;
        }
        if (folder == kWaitingRow) {
            std::string file, header;
            if (rest >> file >> header) table.waiting.insert({file, header});
            else out.push_back({path.string(), number, "a waiting row is `waits-for-a-key: file screen-header`"});
            continue;
        }
        // Indexing creates the entry even when no names follow, so "platform:" still counts as a
        // row. A second row for the same folder adds to the first.
        auto& deps = table.allowed[folder];
        for (std::string dep; rest >> dep;) deps.insert(dep);
    }
    return table;
}

// The longest row folder holding `path` ("" for none).
std::string rowOf(const Table& table, const std::string& path) {
    std::string best;
    // The added "/" keeps a row "ui" from claiming "uikit/View.h". With rows "live" and
    // "live/tests", the file "live/tests/A.cpp" belongs to the longer one.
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
        // The call must come before the iterator moves on, as it stops the step into this
        // directory; the continue alone would still walk everything below it.
        if (it->is_directory() && skipped(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && isSource(it->path())) files.push_back(it->path());
    }
    // Directory order is unspecified. Sorting keeps the reports stable and decides which of two
    // definitions counts as the first.
    std::sort(files.begin(), files.end());
    return files;
}

// A cycle among the rows ("me" may include "schedule" and "schedule" may include "me") lets two
// folders grow into one; rows that may include everything sit above the others and take no part.
void findCycles(const Table& table, const fs::path& path, std::vector<LayerViolation>& out) {
    // Depth-first search: an open row is on the current path, a done row has been searched with
    // all it leads to. Meeting an open row closes a cycle, and a done one needs no second visit.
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
                    // The path is cut to start at the repeated row. With the stack me, schedule,
                    // order and dep me the text is "me -> schedule -> order -> ", and dep closes
                    // it below. A row that lists itself comes out as "ui -> ui".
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

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string topFolder(const std::string& relative) { return relative.substr(0, relative.find('/')); }

// The classes a file defines at namespace scope, each with the names of its direct bases.
std::map<std::string, std::vector<std::string>> classesDefinedIn(const std::string& text) {
    static const std::regex opens(R"re(^namespace(\s+[\w:]+)?\s*\{)re");
    static const std::regex closes(R"re(^\}\s*//\s*namespace)re");
    // Needs the colon on the same line as the name, so a class without bases is not recorded.
    static const std::regex head(R"re(^(class|struct)\s+(\w+)\s*(final\s*)?:)re");
    // Takes the last word of one comma-separated part and drops qualifiers and template arguments:
    // "public detail::Base" gives "Base" and "public List<Item>" gives "List".
    static const std::regex base(R"re((\w+)\s*(<[^,]*>)?\s*$)re");
    std::map<std::string, std::vector<std::string>> classes;
    std::istringstream in(text);
    std::string line;
    std::smatch m;
    int depth = 0;
    while (std::getline(in, line)) {
        // A namespace is counted only when its brace is on the same line, and left only at a "}"
        // whose trailing comment says namespace. Without that comment the depth stays up and the
        // classes after it are passed over.
        if (std::regex_search(line, opens)) ++depth;
        else if (depth > 0 && std::regex_search(line, closes)) --depth;
        else if (depth == 0 && std::regex_search(line, m, head)) {
            // The match points into line, so the name and the rest of the head are copied out
            // before the loop below reads further lines into it.
            const std::string name = m[2];
            // The base list runs to the class's opening brace, over as many lines as it takes.
            std::string bases = m.suffix();
            while (bases.find('{') == std::string::npos && std::getline(in, line)) bases += " " + line;
            bases = bases.substr(0, bases.find('{'));
            auto& list = classes[name];
            std::istringstream parts(bases);
            for (std::string part; std::getline(parts, part, ',');)
                if (std::smatch b; std::regex_search(part, b, base)) list.push_back(b[1]);
        }
    }
    return classes;
}

// The screens of the tree: every class that derives, through classes of the tree, from
// UIViewController; by the header that defines them.
std::map<std::string, std::set<std::string>> screenHeaders(const fs::path& root, const std::vector<fs::path>& files) {
    std::map<std::string, std::vector<std::string>> bases;
    std::map<std::string, std::string> headerOf;
    for (const auto& file : files) {
        if (file.extension() != ".h" && file.extension() != ".hpp") continue;
        const std::string relative = fs::relative(file, root).generic_string();
        for (auto& [name, list] : classesDefinedIn(readAll(file))) {
            headerOf.emplace(name, relative);
            auto& all = bases[name];
            all.insert(all.end(), list.begin(), list.end());
        }
    }
    std::map<std::string, bool> isScreen;
    auto screen = [&](auto&& self, const std::string& name) -> bool {
        if (name == "UIViewController") return true;
        if (auto known = isScreen.find(name); known != isScreen.end()) return known->second;
        isScreen[name] = false;  // a loop through a bad parse is no screen
        bool found = false;
        if (auto it = bases.find(name); it != bases.end())
            for (const auto& b : it->second) found = found || self(self, b);
        return isScreen[name] = found;
    };
    std::map<std::string, std::set<std::string>> headers;
    for (const auto& [name, header] : headerOf)
        if (screen(screen, name)) headers[header].insert(name);
    return headers;
}

}  // namespace

std::vector<LayerViolation> checkIncludeLayers(const fs::path& root, const fs::path& tablePath) {
    std::vector<LayerViolation> out;
    const Table table = readTable(tablePath, out);
    findCycles(table, tablePath, out);
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const auto files = sourceFiles(root);
    const auto screens = screenHeaders(root, files);
    std::set<std::pair<std::string, std::string>> waitingSeen;
    for (const auto& file : files) {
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
        const std::string text = readAll(file);
        std::optional<std::map<std::string, std::vector<std::string>>> defined;  // read when first needed
        std::istringstream in(text);
        std::string line;
        std::smatch m;
        for (int number = 1; std::getline(in, line); ++number) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            // Only paths from the root into a folder of ours are checked ("sqlite3.h" is not).
            const auto slash = target.find('/');
            if (slash == std::string::npos || !fs::is_directory(root / target.substr(0, slash))) continue;
            const std::string to = rowOf(table, target);
            // The lookup is by exact row, so leave to include "search" does not cover a separate
            // row "search/detail". A target under no row passes here, as its own sources are
            // reported above when the walk reaches them.
            if (!to.empty() && to != from && !deps.contains("*") && !deps.contains(to) && !(isTest && to == "sandbox")) {
                out.push_back({relative, number, from + " may not include " + target + " (" + to + ")"});
                continue;
            }
            // Another folder's screen is opened through its key. The shell and the tools ("*"
            // rows) and tests assemble screens; the shared screens are bases for all.
            const auto screen = screens.find(target);
            // Top folders are compared here, not rows, so "search" and "search/detail" count as
            // one owner even when each has its own row.
            if (screen == screens.end() || deps.contains("*") || isTest || topFolder(target) == topFolder(relative)) continue;
            if (std::any_of(table.sharedScreens.begin(), table.sharedScreens.end(),
                            [&](const std::string& shared) { return target.starts_with(shared + "/"); }))
                continue;
            // The screen's own registration makes it; a screen of this file derives from it.
            const auto& names = screen->second;
            if (std::any_of(names.begin(), names.end(), [&](const std::string& name) {
                    return text.find("k" + name + ".registerMaker") != std::string::npos;
                }))
                continue;
            if (!defined) defined = classesDefinedIn(text);
            // Only direct bases count: a class here that reaches the screen through a class from
            // another header does not excuse the include.
            if (std::any_of(defined->begin(), defined->end(), [&](const auto& cls) {
                    return std::any_of(cls.second.begin(), cls.second.end(),
                                       [&](const std::string& b) { return names.contains(b); });
                }))
                continue;
            // This test must stay last: a row counts as used only when nothing else excuses the
            // include, so a row made needless by a registration, say, turns up as no longer
            // waiting.
            if (table.waiting.contains({relative, target})) {
                waitingSeen.insert({relative, target});
                continue;
            }
            out.push_back(
                {relative, number, "includes the screen header " + target + " of " + topFolder(target) + ": open it by its key"});
        }
    }
    for (const auto& [file, header] : table.waiting)
        if (!waitingSeen.contains({file, header}))
            out.push_back({tablePath.string(), 0, "no longer waiting for a key: " + file + " " + header});
    return out;
}

// Counts namespace depth as classesDefinedIn does, but also takes classes without bases. Headers
// come in path order, so the earlier path counts as the first definition and the later one is
// reported.
std::vector<LayerViolation> checkClassNames(const fs::path& root) {
    std::vector<LayerViolation> out;
    static const std::regex opens(R"re(^namespace(\s+[\w:]+)?\s*\{)re");
    static const std::regex closes(R"re(^\}\s*//\s*namespace)re");
    // The name must be followed by ":" or "{" on the same line, which leaves out a forward
    // declaration such as "class CourseModel;".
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
                // emplace leaves an existing entry alone, so a third definition is also reported
                // against the first.
                auto [it, added] = first.emplace(m[2], where);
                if (!added) out.push_back({relative, number, "class " + m[2].str() + " is also defined at " + it->second});
            }
        }
    }
    return out;
}
