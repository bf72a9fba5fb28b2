#include "sandbox/im/IMSandboxService.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {
std::string percentDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            int v = 0;
            if (std::sscanf(s.substr(i + 1, 2).c_str(), "%2x", &v) == 1) {
                out += static_cast<char>(v);
                i += 2;
                continue;
            }
        }
        out += s[i] == '+' ? ' ' : s[i];
    }
    return out;
}

std::map<std::string, std::string> parseParam(const std::string& param) {
    std::map<std::string, std::string> out;
    std::stringstream ss(param);
    std::string pair;
    while (std::getline(ss, pair, '&')) {
        auto eq = pair.find('=');
        if (eq == std::string::npos) continue;
        out[pair.substr(0, eq)] = percentDecode(pair.substr(eq + 1));
    }
    return out;
}

long num(const std::map<std::string, std::string>& f, const std::string& k) {
    auto it = f.find(k);
    return it == f.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
}
std::string text(const std::map<std::string, std::string>& f, const std::string& k) {
    auto it = f.find(k);
    return it == f.end() ? std::string() : it->second;
}
}  // namespace

std::string IMSandboxService::md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string out;
    char buf[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        out += buf;
    }
    return out;
}

IMSandboxService::IMSandboxService(SandboxServer& server, std::string loginWord)
    : server_(server), loginWord_(std::move(loginWord)) {
    static const char* paths[] = {"dovant/syncConfig",  "dovant/sendMsg",     "dovant/getMyContacts", "dovant/polling",
                                  "dovant/getMsg",      "dovant/getUserInfo", "dovant/addBlack",      "dovant/removeBlack",
                                  "dovant/setRemarkName", "dovant/addRecentContact", "dovant/getGroupProfile",
                                  "storage/uploadImage", "storage/uploadAudio"};
    for (const char* p : paths) {
        std::string path = p;
        server_.route("POST", "/" + path, [this, path](const SandboxRequest& r) {
            return SandboxReply::json(handleHTTP(path, r).dump());
        });
    }
    server_.setWebSocketResponder([this](const std::string& frame) { return handleFrame(frame); });
}

void IMSandboxService::addAccount(const Account& a) {
    std::lock_guard<std::mutex> lock(mutex_);
    accounts_.push_back(a);
}

void IMSandboxService::addContact(long ownerId, long ownerRole, long contactId, long contactRole) {
    std::lock_guard<std::mutex> lock(mutex_);
    contacts_.push_back({{ownerId, ownerRole}, {contactId, contactRole}});
}

long IMSandboxService::inject(Message m) {
    std::lock_guard<std::mutex> lock(mutex_);
    m.id = ++nextId_;
    if (m.createAt == 0) m.createAt = now_;
    messages_.push_back(m);
    return m.id;
}

std::vector<IMSandboxService::Message> IMSandboxService::messages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

void IMSandboxService::refuseSends(int count, long code, const std::string& msg) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuse_ = count;
    refuseCode_ = code;
    refuseMsg_ = msg;
}

void IMSandboxService::setNow(long seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ = seconds;
}

const IMSandboxService::Account* IMSandboxService::accountByToken(const std::string& token) const {
    for (const auto& a : accounts_)
        if (!token.empty() && a.token == token) return &a;
    return nullptr;
}

const IMSandboxService::Account* IMSandboxService::account(long id, long role) const {
    for (const auto& a : accounts_)
        if (a.id == id && a.role == role) return &a;
    return nullptr;
}

json IMSandboxService::reply(long code, const std::string& msg, const json& data) const {
    json r = {{"code", code}, {"msg", msg}, {"ts", now_}};
    if (!data.is_null()) r["data"] = data;
    return r;
}

json IMSandboxService::messageJson(const Message& m) const {
    json j = {{"msg_id", m.id},         {"sender", m.sender}, {"sender_r", m.senderRole}, {"receiver", m.receiver},
              {"receiver_r", m.receiverRole}, {"chat_t", m.chat_t}, {"msg_t", m.msg_t},       {"create_at", m.createAt},
              {"body", m.body},         {"sign", m.sign}};
    if (!m.ext.empty()) j["ext"] = m.ext;
    return j;
}

