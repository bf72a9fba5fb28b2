/*
 * Serves the message screens' contacts, help questions, notices and group routes, one handler a
 * route, each replying with the same code, message and result envelope. Notices and help questions
 * are computed from constant tables and need no lock. The recent contacts and the group's receive
 * mode are the changing state: each sits in a shared object with its own mutex, keyed by auth
 * token, and is captured by the pair of handlers that read and change it. A removal or a new mode
 * therefore shows in the next read made with the same token.
 */
#include "sandbox/api/social/ContactsRoutes.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

namespace {
// Handlers pass code 1 for success and 0 for a refusal, whose reason goes in message; a refusal
// still carries an empty result object.
SandboxReply contactsReply(long code, const nlohmann::json& result, const std::string& message = "") {
    return SandboxReply::json(nlohmann::json{{"code", code}, {"message", message}, {"result", result}}.dump());
}

struct SandboxNoticeKind {
    const char* type;
    const char* text;
    const char* url;
};
constexpr SandboxNoticeKind kSandboxNoticeKinds[] = {
    {"订单", "您的订单“初中数学一对一”已支付成功，老师将尽快与您确认上课时间。", "diziruzeziv://o.c?a=student_order_list"},
    {"课堂", "您预约的“小学奥数思维训练”第3课将于明天19:00开始，请提前做好准备。",
     "diziruzeziv://o.c?a=student_lessons_need_confirm"},
    {"评价", "王老师邀请您评价最近一次课程，您的评价将帮助更多同学。", ""},
    {"支付", "您的账户收到一笔退款 120.00 元，已退回余额。", ""},
    {"系统", "Quorvel 学生端已更新，聊天和通知体验更流畅。", ""},
    {"提现", "您申请的提现 200.00 元已到账，请注意查收。", ""},
    {"广播", "暑期名师公开课报名开始啦，名额有限，先到先得！", ""},
};

// The notice of one id: kinds in turn, dates a day apart going back from the newest.
nlohmann::json sandboxNotice(long id) {
    // Seven kinds repeat by remainder: id 23 gives 23 % 7 = 2, the third kind, and id 21 the
    // first.
    const auto& kind = kSandboxNoticeKinds[static_cast<size_t>(id) % std::size(kSandboxNoticeKinds)];
    const long daysBack = kSandboxNoticeCount - id;
    char date[32];
    // The day stays within 1 to 28, so each date is valid in its month. Id 23 is 0 days back and
    // gives 2026-12-28; id 1 is 22 days back and gives 2026-12-06. A month step would come after
    // 28 notices.
    std::snprintf(date, sizeof date, "2026-%02ld-%02ld", 12 - daysBack / 28, 28 - daysBack % 28);
    return {{"msg_id", std::to_string(id)}, {"msg", kind.text},  {"ext_date", date},   {"ext_type", kind.type},
            {"ext_url", kind.url},          {"chart_type", "0"}, {"send_from", "100"}, {"send_to", ""}};
}
// The help desk's questions tree: the root (no id) and its follow-ups, each answering with its
// own text and follow-ups.
struct SandboxFaqEntry {
    const char* id;
    const char* parent;  // "" for the root
    const char* title;
    const char* detail;
};
constexpr SandboxFaqEntry kSandboxFaq[] = {
    {"1", "", "常见问题", "您好，我是Quorvel客服小助手，请选择您想了解的问题："},
    {"11", "1", "如何预约老师上课？", "在老师主页点击“预约上课”，选好课程和时间后提交订单，老师确认后即可上课。"},
    {"12", "1", "课程费用怎么退款？", "未上的课时可以申请退款，退款会在1-3个工作日内退回原支付账户。"},
    {"13", "1", "上课时网络不好怎么办？", "请先切换到稳定的Wi-Fi网络；仍然卡顿时，可以联系老师调整上课时间。"},
    {"121", "12", "退款多久到账？", "退款审核通过后，余额支付即时到账，银行卡1-3个工作日到账。"},
};

// Children are found by scanning the table for entries whose parent is this id: "1" lists 11, 12
// and 13, and "12" lists 121. They carry id and title alone, so the client asks again with a
// child's id to get its detail. The std::string makes the comparison one of text, not of pointers.
nlohmann::json sandboxFaqEntry(const SandboxFaqEntry& entry) {
    auto child = nlohmann::json::array();
    for (const auto& c : kSandboxFaq)
        if (std::string(c.parent) == entry.id) child.push_back({{"id", c.id}, {"title", c.title}, {"type", 0}});
    return {{"id", entry.id}, {"title", entry.title}, {"detail", entry.detail}, {"type", 0}, {"child", child}};
}

// The group information of 高一物理答疑群 (its IM id 5002): two teachers among sixteen members,
// avatars for most of them.
nlohmann::json sandboxGroupDetail(const SandboxRequest& r, long msgStatus) {
    // The list holds eight pictured members and an empty one; member_count is a fixed 16 and does
    // not follow its length.
    auto members = nlohmann::json::array();
    for (int i = 1; i <= 8; ++i) {
        char avatar[64];
        std::snprintf(avatar, sizeof avatar, "%s/pictures/avatar/teacher-%02d.png", SandboxServer::kBaseToken, i);
        members.push_back({{"avatar_url", SandboxServer::withBase(avatar, r)}});
    }
    members.push_back(nlohmann::json::object());  // a member without a picture
    return {{"im_group_detail",
             {{"member_count", 16},
              {"desc",
               "本群是高一物理答疑群，由赵老师和王老师轮流值班答疑。每周三、周五晚上7点到9点集中讲解同学们提交的难题，"
               "其余时间可以随时在群里提问。提问时请写清楚题目来源和自己的思路，方便老师有针对性地讲解。"},
              {"str_ctime", "创建于2026-09-01"},
              {"msg_status", msgStatus}}},
            {"im_group_members", members},
            {"im_group_org", nlohmann::json::array()},
            {"im_group_teacher", nlohmann::json::array({{{"user_number", "880003"}}, {{"user_number", "880001"}}})}};
}
}  // namespace

