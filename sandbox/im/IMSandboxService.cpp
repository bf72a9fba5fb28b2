/*
 * Plays the chat service from memory: HTTP calls enter through handleHTTP, websocket frames
 * through handleFrame, and both end in the same send and poll. These two entry points hold mutex_
 * while they work, and the helpers below them rely on that and take no lock themselves, whereas
 * the methods that load or inspect data from outside lock on their own. Messages, notices, uploads
 * and group files draw their ids from the one counter nextId_, so within each list a higher id
 * means a later entry, and paging by id rests on that.
 */
#include "sandbox/im/IMSandboxService.h"

#include <openssl/evp.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {
// Decodes a form value byte by byte, so a Chinese character sent as three escapes comes out as its
// three UTF-8 bytes. "a%20b+c" gives "a b c".
std::string percentDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Two characters must follow the percent sign; in "50%" or "%4" it is kept as plain text.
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

// Splits "a=1&b=2" into fields. The values are decoded after the split, so an escaped "&" or "="
// stays part of its value. A piece without "=" is dropped, and a repeated key keeps its last
// value.
std::map<std::string, std::string> parseParam(const std::string& param) {
    std::map<std::string, std::string> out;
    std::stringstream ss(param);
    std::string pair;
    while (std::getline(ss, pair, '&')) {
        // The first "=" divides the pair, so "k=a=b" gives the value "a=b".
        auto eq = pair.find('=');
        if (eq == std::string::npos) continue;
        out[pair.substr(0, eq)] = percentDecode(pair.substr(eq + 1));
    }
    return out;
}

// A missing field and a text that does not start with a number both give 0, so callers that must
// tell "absent" from 0 have to look in the map themselves, as getGroupMembers does for the role.
long num(const std::map<std::string, std::string>& f, const std::string& k) {
    auto it = f.find(k);
    return it == f.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
}
std::string text(const std::map<std::string, std::string>& f, const std::string& k) {
    auto it = f.find(k);
    return it == f.end() ? std::string() : it->second;
}
}  // namespace

// Gives the 16 digest bytes as 32 lowercase hex digits.
std::string IMSandboxService::md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string out;
    // Two digits and the terminating zero.
    char buf[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        out += buf;
    }
    return out;
}

// The handlers registered here keep `this`, so the service must stay alive, at the same address,
// for as long as the server may call them.
IMSandboxService::IMSandboxService(SandboxServer& server, std::string loginWord)
    : server_(server),
      loginWord_(std::move(loginWord)) {
    static const char* paths[] = {"dovant/syncConfig",
                                  "dovant/sendMsg",
                                  "dovant/getMyContacts",
                                  "dovant/polling",
                                  "dovant/getMsg",
                                  "dovant/getUserInfo",
                                  "dovant/addBlack",
                                  "dovant/removeBlack",
                                  "dovant/setRemarkName",
                                  "dovant/addRecentContact",
                                  "dovant/getGroupProfile",
                                  "storage/uploadImage",
                                  "storage/uploadAudio",
                                  "storage/uploadFile",
                                  "dovant/getGroupProfile2",
                                  "dovant/getGroupMembers",
                                  "dovant/transferGroup",
                                  "dovant/setGroupAvatar",
                                  "group/setNameAvatar",
                                  "group/setAdmin",
                                  "group/removeMember",
                                  "dovant/quitGroup",
                                  "dovant/dissolveGroup",
                                  "dovant/setGroupName",
                                  "dovant/setMsgStatus",
                                  "dovant/setPushStatus",
                                  "dovant/createGroupNotice",
                                  "dovant/getGroupNotice",
                                  "dovant/removeGroupNotice",
                                  "group/listFile",
                                  "group/addFile",
                                  "group/previewFile",
                                  "group/deleteFile"};
    // The server knows the routes with a leading slash, while handleHTTP compares the paths
    // without it. A path that is handled there but not listed here is never reached.
    for (const char* p : paths) {
        std::string path = p;
        server_.route("POST", "/" + path,
                      [this, path](const SandboxRequest& r) { return SandboxReply::json(handleHTTP(path, r).dump()); });
    }
    server_.route("GET", "/files/*", [this](const SandboxRequest& r) { return serveFile(r); });
    server_.setWebSocketResponder([this](const std::string& frame) { return handleFrame(frame); });
}

// Nothing checks for a second account with the same id and role; the lookups return the first one
// added.
void IMSandboxService::addAccount(const Account& a) {
    std::lock_guard<std::mutex> lock(mutex_);
    accounts_.push_back(a);
}

// The order of the calls matters: the notice added last counts as the group's latest.
void IMSandboxService::addNotice(long groupId, long userId, long userRole, const std::string& content) {
    std::lock_guard<std::mutex> lock(mutex_);
    notices_.push_back({++nextId_, groupId, userId, userRole, content, stamp()});
}