json IMSandboxService::userJson(const Account& a) const {
    return {{"user_number", a.id}, {"user_role", a.role}, {"user_name", a.name}, {"avatar", a.avatar}};
}

json IMSandboxService::send(const Account& who, const std::map<std::string, std::string>& f) {
    // The sender named in the request must be the one the token belongs to.
    if (num(f, "sender") != who.id || num(f, "sender_r") != who.role) return reply(403, "sender does not match the token");
    if (refuse_ > 0) {
        --refuse_;
        return reply(refuseCode_, refuseMsg_);
    }
    Message m;
    m.id = ++nextId_;
    m.sender = who.id;
    m.senderRole = who.role;
    m.receiver = num(f, "receiver");
    m.receiverRole = num(f, "receiver_r");
    m.chat_t = num(f, "chat_t");
    m.msg_t = num(f, "msg_t");
    m.body = text(f, "body");
    m.ext = text(f, "ext");
    m.sign = text(f, "sign");
    m.createAt = now_;
    // A resent message (same sign, same sender) is stored once.
    for (const auto& old : messages_)
        if (!m.sign.empty() && old.sign == m.sign && old.sender == m.sender)
            return reply(0, "", {{"msg_id", old.id}, {"create_at", old.createAt}, {"body", ""}});
    messages_.push_back(m);
    return reply(0, "", {{"msg_id", m.id}, {"create_at", m.createAt}, {"body", ""}});
}

json IMSandboxService::poll(const Account& who, const std::map<std::string, std::string>& f) {
    long last = num(f, "user_last_msg_id");
    std::set<long> excluded;
    std::stringstream ss(text(f, "exclude_msg_ids"));
    std::string id;
    while (std::getline(ss, id, ',')) excluded.insert(std::strtol(id.c_str(), nullptr, 10));
    json msgs = json::array(), users = json::array();
    std::set<std::pair<long, long>> seen;
    auto addUser = [&](long uid, long role) {
        if (!seen.insert({uid, role}).second) return;
        if (auto a = account(uid, role)) users.push_back(userJson(*a));
        else users.push_back({{"user_number", uid}, {"user_role", role}});
    };
    for (const auto& m : messages_) {
        bool mine = m.chat_t == 0 && ((m.receiver == who.id && m.receiverRole == who.role) ||
                                      (m.sender == who.id && m.senderRole == who.role));
        if (!mine || m.id <= last || excluded.count(m.id)) continue;
        msgs.push_back(messageJson(m));
        addUser(m.sender, m.senderRole);
        addUser(m.receiver, m.receiverRole);
    }
    return reply(0, "", {{"msgs", msgs}, {"users", users}, {"groups", json::array()}, {"unread_number", json::array()}});
}

json IMSandboxService::getMsg(const Account& who, const std::map<std::string, std::string>& f) {
    long eid = num(f, "eid");
    long other = num(f, "user_number"), otherRole = num(f, "user_role");
    std::vector<const Message*> chat;
    for (const auto& m : messages_) {
        bool between = m.chat_t == 0 && ((m.sender == who.id && m.senderRole == who.role && m.receiver == other &&
                                          m.receiverRole == otherRole) ||
                                         (m.receiver == who.id && m.receiverRole == who.role && m.sender == other &&
                                          m.senderRole == otherRole));
        if (between) chat.push_back(&m);
    }
    json msgs = json::array(), users = json::array();
    size_t begin = 0;
    std::vector<const Message*> page;
    for (const auto* m : chat)
        if (eid <= 0 || m->id < eid) page.push_back(m);
    if (page.size() > 30) begin = page.size() - 30;
    for (size_t i = begin; i < page.size(); ++i) msgs.push_back(messageJson(*page[i]));
    for (const auto* a : {account(who.id, who.role), account(other, otherRole)})
        if (a) users.push_back(userJson(*a));
    json data = {{"msgs", msgs}, {"users", users}, {"groups", json::array()}, {"unread_number", json::array()}};
    if (!chat.empty()) data["info"] = {{"fid", chat.front()->id}};
    return reply(0, "", data);
}

