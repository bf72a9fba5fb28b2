/*
 * Acknowledges a handful of client calls with an empty success, whatever they send, and answers
 * the app version lookup.
 */
#include "sandbox/api/ShellRoutes.h"

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

namespace {

// The default is an empty object, so "result" is an object and not null when a route has nothing
// to return.
SandboxReply ok(const nlohmann::json& result = nlohmann::json::object()) {
    return SandboxReply::json(nlohmann::json{{"code", 1}, {"message", ""}, {"result", result}}.dump());
}

}  // namespace

void installShellRoutes(SandboxServer& server) {
    for (const char* path : {"/auth/logout", "/student_center/updateInfo", "/boot/setprefer",
                             "/student_center/setPrefer", "/push/open"})
        server.route("POST", path, [](const SandboxRequest&) { return ok(); });

    // The store's lookup service: a version above every build, so the update offer shows.
    server.route("GET", "/lookup", [](const SandboxRequest& r) {
        nlohmann::json reply{{"resultCount", 1},
                             {"results", {{{"version", "99.0"}, {"releaseNotes", "修复已知问题，提升稳定性"}}}}};
        // A lookup without an id finds nothing: a count of 0 with an empty list.
        if (r.field("id").empty()) reply = {{"resultCount", 0}, {"results", nlohmann::json::array()}};
        return SandboxReply::json(reply.dump());
    });
}