// Takes two ids, one for the stored content and one for the entry in the group's list. With the
// counter at 40 the content gets 41 and the file 42; 42 is returned, while the download address
// uses 41.
long IMSandboxService::addGroupFile(long groupId, long userId, long userRole, const std::string& filename,
                                    const std::string& content) {
    std::lock_guard<std::mutex> lock(mutex_);
    const long storage = ++nextId_;
    stored_[storage] = {content};
    files_.push_back({++nextId_, groupId, storage, userId, userRole, filename, stamp()});
    return files_.back().id;
}

// Administrators are kept apart from the members, as pairs of group id and party, so this neither
// needs nor creates a membership.
void IMSandboxService::addGroupAdmin(long groupId, long userId, long userRole) {
    std::lock_guard<std::mutex> lock(mutex_);
    admins_.insert({groupId, {userId, userRole}});
}

// The creator's name is looked up when the notice is read and is empty when no such account
// exists. The date is in the machine's local time, and empty for a creation time of 0.
json IMSandboxService::noticeJson(const Notice& n) const {
    const Account* a = account(n.userId, n.userRole);
    const std::time_t at = static_cast<std::time_t>(n.createAt);
    std::tm local{};
    localtime_r(&at, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
    return {{"id", n.id},          {"content", n.content},    {"creator", a ? a->name : ""},
            {"user_id", n.userId}, {"user_role", n.userRole}, {"create_date", n.createAt ? date : ""}};
}

// An unknown group or a party that is already a member changes nothing, so the call can be
// repeated.
void IMSandboxService::addGroupMember(long groupId, long userId, long userRole) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& g : groups_)
        if (g.id == groupId && std::find(g.members.begin(), g.members.end(), std::make_pair(userId, userRole)) == g.members.end())
            g.members.push_back({userId, userRole});
}

void IMSandboxService::addGroup(const Group& g) {
    std::lock_guard<std::mutex> lock(mutex_);
    groups_.push_back(g);
    // The permission checks read admins_ and not the group's own list, so the list has to be
    // copied over here.
    for (const auto& a : g.admins) admins_.insert({g.id, a});
}

// Returns a copy, which the caller can go on using after the lock is released.
std::optional<IMSandboxService::Group> IMSandboxService::group(long id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& g : groups_)
        if (g.id == id) return g;
    return std::nullopt;
}

// A contact runs one way: it shows in the owner's list, and the other side needs a call of its own
// to see the owner.
void IMSandboxService::addContact(long ownerId, long ownerRole, long contactId, long contactRole) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::pair<std::pair<long, long>, std::pair<long, long>> contact{{ownerId, ownerRole}, {contactId, contactRole}};
    // A contact is listed once, however often the marketplace reports it.
    if (std::find(contacts_.begin(), contacts_.end(), contact) == contacts_.end()) contacts_.push_back(contact);
}

bool IMSandboxService::hasAccount(long id, long role) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return account(id, role) != nullptr;
}

// Stores a message as if it had arrived, without the checks of send: no refusal, no search for a
// resent sign and no message_new frame. The id is overwritten here, and a createAt of 0 becomes
// the current time.
long IMSandboxService::inject(Message m) {
    std::lock_guard<std::mutex> lock(mutex_);
    m.id = ++nextId_;
    if (m.createAt == 0) m.createAt = stamp();
    messages_.push_back(m);
    return m.id;
}

std::vector<IMSandboxService::Message> IMSandboxService::messages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

// Kept by id and role together, so the same number under another role is not affected. A second
// call for a party replaces its code and text.
void IMSandboxService::refuseSendsTo(long id, long role, long code, const std::string& msg) {
    std::lock_guard<std::mutex> lock(mutex_);
    refusingAccounts_[{id, role}] = {code, msg};
}

// The next `count` sends that get past the sender check fail with this code, whoever makes them. A
// new call replaces what is left of the old count.
void IMSandboxService::refuseSends(int count, long code, const std::string& msg) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuse_ = count;
    refuseCode_ = code;
    refuseMsg_ = msg;
}

// Reads the clock settings without locking, so callers must hold mutex_.
long IMSandboxService::stamp() const { return realClock_ ? static_cast<long>(std::time(nullptr)) : now_; }

void IMSandboxService::followRealClock() {
    std::lock_guard<std::mutex> lock(mutex_);
    realClock_ = true;
}

// Stops the clock at this value until the next call; it also ends followRealClock.
void IMSandboxService::setNow(long seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ = seconds;
    realClock_ = false;
}

