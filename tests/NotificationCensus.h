#pragma once
// The census of the tree's notification names: every name the app's code posts or observes is
// a constant declared once, in its owner's `*Notifications.h` (or, for the system's names, in
// the platform), and every name is both posted and observed somewhere outside the tests. What
// is one-sided on purpose stands in an allow-list with the reason
// (tests/notification-census.txt).

#include <filesystem>
#include <string>
#include <vector>

struct NotificationFinding {
    std::string name;  // the constant ("" for a fault of the allow-list itself)
    std::string what;  // the finding, with the file where it helps
};

// Files under tests/, testing/, bench/, fuzz/ and the build trees are not read: a test's own
// posts and observers prove nothing about the app.
std::vector<NotificationFinding> takeNotificationCensus(const std::filesystem::path& root,
                                                        const std::filesystem::path& allowList);