json IMSandboxService::handleHTTP(const std::string& path, const SandboxRequest& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::map<std::string, std::string> f;
    for (const auto& [k, v] : request.fields) f[k] = v;
    const Account* who = accountByToken(text(f, "auth_token"));
    if (!who) return reply(510005, "登录已失效");
    if (path == "dovant/syncConfig")
        return reply(0, "", {{"polling_delta", {2, 4, 6, 8, 10}},
                             {"close_polling", 0},
                             {"sys_user", {{"sys", {{"number", 100000100}, {"role", 100}}}, {"kefu", {{"number", 100000110}, {"role", 7}}}}}});
    if (path == "dovant/sendMsg") return send(*who, f);
    if (path == "dovant/polling") return poll(*who, f);
    if (path == "dovant/getMsg") return getMsg(*who, f);
    if (path == "dovant/getMyContacts") {
        json teachers = json::array(), students = json::array(), orgs = json::array();
        for (const auto& [owner, contact] : contacts_) {
            if (owner.first != who->id || owner.second != who->role) continue;
            const Account* a = account(contact.first, contact.second);
            json u = a ? userJson(*a) : json{{"user_number", contact.first}, {"user_role", contact.second}};
            (contact.second == 0 ? teachers : contact.second == 6 ? orgs : students).push_back(u);
        }
        return reply(0, "", {{"teacher_list", teachers}, {"student_list", students}, {"organization_list", orgs},
                             {"group_list", json::array()}, {"black_list", json::array()}});
    }
    if (path == "dovant/getUserInfo") {
        const Account* a = account(num(f, "user_number"), num(f, "user_role"));
        if (!a) return reply(404, "用户不存在");
        return reply(0, "", userJson(*a));
    }
    if (path == "dovant/setRemarkName") return reply(0, "", {{"remark_header", text(f, "remark_name").substr(0, 1)}});
    if (path == "storage/uploadImage" || path == "storage/uploadAudio") {
        const SandboxFile* file = request.file("attachment");
        if (!file) return reply(400, "no attachment");
        long id = ++nextId_;
        return reply(0, "", {{"id", id}, {"url", server_.baseURL() + "/files/" + std::to_string(id) + "-" + file->fileName}});
    }
    return reply(0, "");
}

std::vector<std::string> IMSandboxService::handleFrame(const std::string& frameText) {
    json frame = json::parse(frameText, nullptr, false);
    if (frame.is_discarded() || !frame.is_object()) return {};
    std::string type = frame.value("message_type", "");
    long uid = std::strtol(frame.value("user_number", "0").c_str(), nullptr, 10);
    long role = std::strtol(frame.value("user_role", "0").c_str(), nullptr, 10);
    std::string sign = frame.value("sign", "");
    auto answer = [&](const char* t, const json& response) {
        return json{{"message_type", t}, {"sign", sign}, {"response", response.dump()}}.dump();
    };
    std::vector<std::string> out;
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string expected = md5Hex(frame.value("device", "") + loginWord_ + std::to_string(uid) + std::to_string(role));
        if (type == "session_record") {
            bool ok = account(uid, role) != nullptr && frame.value("token", "") == expected;
            if (ok) sessions_.insert({uid, role});
            out.push_back(answer("session_record_res", ok ? reply(0, "") : reply(510005, "登录已失效")));
        } else if (type == "heart_beat") {
            out.push_back(json{{"message_type", "heart_beat"}}.dump());
        } else if (type == "message_send_req" || type == "message_pull_req") {
            auto fields = parseParam(frame.value("param", ""));
            const Account* who = accountByToken(text(fields, "auth_token"));
            if (!who || who->id != uid || who->role != role || !sessions_.count({uid, role})) {
                out.push_back(answer(type == "message_send_req" ? "message_send_res" : "message_pull_res", reply(510005, "登录已失效")));
            } else if (type == "message_send_req") {
                json r = send(*who, fields);
                announce = r.value("code", -1) == 0;
                out.push_back(answer("message_send_res", r));
            } else {
                out.push_back(answer("message_pull_res", poll(*who, fields)));
            }
        }
    }
    if (announce) server_.webSocketBroadcast(json{{"message_type", "message_new"}}.dump());
    return out;
}