// An empty token matches nobody, so an account loaded without a token cannot be used to sign in.
const IMSandboxService::Account* IMSandboxService::accountByToken(const std::string& token) const {
    for (const auto& a : accounts_)
        if (!token.empty() && a.token == token) return &a;
    return nullptr;
}

// The pointer leads into accounts_ and is good only while mutex_ is held, since adding an account
// may move the others.
const IMSandboxService::Account* IMSandboxService::account(long id, long role) const {
    for (const auto& a : accounts_)
        if (a.id == id && a.role == role) return &a;
    return nullptr;
}

json IMSandboxService::reply(long code, const std::string& msg, const json& data) const {
    json r = {{"code", code}, {"msg", msg}, {"ts", stamp()}};
    // A null stands for "no data" and leaves the key out; an empty object is still sent as "data":
    // {}.
    if (!data.is_null()) r["data"] = data;
    return r;
}

json IMSandboxService::messageJson(const Message& m) const {
    json j = {{"msg_id", m.id},         {"sender", m.sender},           {"sender_r", m.senderRole},
              {"receiver", m.receiver}, {"receiver_r", m.receiverRole}, {"chat_t", m.chat_t},
              {"msg_t", m.msg_t},       {"create_at", m.createAt},      {"body", m.body},
              {"sign", m.sign}};
    // The key appears only when the message has an ext.
    if (!m.ext.empty()) j["ext"] = m.ext;
    return j;
}

json IMSandboxService::userJson(const Account& a) const {
    return {{"user_number", a.id}, {"user_role", a.role}, {"user_name", a.name}, {"avatar", a.avatar}};
}

// Serves sendMsg over HTTP and message_send_req frames. The checks run in a fixed order: sender,
// pending refusals, a receiver that refuses, a sign already stored. Only a message that passes
// them is appended.
json IMSandboxService::send(const Account& who, const std::map<std::string, std::string>& f) {
    // The sender named in the request must be the one the token belongs to.
    if (num(f, "sender") != who.id || num(f, "sender_r") != who.role) return reply(403, "sender does not match the token");
    // Stands after the sender check, so a mismatched request does not use up a refusal. After
    // refuseSends(2, …) two sends fail and the third goes through.
    if (refuse_ > 0) {
        --refuse_;
        return reply(refuseCode_, refuseMsg_);
    }
    Message m;
    // The id is taken before the later checks, so a refused or resent message leaves a gap: with
    // the counter at 10, a send refused by its receiver uses 11 and the next one stored is 12. Ids
    // rise but need not be consecutive.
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
    m.createAt = stamp();
    // Looked up for one-to-one messages only, because in a group message the receiver field is a
    // group id and could equal an account's number.
    if (auto refusing = refusingAccounts_.find({m.receiver, m.receiverRole});
        m.chat_t == 0 && refusing != refusingAccounts_.end())
        return reply(refusing->second.first, refusing->second.second);
    // A resent message (same sign, same sender) is stored once.
    for (const auto& old : messages_)
        if (!m.sign.empty() && old.sign == m.sign && old.sender == m.sender)
            return reply(0, "", {{"msg_id", old.id}, {"create_at", old.createAt}, {"body", ""}});
    // Appending keeps messages_ in rising id order, which poll and getMsg pass on to the client.
    messages_.push_back(m);
    return reply(0, "", {{"msg_id", m.id}, {"create_at", m.createAt}, {"body", ""}});
}

// Returns every message the party may see with an id above user_last_msg_id, together with the
// users and groups those messages mention, so the client can show names without a second call.
// There is no page limit; a last id of 0 gives everything.
json IMSandboxService::poll(const Account& who, const std::map<std::string, std::string>& f) {
    long last = num(f, "user_last_msg_id");
    std::set<long> excluded;
    // A comma-separated list such as "12,15": messages above the last id that should still be left
    // out.
    std::stringstream ss(text(f, "exclude_msg_ids"));
    std::string id;
    while (std::getline(ss, id, ',')) excluded.insert(std::strtol(id.c_str(), nullptr, 10));
    json msgs = json::array(), users = json::array();
    // Keeps a party from being listed twice when several messages name it.
    std::set<std::pair<long, long>> seen;
    auto addUser = [&](long uid, long role) {
        if (!seen.insert({uid, role}).second) return;
        // A party without an account is still listed, with its number and role alone.
        if (auto a = account(uid, role)) users.push_back(userJson(*a));
        else users.push_back({{"user_number", uid}, {"user_role", role}});
    };
    json groups = json::array();
    std::set<long> groupsSeen;
    for (const auto& m : messages_) {
        // Own messages count too, so a sender gets back what it sent unless the id is excluded.
        bool mine = m.chat_t == 0 &&
                    ((m.receiver == who.id && m.receiverRole == who.role) || (m.sender == who.id && m.senderRole == who.role));
        // A group's messages reach its members.
        const Group* g = m.chat_t == 1 ? memberGroup(m.receiver, who) : nullptr;
        if ((!mine && !g) || m.id <= last || excluded.count(m.id)) continue;
        msgs.push_back(messageJson(m));
        addUser(m.sender, m.senderRole);
        if (g) {
            // The profile goes out once per group, with the first of its messages.
            if (groupsSeen.insert(g->id).second) groups.push_back(groupProfileJson(*g, who));
        } else {
            // Only a one-to-one receiver is a user; for a group message this field is the group's
            // id.
            addUser(m.receiver, m.receiverRole);
        }
    }
    return reply(0, "", {{"msgs", msgs}, {"users", users}, {"groups", groups}, {"unread_number", json::array()}});
}