// The recent contacts of one student (by auth token): 王老师, 陈老师 and the institution's assistant
// until removed.
struct SandboxRecentContacts {
    std::mutex mutex;
    std::map<std::string, nlohmann::json> byToken;
    // The caller must hold the mutex for as long as it uses the returned reference. The three
    // contacts are filled in when the token is first seen; a list emptied by removals stays empty,
    // since its key remains in the map.
    nlohmann::json& of(const std::string& token) {
        auto [it, fresh] = byToken.try_emplace(token);
        if (fresh)
            it->second = nlohmann::json::array(
                {{{"user_number", "880001"}, {"user_role", "0"}, {"user_name", "王老师"}, {"avatar", ""}},
                 {{"user_number", "883203"}, {"user_role", "0"}, {"user_name", "陈建国"}, {"avatar", ""}},
                 {{"user_number", "890001"}, {"user_role", "6"}, {"user_name", "启明教育老师助理"}, {"avatar", ""}}});
        return it->second;
    }
};

// The receive mode each student (by auth token) set for the group: 0 until changed.
struct SandboxGroupMessageStatus {
    std::mutex mutex;
    std::map<std::string, long> byToken;
};

void installContactsRoutes(SandboxServer& server) {
    // The handlers hold the shared pointers, so this state lives on after the function returns.
    auto recent = std::make_shared<SandboxRecentContacts>();
    auto statuses = std::make_shared<SandboxGroupMessageStatus>();
    server.route("POST", "/im/getRecentContacts", [recent](const SandboxRequest& r) {
        std::lock_guard<std::mutex> lock(recent->mutex);
        return contactsReply(1, {{"data", recent->of(r.field("auth_token"))}});
    });
    server.route("POST", "/im/removeRecentContact", [recent](const SandboxRequest& r) {
        std::lock_guard<std::mutex> lock(recent->mutex);
        auto& list = recent->of(r.field("auth_token"));
        // Number and role must both match. The erase invalidates the iterator, so the loop is left
        // at once by the return.
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)["user_number"] == r.field("contact_id") && (*it)["user_role"] == r.field("contact_role")) {
                list.erase(it);
                return contactsReply(1, nlohmann::json::object());
            }
        return contactsReply(0, nlohmann::json::object(), "该联系人不在最近联系人中");
    });
    server.route("POST", "/wenda_faq/getFaq", [](const SandboxRequest& r) {
        const std::string id = r.field("faq_id");
        // An empty id picks the entry without a parent, the root; otherwise the id must match an
        // entry exactly.
        for (const auto& entry : kSandboxFaq)
            if (id.empty() ? std::string(entry.parent).empty() : id == entry.id) return contactsReply(1, sandboxFaqEntry(entry));
        return contactsReply(0, nlohmann::json::object(), "该问题不存在");
    });
    server.route("POST", "/im/getNotify", [](const SandboxRequest& r) {
        const std::string eid = r.field("eid");
        if (eid.empty()) return contactsReply(0, nlohmann::json::object(), "参数错误");
        const long after = std::strtol(eid.c_str(), nullptr, 10);
        // The cursor is the last id shown, so the page starts one below it. "0" lists 23 to 14 and
        // leaves id at 13, so more follow; "4" lists 3 to 1 and ends with id 0, so none do. Text
        // that is not a number parses as 0 and gives the first page.
        const long first = after <= 0 ? kSandboxNoticeCount : after - 1;
        auto list = nlohmann::json::array();
        long id = first;
        for (; id >= 1 && static_cast<long>(list.size()) < kSandboxNoticePage; --id) list.push_back(sandboxNotice(id));
        return contactsReply(1, {{"notify_list", list}, {"has_more", id >= 1}});
    });
    server.route("POST", "/im/getGroupDetail", [statuses](const SandboxRequest& r) {
        if (r.field("im_group_id") != "5002") return contactsReply(0, nlohmann::json::object(), "群组不存在");
        std::lock_guard<std::mutex> lock(statuses->mutex);
        // Indexing creates a missing token's entry with 0, the mode reported before any change.
        return contactsReply(1, sandboxGroupDetail(r, statuses->byToken[r.field("auth_token")]));
    });
    server.route("POST", "/im/setGroupMessageStatus", [statuses](const SandboxRequest& r) {
        if (r.field("im_group_id") != "5002") return contactsReply(0, nlohmann::json::object(), "群组不存在");
        const std::string status = r.field("msg_status");
        // Accepts exactly one character from 0 to 3, so "10" and an empty field are refused, and
        // the subtraction below yields the digit's value.
        if (status.size() != 1 || status[0] < '0' || status[0] > '3')
            return contactsReply(0, nlohmann::json::object(), "参数错误");
        std::lock_guard<std::mutex> lock(statuses->mutex);
        statuses->byToken[r.field("auth_token")] = status[0] - '0';
        return contactsReply(1, nlohmann::json::object());
    });
}
