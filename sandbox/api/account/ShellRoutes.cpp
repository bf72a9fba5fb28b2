/*
 * Answers the shell's requests with fixed JSON; no handler captures or stores anything, so a
 * preference that is sent in does not change what is read back. The POST routes share the code,
 * message and result envelope built by ok, while the version lookup replies in its own shape.
 */
#include "sandbox/api/account/ShellRoutes.h"

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

namespace {

// The default is an empty object, so "result" is not null when a route has nothing to say.
SandboxReply ok(const nlohmann::json& result = nlohmann::json::object()) {
    return SandboxReply::json(nlohmann::json{{"code", 1}, {"message", ""}, {"result", result}}.dump());
}

}  // namespace

void installShellRoutes(SandboxServer& server) {
    for (const char* path : {"/boot/setprefer", "/student_center/setPrefer", "/push/open"})
        server.route("POST", path, [](const SandboxRequest&) { return ok(); });

    // The interest picker's subject lists, keyed by the eight sub-identities.
    server.route("POST", "/boot/getprefer", [](const SandboxRequest&) {
        // Ids come from the position in the list, starting at 101, so they are unique only within
        // one list: "钢琴" is 106 in the school list and 105 in the young one. Reordering or
        // inserting a subject renumbers those after it.
        auto subjects = [](std::initializer_list<std::pair<const char*, const char*>> names) {
            nlohmann::json list = nlohmann::json::array();
            int id = 0;
            for (auto [name, type] : names) list.push_back({{"id", std::to_string(100 + ++id)}, {"name", name}, {"type", type}});
            return list;
        };
        auto school = subjects({{"语文", "common"},
                                {"数学", "common"},
                                {"英语", "common"},
                                {"物理", "common"},
                                {"化学", "common"},
                                {"钢琴", "more"},
                                {"书法", "more"},
                                {"编程", "more"}});
        auto young = subjects({{"绘画", "common"},
                               {"英语启蒙", "common"},
                               {"围棋", "common"},
                               {"舞蹈", "more"},
                               {"钢琴", "more"},
                               {"游泳", "more"}});
        auto adult = subjects({{"英语口语", "common"},
                               {"吉他", "common"},
                               {"摄影", "more"},
                               {"瑜伽", "more"},
                               {"烘焙", "more"},
                               {"日语", "common"}});
        // Eight identities share three lists, each key holding its own copy.
        nlohmann::json prefer{{"junior", school}, {"senior", school},   {"college", adult},        {"male", adult},
                              {"female", adult},  {"preschool", young}, {"primary_school", young}, {"junior_school", school}};
        return ok({{"user_role_prefer", prefer}});
    });

    // The store's lookup service: a version above every build, so the update offer shows.
    server.route("GET", "/lookup", [](const SandboxRequest& r) {
        nlohmann::json reply{{"resultCount", 1},
                             {"results", {{{"version", "99.0"}, {"releaseNotes", "修复已知问题，提升稳定性"}}}}};
        // A request without an id gets the whole reply replaced by a zero count and an empty
        // array, keeping the two in agreement.
        if (r.field("id").empty()) reply = {{"resultCount", 0}, {"results", nlohmann::json::array()}};
        return SandboxReply::json(reply.dump());
    });
}