// Pages backwards through one chat. A group_id above 0 picks the group's chat, otherwise
// user_number and user_role name the other party. The answer holds at most 30 messages older than
// eid, oldest first, and the newest ones when eid is 0.
json IMSandboxService::getMsg(const Account& who, const std::map<std::string, std::string>& f) {
    long eid = num(f, "eid");
    long other = num(f, "user_number"), otherRole = num(f, "user_role");
    const long groupId = num(f, "group_id");
    const Group* group = groupId > 0 ? memberGroup(groupId, who) : nullptr;
    // An unknown group and one the caller is not in get the same answer.
    if (groupId > 0 && !group) return reply(20404, "群组不存在");
    std::vector<const Message*> chat;
    for (const auto& m : messages_) {
        bool between = m.chat_t == 0 &&
                       ((m.sender == who.id && m.senderRole == who.role && m.receiver == other && m.receiverRole == otherRole) ||
                        (m.receiver == who.id && m.receiverRole == who.role && m.sender == other && m.senderRole == otherRole));
        // In a group the sender does not matter: whatever was sent to that group belongs to the
        // chat, so the test between two parties is replaced.
        if (group) between = m.chat_t == 1 && m.receiver == groupId;
        if (between) chat.push_back(&m);
    }
    json msgs = json::array(), users = json::array();
    size_t begin = 0;
    std::vector<const Message*> page;
    for (const auto* m : chat)
        if (eid <= 0 || m->id < eid) page.push_back(m);
    // Keeps the newest 30 of the candidates. With messages 1 to 75 and eid 0, begin is 45 and 46
    // to 75 are sent; asking again with eid 46 leaves 45 candidates, begin is 15, and 16 to 45
    // follow.
    if (page.size() > 30) begin = page.size() - 30;
    for (size_t i = begin; i < page.size(); ++i) msgs.push_back(messageJson(*page[i]));
    std::set<std::pair<long, long>> named;
    for (const auto* m : page) named.insert({m->sender, m->senderRole});
    named.insert({who.id, who.role});
    if (!group) named.insert({other, otherRole});
    // Unlike in poll, a party without an account is left out here.
    for (const auto& [id, role] : named)
        if (const auto* a = account(id, role)) users.push_back(userJson(*a));
    json groups = json::array();
    if (group) groups.push_back(groupProfileJson(*group, who));
    json data = {{"msgs", msgs}, {"users", users}, {"groups", groups}, {"unread_number", json::array()}};
    // The id of the chat's very first message, whatever page was asked for, so a client can tell
    // when it has reached the beginning.
    if (!chat.empty()) data["info"] = {{"fid", chat.front()->id}};
    return reply(0, "", data);
}

