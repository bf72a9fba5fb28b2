#pragma once
// The home directory, laid out like an app sandbox: Documents/, Library/Caches/,
// Library/Preferences/, tmp/. QUORVEL_HOME chooses it (default ~/.local/share/quorvel).
// As an app's sandbox, it is the user's alone: the home is 0700, and from its first use the
// process makes every file and folder for its owner only (umask 077), so databases, defaults,
// caches and downloads are never readable by others. A home made before that is closed the
// same way once.

#include <string>
#include <vector>

enum NSSearchPathDirectory {
    NSApplicationDirectory = 1,
    NSLibraryDirectory = 5,
    NSUserDirectory = 7,
    NSDocumentationDirectory = 8,
    NSDocumentDirectory = 9,
    NSCachesDirectory = 13,
    NSApplicationSupportDirectory = 14,
};
enum NSSearchPathDomainMask { NSUserDomainMask = 1 };

std::string NSHomeDirectory();
// Ends in "/".
std::string NSTemporaryDirectory();
std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory, NSSearchPathDomainMask domains,
                                                             bool expandTilde);

class PlatformHome {
public:
    // Points the home at `path` and creates its folders (the harness gives each test its own).
    static void setPath(const std::string& path);
    // Creates the sandbox folders under the current home when missing.
    static void ensureLayout();
};

// Joins path components with exactly one "/" between them.
std::string NSStringByAppendingPathComponent(const std::string& base, const std::string& component);
