/*
 * Turns the sample JSON into calls on IMSandboxService, in two stages that share injectHistory.
 * loadIMSandboxData runs over the whole data once and adds accounts, groups, files, notices and
 * the messages between fixed parties, leaving out what names party 0. welcomeIMSandboxStudent
 * later goes over the same data for one student and adds just those left-out parts, with the
 * student's id in place of 0. The groups must be loaded before a student is welcomed, because
 * addGroupMember finds no group otherwise.
 */
#include "sandbox/im/IMSandboxData.h"

#include <ctime>

using nlohmann::json;

namespace {
std::string withBase(std::string text, const std::string& base) {
    for (auto at = text.find("{base}"); at != std::string::npos; at = text.find("{base}", at + base.size()))
        text.replace(at, 6, base);
    return text;
}
// Reads an [id, role] array. Anything but two integers gives {0, 0}, whose id is the one that
// stands for every student.
std::pair<long, long> party(const json& pair) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) return {0, 0};
    return {pair[0].get<long>(), pair[1].get<long>()};
}
}  // namespace

namespace {
// The history messages that involve (or, with `student` below 0, do not involve) party 0, with
// 0 replaced by the student.
int injectHistory(IMSandboxService& im, const json& data, const std::string& base, long student) {
    // Taken once, so the messages of one call keep their exact distances: "ago" 60 and "ago" 90
    // end up 30 seconds apart.
    const long now = static_cast<long>(std::time(nullptr));
    int count = 0;
    for (const auto& m : data.value("messages", json::array())) {
        IMSandboxService::Message message;
        std::tie(message.sender, message.senderRole) = party(m.value("from", json()));
        std::tie(message.receiver, message.receiverRole) = party(m.value("to", json()));
        // A receiver of 0 means the student in a one-to-one chat (chat_t 0) only; in other chats
        // that field holds a group id. A sender of 0 means the student in either.
        const bool forStudents = message.sender == 0 || (message.receiver == 0 && m.value("chat_t", 0L) == 0);
        // The load passes -1 and the welcome a real id, so each message is taken by exactly one of
        // the two stages.
        if (forStudents != (student >= 0)) continue;
        if (message.sender == 0) message.sender = student;
        if (message.receiver == 0 && m.value("chat_t", 0L) == 0) message.receiver = student;
        message.chat_t = m.value("chat_t", 0L);
        message.msg_t = m.value("msg_t", 0L);
        message.body = withBase(m.value("body", json::object()).dump(), base);
        message.createAt = now - m.value("ago", 0L);
        // The running count keeps signs apart when one sender has two messages in the same second:
        // sender 12 at time 1000 as the fourth message gives "121000-3".
        message.sign = std::to_string(message.sender) + std::to_string(message.createAt) + "-" + std::to_string(count);
        im.inject(message);
        ++count;
    }
    return count;
}
}  // namespace

// A repeated call for the same student adds no second membership, but it stores the notice
// commands and the history again, since inject does not look for duplicates.
void welcomeIMSandboxStudent(IMSandboxService& im, const json& data, const std::string& base, long studentId) {
    if (!data.is_object() || studentId <= 0) return;
    for (const auto& g : data.value("groups", json::array()))
        for (const auto& m : g.value("members", json::array())) {
            if (party(m).first != 0) continue;
            const long groupId = g.value("id", 0L);
            im.addGroupMember(groupId, studentId, party(m).second);
            for (const auto& a : g.value("admins", json::array()))
                if (party(a).first == 0) im.addGroupAdmin(groupId, studentId, party(a).second);
            // The group's notice reaches the new member as the system secretary's command.
            if (!g.contains("notice") || !g["notice"].is_string()) continue;
            IMSandboxService::Message command;
            command.sender = 100000100;
            command.senderRole = 100;
            command.receiver = studentId;
            command.receiverRole = party(m).second;
            command.msg_t = 7;
            // The notice is dumped to text here and then placed in a body that is dumped as well,
            // so a reader has to parse twice to reach its content.
            const json notice = {{"group_id", groupId}, {"id", 1}, {"content", g["notice"].get<std::string>()}};
            command.body = json{{"type", 0}, {"payload", {{"action", "new_group_notice"}, {"notice", notice.dump()}}}}.dump();
            command.sign = "notice-" + std::to_string(groupId) + "-" + std::to_string(studentId);
            im.inject(command);
        }
    injectHistory(im, data, base, studentId);
}

int loadIMSandboxData(IMSandboxService& im, const json& data, const std::string& base) {
    if (!data.is_object()) return -1;
    for (const auto& a : data.value("accounts", json::array())) {
        im.addAccount({a.value("token", ""), a.value("id", 0L), a.value("role", 0L), a.value("name", ""),
                       withBase(a.value("avatar", ""), base)});
        // "refuse": [code, text]: one-to-one sends to the account fail so.
        if (const auto& refuse = a.value("refuse", json());
            refuse.is_array() && refuse.size() == 2 && refuse[0].is_number_integer() && refuse[1].is_string())
            im.refuseSendsTo(a.value("id", 0L), a.value("role", 0L), refuse[0].get<long>(), refuse[1].get<std::string>());
    }
    for (const auto& g : data.value("groups", json::array())) {
        IMSandboxService::Group group;
        group.id = g.value("id", 0L);
        group.name = g.value("name", "");
        std::tie(group.ownerId, group.ownerRole) = party(g.value("owner", json()));
        group.avatar = withBase(g.value("avatar", ""), base);
        // Dumping, replacing and parsing again reaches a "{base}" at any depth of the source
        // object.
        if (g.contains("source") && g["source"].is_object()) group.source = json::parse(withBase(g["source"].dump(), base));
        for (const auto& m : g.value("members", json::array()))
            if (party(m).first != 0) group.members.push_back(party(m));
        for (const auto& a : g.value("admins", json::array()))
            if (party(a).first != 0) group.admins.push_back(party(a));
        // "crowd": {"first": id, "role": r, "names": [...]}: one account and member per name, ids
        // counting up from `first`; an empty name makes a member without an account (no name).
        if (const auto& crowd = g.value("crowd", json()); crowd.is_object()) {
            // With first 500 and names ["A", "", "B"], accounts 500 and 502 are made, and 500, 501
            // and 502 become members. An entry that is no string is skipped without using up an
            // id.
            long id = crowd.value("first", 0L);
            const long role = crowd.value("role", 2L);
            for (const auto& name : crowd.value("names", json::array())) {
                if (!name.is_string()) continue;
                if (!name.get<std::string>().empty())
                    im.addAccount({"crowd-" + std::to_string(id), id, role, name.get<std::string>(), ""});
                group.members.push_back({id++, role});
            }
        }
        im.addGroup(group);
        // "files": [{"name": …, "content": …, "from": [id, role]}]: the group's file area.
        for (const auto& file : g.value("files", json::array()))
            if (file.is_object()) {
                const auto from =
                    file.contains("from") ? party(file["from"]) : std::pair<long, long>{group.ownerId, group.ownerRole};
                im.addGroupFile(group.id, from.first, from.second, file.value("name", ""), file.value("content", ""));
            }
        // Older notices first; "notice" is the latest.
        for (const auto& text : g.value("notices", json::array()))
            if (text.is_string()) im.addNotice(group.id, group.ownerId, group.ownerRole, text.get<std::string>());
        // Added last because the service takes the notice added last as the group's latest.
        if (g.contains("notice") && g["notice"].is_string())
            im.addNotice(group.id, group.ownerId, group.ownerRole, g["notice"].get<std::string>());
    }
    return injectHistory(im, data, base, -1);
}