// Checks the token once for all POST routes and then hands over by path. Branches that need more
// than a few lines have their own method, which gets the account already found.
json IMSandboxService::handleHTTP(const std::string& path, const SandboxRequest& request) {
    // Held for the whole call. A helper that locked mutex_ again would hang, because a std::mutex
    // cannot be taken twice by one thread.
    std::lock_guard<std::mutex> lock(mutex_);
    std::map<std::string, std::string> f;
    // Copied into the same kind of map that parseParam makes from a frame, so that send and poll
    // can serve both ways in.
    for (const auto& [k, v] : request.fields) f[k] = v;
    const Account* who = accountByToken(text(f, "auth_token"));
    if (!who) return reply(510005, "登录已失效");
    // The sys number and role are the ones that welcomeIMSandboxStudent uses as the sender of its
    // group notice commands.
    if (path == "dovant/syncConfig")
        return reply(
            0, "",
            {{"polling_delta", {2, 4, 6, 8, 10}},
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
            // A contact without an account still appears, with its number and role only. The next
            // line sorts by role: 0 goes to the teachers, 6 to the organizations and any other
            // role to the students.
            json u = a ? userJson(*a) : json{{"user_number", contact.first}, {"user_role", contact.second}};
            (contact.second == 0 ? teachers : contact.second == 6 ? orgs : students).push_back(u);
        }
        json groups = json::array();
        // Groups come from the membership lists, not from contacts_, so a student who was just
        // added sees the group at once.
        for (const auto& g : groups_)
            if (std::find(g.members.begin(), g.members.end(), std::pair<long, long>{who->id, who->role}) != g.members.end())
                groups.push_back(groupProfileJson(g, *who));
        return reply(0, "",
                     {{"teacher_list", teachers},
                      {"student_list", students},
                      {"organization_list", orgs},
                      {"group_list", groups},
                      {"black_list", json::array()}});
    }
    if (path == "dovant/getUserInfo") {
        const Account* a = account(num(f, "user_number"), num(f, "user_role"));
        if (!a) return reply(404, "用户不存在");
        return reply(0, "", userJson(*a));
    }
    if (path == "dovant/setRemarkName") {
        // The header is the name's first character, whole (a Chinese one is three bytes).
        const std::string name = text(f, "remark_name");
        // UTF-8 continuation bytes have the form 10xxxxxx, so the loop extends `end` until the
        // next character starts: from 1 to 3 for a three-byte character, and not at all for an
        // ASCII letter. An empty name gives an empty header.
        size_t end = name.empty() ? 0 : 1;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
        return reply(0, "", {{"remark_header", name.substr(0, end)}});
    }
    // rfind with position 0 tests for a prefix. Uploads get the request itself because the file is
    // not among the fields in `f`.
    if (path.rfind("storage/", 0) == 0) return storeUpload(request);
    // Any path with "Group" in it goes to groupCall; the two status paths lack that word and have
    // to be named. A new group route whose name has neither mark must be added here.
    if (path.rfind("group/", 0) == 0 || path.find("Group") != std::string::npos || path == "dovant/quitGroup" ||
        path == "dovant/setMsgStatus" || path == "dovant/setPushStatus")
        return groupCall(path, *who, f);
    // Reached by addBlack, removeBlack and addRecentContact, which are acknowledged without
    // changing anything.
    return reply(0, "");
}

// Returns the frames that answer this one. A text that is no JSON object, or a message_type not
// listed below, gets none.
std::vector<std::string> IMSandboxService::handleFrame(const std::string& frameText) {
    json frame = json::parse(frameText, nullptr, false);
    if (frame.is_discarded() || !frame.is_object()) return {};
    std::string type = frame.value("message_type", "");
    long uid = std::strtol(frame.value("user_number", "0").c_str(), nullptr, 10);
    long role = std::strtol(frame.value("user_role", "0").c_str(), nullptr, 10);
    std::string sign = frame.value("sign", "");
    // The sign is echoed so the client can match the answer to its request. The response travels
    // as JSON text inside the frame and needs a second parse.
    auto answer = [&](const char* t, const json& response) {
        return json{{"message_type", t}, {"sign", sign}, {"response", response.dump()}}.dump();
    };
    std::vector<std::string> out;
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The token a device must present: for device "d1", login word "w", user 42 and role 2 it
        // is md5Hex("d1w422"). It is not the auth_token that the message frames carry in their
        // param.
        std::string expected = md5Hex(frame.value("device", "") + loginWord_ + std::to_string(uid) + std::to_string(role));
        if (type == "session_record") {
            bool ok = account(uid, role) != nullptr && frame.value("token", "") == expected;
            // Message frames from this party are turned down until it is in sessions_, so
            // session_record has to come first.
            if (ok) sessions_.insert({uid, role});
            out.push_back(answer("session_record_res", ok ? reply(0, "") : reply(510005, "登录已失效")));
        } else if (type == "heart_beat") {
            out.push_back(json{{"message_type", "heart_beat"}}.dump());
        } else if (type == "message_send_req" || type == "message_pull_req") {
            // The param holds a form-encoded string with the fields the HTTP calls use.
            auto fields = parseParam(frame.value("param", ""));
            const Account* who = accountByToken(text(fields, "auth_token"));
            // The auth_token must belong to the very party the frame names, and that party must
            // have recorded its session.
            if (!who || who->id != uid || who->role != role || !sessions_.count({uid, role})) {
                out.push_back(
                    answer(type == "message_send_req" ? "message_send_res" : "message_pull_res", reply(510005, "登录已失效")));
            } else if (type == "message_send_req") {
                json r = send(*who, fields);
                // Refused sends are not announced. A resent message also answers 0, so it is
                // announced again although it is stored once.
                announce = r.value("code", -1) == 0;
                out.push_back(answer("message_send_res", r));
            } else {
                out.push_back(answer("message_pull_res", poll(*who, fields)));
            }
        }
    }
    // Sent after the block above has released mutex_, so the lock is not held while the server
    // writes to its sockets. The frame carries no message; clients fetch it with a pull or a poll.
    if (announce) server_.webSocketBroadcast(json{{"message_type", "message_new"}}.dump());
    return out;
}

