#include "sandbox/api/social/ChatRoutes.h"

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

namespace {
SandboxReply chatReply(long code, const nlohmann::json& result, const std::string& message = "") {
    return SandboxReply::json(nlohmann::json{{"code", code}, {"message", message}, {"result", result}}.dump());
}
}  // namespace

void installChatRoutes(SandboxServer& server) {
    server.route("POST", "/im/permitChat", [](const SandboxRequest& r) {
        if (r.field("user_number") == kSandboxForbiddenTeacher)
            return chatReply(1, {{"org_permit", 0}, {"org", {{"user_number", kSandboxOrgAssistant}, {"user_role", "6"}}}});
        return chatReply(1, {{"org_permit", 1}});
    });
    server.route("POST", "/im/getKefuGreet", [](const SandboxRequest&) { return chatReply(1, nlohmann::json::object()); });
    server.route("POST", "/teacher/getDetailUrl", [](const SandboxRequest& r) {
        const std::string number = r.field("user_number");
        if (number.empty()) return chatReply(0, nlohmann::json::object(), "参数错误");
        return chatReply(1, {{"teacher_detail_url", "diziruzeziv://o.c?a=student_tec_det&tid=" + number}});
    });
    // The call-back service: 1 calling, 6002 busy, 6003 not reachable, 6004 call yourself (the
    // teacher's mobile given); any other number is called.
    server.route("POST", "/bell_system/call", [](const SandboxRequest& r) {
        const std::string to = r.field("to_number");
        nlohmann::json contact{{"im_user_name", "880001"}, {"mobile", "13800001234"}};
        if (to == "6002") return chatReply(6002, {{"contact_info", contact}}, "老师正忙，请稍后再拨");
        if (to == "6003") return chatReply(6003, {{"contact_info", contact}}, "老师暂时无法接听");
        if (to == "6004") return chatReply(6004, {{"contact_info", contact}}, "请直接拨打老师电话");
        return chatReply(1, {{"contact_info", contact}}, "正在为您接通");
    });
}
