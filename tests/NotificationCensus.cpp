/*
 * Finds notification names that are posted but not observed, observed but not posted, or declared
 * in the wrong place, by reading the source text. The census loads the allow-list and the sources,
 * keeping each source both as written and with comments and literals blanked. It collects the
 * declared names from the first form, then looks up each identifier of the second and lets the
 * call around it decide whether the name is posted or observed there. Only when all files are
 * counted is each name judged, and the allow-list is held against the result in both directions.
 */
#include "tests/NotificationCensus.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// platform is true for a file under platform/. Such a constant needs no notifications header to
// count as a name, and may go unobserved without a finding.
struct NameDeclaration {
    std::string id, value, file;
    bool platform = false;
};

struct NameUse {
    std::set<std::string> postedIn, observedIn;
};

// The census passes a directory with a trailing "/", which lets "bench/" match the directory
// itself and stop the descent. Leaving out tests and testing means a name posted only by a test
// still counts as never posted.
bool censusSkips(const std::string& relative) {
    if (relative.starts_with("build") || relative.starts_with(".") || relative.starts_with("bench/") ||
        relative.starts_with("fuzz/"))
        return true;
    std::istringstream parts(relative);
    for (std::string part; std::getline(parts, part, '/');)
        if (part == "tests" || part == "testing") return true;
    return false;
}

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The cast matters for bytes above 127: isalnum is undefined for a negative char.
bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments and the insides of string and character literals become spaces, so brackets and
// names in them count for nothing; offsets stay those of the file.
std::string codeOnly(const std::string& text) {
    // The tests read text and only out is changed, so blanks already written cannot alter what is
    // recognised. A literal is consumed whole, so a double slash inside a string starts no
    // comment. Newlines are kept.
    std::string out = text;
    for (size_t i = 0; i < out.size();) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < out.size() && text[i] != '\n') out[i++] = ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t end = text.find("*/", i + 2);
            end = end == std::string::npos ? out.size() : end + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else if (text.compare(i, 2, "R\"") == 0 && (i == 0 || !identifierChar(text[i - 1]))) {
            // For R"re(x)re" the delimiter is "re" and the literal ends at )re", so quotes inside
            // do not end it. An unclosed one is blanked to the end of the file.
            size_t open = text.find('(', i + 2);
            std::string close = open == std::string::npos ? "\"" : ")" + text.substr(i + 2, open - i - 2) + "\"";
            size_t end = text.find(close, i + 2);
            end = end == std::string::npos ? out.size() : end + close.size();
            for (i += 2; i + 1 < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
            i = end;
        } else if (text[i] == '"' || text[i] == '\'') {
            char quote = text[i++];
            // Stopping at the line end confines an unmatched quote to its own line. A backslash
            // takes the next character with it, so an escaped quote does not close the literal.
            while (i < out.size() && text[i] != quote && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
                out[i++] = ' ';
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The identifier that ends right before `end` (spaces skipped), or "".
std::string identifierBefore(const std::string& code, size_t end) {
    size_t i = end;
    while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
    size_t stop = i;
    while (i > 0 && identifierChar(code[i - 1])) --i;
    return code.substr(i, stop - i);
}

// A new function that posts or observes for its callers has to be named here, or the names passed
// to it are counted as unused.
const std::set<std::string> kPostVerbs = {"postNotificationName", "post"};
const std::set<std::string> kObserveVerbs = {"addObserver", "addObserverForName", "observe"};

enum class Role { none, posts, observes };

Role roleOfVerb(const std::string& verb) {
    if (kPostVerbs.contains(verb)) return Role::posts;
    if (kObserveVerbs.contains(verb)) return Role::observes;
    return Role::none;
}

// The first posting or observing call in the statement that starts at `from` (a loop's body).
Role roleOfStatement(const std::string& code, size_t from) {
    size_t end = code.find(';', from);
    if (end == std::string::npos) end = code.size();
    for (size_t i = from; i < end; ++i)
        if (code[i] == '(')
            if (Role role = roleOfVerb(identifierBefore(code, i)); role != Role::none) return role;
    return Role::none;
}

// open must be the index of a "(". If it is never closed the result is the code's length, and
// roleOfStatement then finds nothing.
size_t closingParen(const std::string& code, size_t open) {
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '(') ++depth;
        else if (code[i] == ')' && --depth == 0) return i;
    }
    return code.size();
}

// A name's part in the call around it: the innermost enclosing call that posts or observes,
// looked for outwards through other calls and braced lists (a range-for over names takes its
// part from the loop's body), never past the statement or block it stands in.
Role roleAt(const std::string& code, size_t at) {
    // Walks backwards, counting closed brackets so that finished groups are stepped over. For kA
    // in "for (auto n : {kA, kB}) c.post(n);" the "{" follows ":" and is a list, the "(" belongs
    // to "for", and the statement after its ")" gives posts.
    int parens = 0, braces = 0;
    for (size_t i = at; i-- > 0;) {
        char c = code[i];
        if (c == ')') ++parens;
        else if (c == '}') ++braces;
        else if (c == '(') {
            if (parens > 0) {
                --parens;
                continue;
            }
            std::string callee = identifierBefore(code, i);
            if (callee == "for") return roleOfStatement(code, closingParen(code, i) + 1);
            if (Role role = roleOfVerb(callee); role != Role::none) return role;
        } else if (c == '{') {
            if (braces > 0) {
                --braces;
                continue;
            }
            size_t j = i;
            while (j > 0 && std::isspace(static_cast<unsigned char>(code[j - 1]))) --j;
            // A "{" after ")" or ";" opens a body and ends the search; after a name, a comma, "="
            // or "(" it is taken for a list of values and the search goes on outwards. The start
            // of the file counts as ";".
            char before = j > 0 ? code[j - 1] : ';';
            bool bracedList = identifierChar(before) || std::string(":,(={<>").find(before) != std::string::npos;
            if (!bracedList) return Role::none;
        } else if (c == ';' && parens == 0 && braces == 0) {
            // A ";" inside a finished lambda body is passed over: from kA in "observe([] { f(); },
            // kA)" the walk still reaches observe.
            return Role::none;
        }
    }
    return Role::none;
}

std::map<std::string, std::string> readAllowList(const fs::path& path, std::vector<NotificationFinding>& out) {
    std::map<std::string, std::string> allowed;
    std::ifstream in(path);
    if (!in) out.push_back({"", "the allow-list " + path.string() + " cannot be read"});
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
        std::istringstream row(line);
        std::string name, reason;
        row >> name;
        std::getline(row, reason);
        reason.erase(0, reason.find_first_not_of(" \t"));
        if (reason.empty()) out.push_back({name, "allow-list line " + std::to_string(number) + " gives no reason"});
        // Stored even without a reason, so a bare name gives one finding and not a second for
        // being unlisted.
        allowed[name] = reason;
    }
    return allowed;
}

}  // namespace