// ---- Stored uploads ----

json IMSandboxService::storeUpload(const SandboxRequest& request) {
    // Runs under the lock taken by handleHTTP. The content stays in memory under a new id, which
    // group/addFile later expects as storage_id.
    const SandboxFile* file = request.file("attachment");
    if (!file) return reply(400, "no attachment");
    long id = ++nextId_;
    stored_[id] = {file->content};
    return reply(0, "", {{"id", id}, {"url", server_.baseURL() + "/files/" + std::to_string(id)}});
}

SandboxReply IMSandboxService::serveFile(const SandboxRequest& request) {
    // This route does not pass through handleHTTP, so the lock is taken here.
    std::lock_guard<std::mutex> lock(mutex_);
    // "/files/41" gives 41; a rest that does not start with a number gives 0.
    long id = std::strtol(request.path.substr(std::string("/files/").size()).c_str(), nullptr, 10);
    auto it = stored_.find(id);
    if (it == stored_.end()) return SandboxReply{404, "text/plain", "not found", {}};
    return SandboxReply{200, "application/octet-stream", it->second.content, {}};
}

// ---- Groups ----

const IMSandboxService::Group* IMSandboxService::memberGroup(long groupId, const Account& who) const {
    // Null means either no such group or not a member, and callers treat both alike. The pointer
    // leads into groups_ and holds only under the lock, until the list changes.
    for (const auto& g : groups_)
        if (g.id == groupId &&
            std::find(g.members.begin(), g.members.end(), std::pair<long, long>{who.id, who.role}) != g.members.end())
            return &g;
    return nullptr;
}

json IMSandboxService::groupProfileJson(const Group& g, const Account& who) {
    std::pair<long, long> me{who.id, who.role};
    // The flags follow the rules of groupCall: the owner can dismiss the group but not quit it,
    // and counts as an administrator without being in admins_.
    bool owner = g.ownerId == who.id && g.ownerRole == who.role;
    // The index operator creates a default entry for a member who has set nothing yet, which is
    // why this method is not const.
    auto settings = groupSettings_[{g.id, me}];
    return {{"group_id", g.id},
            {"group_name", g.name},
            {"avatar", g.avatar},
            {"owner_id", g.ownerId},
            {"owner_role", g.ownerRole},
            {"membercount", g.members.size()},
            {"msg_status", settings.first},
            {"push_status", settings.second},
            {"can_quit", owner ? 0 : 1},
            {"can_dismiss", owner ? 1 : 0},
            {"is_admin", owner || admins_.count({g.id, me}) ? 1 : 0},
            {"join_time", stamp()}};
}

json IMSandboxService::groupFileJson(const GroupFile& file, const Account& who) const {
    auto it = stored_.find(file.storageId);
    std::string name = file.filename;
    // The type is what follows the last dot: "notes.v2.pdf" gives "pdf" and can be previewed,
    // while a name without a dot has an empty type.
    auto dot = name.rfind('.');
    std::string type = dot == std::string::npos ? "" : name.substr(dot + 1);
    // A file whose content is not stored counts as 0 bytes.
    const long size = it == stored_.end() ? 0 : static_cast<long>(it->second.content.size());
    const Account* uploader = account(file.userId, file.userRole);
    char sizeText[32];
    // From 1048576 bytes (1024 × 1024) on the size is shown in M, below that in K: 1572864 gives
    // "1.50M", 1536 gives "1.50K".
    if (size >= 1048576) std::snprintf(sizeText, sizeof sizeText, "%.2fM", static_cast<double>(size) / 1048576.0);
    else std::snprintf(sizeText, sizeof sizeText, "%.2fK", static_cast<double>(size) / 1024.0);
    const std::time_t at = static_cast<std::time_t>(file.createAt);
    std::tm local{};
    localtime_r(&at, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
    const std::string from = uploader ? uploader->name : "";
    return {{"id", file.id},
            {"storage_id", file.storageId},
            {"user_id", file.userId},
            {"user_role", file.userRole},
            {"filesize", size},
            {"user_name", from},
            {"file_url", server_.baseURL() + "/files/" + std::to_string(file.storageId)},
            {"file_type", type},
            {"filename", name},
            {"info", std::string(sizeText) + " 来自" + from},
            {"create_time", file.createAt ? date : ""},
            {"show_delete", file.userId == who.id && file.userRole == who.role ? 1 : 0},
            {"support_preview", type == "pdf" ? 1 : 0}};
}

// The order of the branches decides who may call what. Past the membership check come the calls
// open to members, with the owner's calls and file deletion checked in their own branches; past
// the administrator check near the end come the rest. A new path takes its permission from where
// it is placed.
json IMSandboxService::groupCall(const std::string& path, const Account& who, const std::map<std::string, std::string>& f) {
    long gid = num(f, "group_id");
    // Not const, unlike the result of memberGroup, because several branches below change the group
    // in place.
    Group* g = nullptr;
    for (auto& candidate : groups_)
        if (candidate.id == gid) g = &candidate;
    std::pair<long, long> me{who.id, who.role};
    // Only members see or change a group; the owner alone hands it on, dissolves it or
    // changes who administers it.
    if (!g || std::find(g->members.begin(), g->members.end(), me) == g->members.end()) return reply(20404, "群组不存在");
    bool owner = g->ownerId == who.id && g->ownerRole == who.role;
    // The owner passes as an administrator even when admins_ does not list the pair.
    bool admin = owner || admins_.count({gid, me});
    // The caller's own switches for this group, created on first use; as a reference, the two
    // status branches write straight into the map.
    auto& settings = groupSettings_[{gid, me}];
    // Adds the group flags to a member's user data: is_major marks the owner, is_admin the owner
    // and the administrators. A member without an account keeps number, role and flags but has no
    // name.
    auto userJsonOf = [&](std::pair<long, long> m) {
        const Account* a = account(m.first, m.second);
        json u = a ? userJson(*a) : json{{"user_number", m.first}, {"user_role", m.second}};
        u["user_id"] = m.first;
        u["is_admin"] = (g->ownerId == m.first && g->ownerRole == m.second) || admins_.count({gid, m}) ? 1 : 0;
        u["is_major"] = g->ownerId == m.first && g->ownerRole == m.second ? 1 : 0;
        return u;
    };
    if (path == "dovant/getGroupProfile") return reply(0, "", groupProfileJson(*g, who));
    if (path == "dovant/getGroupProfile2") {
        json members = json::array();
        for (const auto& m : g->members) members.push_back(userJsonOf(m));
        json detail = {{"group_id", gid},
                       {"group_name", g->name},
                       {"user_number", g->ownerId},
                       {"user_role", g->ownerRole},
                       {"avatar", g->avatar},
                       {"membercount", g->members.size()},
                       {"msg_status", settings.first},
                       {"is_admin", admin ? 1 : 0},
                       {"member_list", members}};
        // The latest notice of the group, and the course it was made for.
        for (auto it = notices_.rbegin(); it != notices_.rend(); ++it)
            if (it->groupId == gid) {
                // The walk starts at the end of notices_, so the first match is the newest and the
                // loop can stop.
                detail["notice"] = noticeJson(*it);
                break;
            }
        if (g->source.is_object()) detail["group_source"] = g->source;
        return reply(0, "", detail);
    }
    if (path == "dovant/getGroupMembers") {
        // Missing values come back from num as 0 and are raised to 1, so the page arithmetic never
        // goes below the first member.
        long page = std::max(1L, num(f, "page")), size = std::max(1L, num(f, "page_size"));
        // Tests whether the field was sent, not its value, because 0 is a role of its own, the one
        // getMyContacts lists as teachers.
        bool anyRole = !f.count("user_role");
        std::vector<std::pair<long, long>> chosen;
        for (const auto& m : g->members)
            if (anyRole || m.second == num(f, "user_role")) chosen.push_back(m);
        json list = json::array();
        // Page 2 of size 20 covers indexes 20 to 39; with 45 members has_more is true, as 45 > 40.
        // Page 3 gives 40 to 44 and ends the list. A page beyond the end is empty.
        for (size_t i = static_cast<size_t>((page - 1) * size); i < chosen.size() && i < static_cast<size_t>(page * size); ++i)
            list.push_back(userJsonOf(chosen[i]));
        return reply(0, "",
                     {{"list", list},
                      {"has_more", static_cast<long>(chosen.size()) > page * size},
                      {"is_admin", admin},
                      {"is_major", owner}});
    }
    if (path == "dovant/quitGroup") {
        // The owner has to transfer the group first, after which this branch lets the former owner
        // go.
        if (owner) return reply(20005, "群主不能退群");
        std::erase(g->members, me);
        return reply(0, "");
    }
    if (path == "dovant/dissolveGroup" || path == "dovant/transferGroup" || path == "group/setAdmin") {
        if (!owner) return reply(20003, "无权限");
        if (path == "dovant/dissolveGroup") {
            // `g` points into groups_ and must not be used after this; only the plain reply
            // follows.
            std::erase_if(groups_, [gid](const Group& x) { return x.id == gid; });
        } else if (path == "dovant/transferGroup") {
            // These two fields are all there is to ownership, so the new owner's rights hold from
            // the next call. The former owner stays an administrator only if admins_ lists the
            // pair.
            g->ownerId = num(f, "transfer_number");
            g->ownerRole = num(f, "transfer_role");
        } else {
            std::pair<long, long> m{num(f, "user_number"), num(f, "user_role")};
            // Status 1 appoints; any other value, or none, dismisses. Doing either twice changes
            // nothing.
            if (num(f, "status") == 1) admins_.insert({gid, m});
            else admins_.erase({gid, m});
        }
        return reply(0, "");
    }
    if (path == "dovant/setMsgStatus") {
        settings.first = num(f, "msg_status");
        return reply(0, "");
    }
    if (path == "dovant/setPushStatus") {
        settings.second = num(f, "push_status");
        return reply(0, "");
    }
    if (path == "dovant/getGroupNotice") {
        // Walks from the newest notice to older ones; last_id is the smallest id the client
        // already has, and 0 starts at the newest.
        long last = num(f, "last_id"), size = std::max(1L, num(f, "page_size"));
        json list = json::array();
        bool more = false;
        for (auto it = notices_.rbegin(); it != notices_.rend(); ++it) {
            if (it->groupId != gid || (last > 0 && it->id >= last)) continue;
            // Reached only when one more matching notice exists, so has_more is exact. With
            // notices 5, 8 and 12 and size 2, the first answer holds 12 and 8 with has_more true;
            // last_id 8 then gives 5 and false.
            if (static_cast<long>(list.size()) == size) {
                more = true;
                break;
            }
            list.push_back(noticeJson(*it));
        }
        return reply(0, "", {{"is_admin", admin}, {"notice_list", list}, {"has_more", more}});
    }
    if (path == "group/listFile") {
        // Files page forwards, unlike notices: entries with an id above last_file_id, oldest
        // first, at most 20 at a time.
        long last = num(f, "last_file_id");
        json list = json::array();
        for (const auto& file : files_)
            if (file.groupId == gid && file.id > last && list.size() < 20) list.push_back(groupFileJson(file, who));
        return reply(0, "", {{"page_size", 20}, {"total", list.size()}, {"list", list}});
    }
    if (path == "group/addFile") {
        // The second of two steps: the content must have been uploaded through a storage route,
        // whose answer gave this id.
        long storage = num(f, "storage_id");
        if (!stored_.count(storage)) return reply(20404, "文件不存在");
        files_.push_back({++nextId_, gid, storage, who.id, who.role, text(f, "filename"), stamp()});
        return reply(0, "", {{"file", groupFileJson(files_.back(), who)}});
    }
    if (path == "group/previewFile" || path == "group/deleteFile") {
        long id = num(f, "file_id");
        // The group is compared as well, so a file id from another group is not found.
        auto it =
            std::find_if(files_.begin(), files_.end(), [id, gid](const GroupFile& x) { return x.id == id && x.groupId == gid; });
        if (it == files_.end()) return reply(20404, "文件不存在");
        if (path == "group/previewFile")
            return reply(0, "", {{"url", server_.baseURL() + "/files/" + std::to_string(it->storageId)}});
        // Previewing is open to members, but deleting needs the uploader or an administrator.
        if (!admin && (it->userId != who.id || it->userRole != who.role)) return reply(20003, "无权限");
        files_.erase(it);
        return reply(0, "");
    }
    // The rest change the group or its notices: administrators only.
    if (!admin) return reply(20003, "无权限");
    if (path == "dovant/setGroupName" || path == "group/setNameAvatar") {
        g->name = text(f, "group_name");
        // Sends an empty data object, where reply without a third argument would leave the key
        // out.
        return reply(0, "", json::object());
    }
    if (path == "dovant/setGroupAvatar") return reply(0, "", json::object());
    if (path == "group/removeMember") {
        // Removing someone who is not a member changes nothing and still succeeds.
        std::erase(g->members, std::pair<long, long>{num(f, "user_number"), num(f, "user_role")});
        return reply(0, "");
    }
    if (path == "dovant/createGroupNotice") {
        // Added at the end and therefore the group's latest from now on.
        notices_.push_back({++nextId_, gid, who.id, who.role, text(f, "content"), stamp()});
        return reply(0, "");
    }
    if (path == "dovant/removeGroupNotice") {
        long id = num(f, "notice_id");
        // Matching the group too keeps an administrator of one group from removing another group's
        // notice by its id.
        std::erase_if(notices_, [id, gid](const Notice& n) { return n.id == id && n.groupId == gid; });
        return reply(0, "");
    }
    return reply(404, "unknown");
}