std::vector<NotificationFinding> takeNotificationCensus(const fs::path& root, const fs::path& allowList) {
    std::vector<NotificationFinding> found;
    auto allowed = readAllowList(allowList, found);

    struct Source {
        std::string relative, text, code;
    };
    std::vector<Source> sources;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
        std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory()) {
            if (censusSkips(relative + "/")) it.disable_recursion_pending();
            continue;
        }
        std::string ext = it->path().extension().string();
        if ((ext != ".h" && ext != ".cpp") || censusSkips(relative)) continue;
        Source s{relative, readWhole(it->path()), ""};
        s.code = codeOnly(s.text);
        sources.push_back(std::move(s));
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.relative < b.relative; });

    // Every string constant of the tree; the names are the platform's *Notification constants
    // and everything an owner's notifications header declares.
    static const std::regex kConstant(R"re(constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"([^"]*)")re");
    std::vector<NameDeclaration> constants;
    for (const auto& s : sources)
        if (s.text.find("constexpr") != std::string::npos)
            for (std::sregex_iterator m(s.text.begin(), s.text.end(), kConstant), end; m != end; ++m)
                constants.push_back({(*m)[1], (*m)[2], s.relative, s.relative.starts_with("platform/")});
    std::map<std::string, NameDeclaration> names;  // by constant
    std::map<std::string, std::string> byValue;    // value -> constant
    for (const auto& d : constants) {
        bool ownerHeader = d.file.ends_with("Notifications.h");
        bool isName = ownerHeader || (d.platform && d.id.ends_with("Notification"));
        if (!isName) continue;
        // Uses are counted by identifier, so two constants with one value would split their posts
        // and observers between two names. The first declaration in path order is kept.
        if (names.contains(d.id) || byValue.contains(d.value)) {
            found.push_back({d.id, "declared twice (" + d.file + ")"});
            continue;
        }
        names[d.id] = d;
        byValue[d.value] = d.id;
    }
    // A second pass, because a copy may sit in a file that sorts before the header owning the
    // name. The value is compared whatever the constant is called.
    for (const auto& d : constants) {
        if (names.contains(d.id) && names[d.id].file == d.file) continue;
        if (auto same = byValue.find(d.value); same != byValue.end())
            found.push_back({same->second, "declared again as " + d.id + " (" + d.file + ")"});
        else if (!d.platform && d.id.ends_with("Notification"))
            found.push_back({d.id, "declared outside its owner's notifications header (" + d.file + ")"});
    }

    std::map<std::string, NameUse> uses;
    for (const auto& s : sources) {
        const std::string& code = s.code;
        for (size_t i = 0; i < code.size();) {
            if (!identifierChar(code[i]) || (i > 0 && identifierChar(code[i - 1]))) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < code.size() && identifierChar(code[end])) ++end;
            std::string word = code.substr(i, end - i);
            if (names.contains(word)) {
                // Role::none is not recorded, so the declaration itself and plain mentions are no
                // use of the name.
                Role role = roleAt(code, i);
                if (role == Role::posts) uses[word].postedIn.insert(s.relative);
                if (role == Role::observes) uses[word].observedIn.insert(s.relative);
            }
            i = end;
        }
    }

    for (const auto& [id, declaration] : names) {
        const NameUse& use = uses[id];
        bool posted = !use.postedIn.empty(), observed = !use.observedIn.empty();
        std::string what;
        // For a platform name only observing without a post is a finding; an owner's name needs
        // both sides.
        if (declaration.platform) {
            if (observed && !posted) what = "observed (" + *use.observedIn.begin() + "), never posted";
        } else if (posted && !observed) {
            what = "posted (" + *use.postedIn.begin() + "), never observed";
        } else if (observed && !posted) {
            what = "observed (" + *use.observedIn.begin() + "), never posted";
        } else if (!posted && !observed) {
            what = "declared (" + declaration.file + "), never posted or observed";
        }
        bool listed = allowed.contains(id);
        if (!what.empty() && !listed) found.push_back({id, what});
        if (what.empty() && listed) found.push_back({id, "allow-listed, but posted and observed: take it off the list"});
    }
    // Catches entries left behind when a constant is renamed or removed.
    for (const auto& [id, reason] : allowed)
        if (!names.contains(id)) found.push_back({id, "allow-listed, but no notifications header declares it"});
    return found;
}
