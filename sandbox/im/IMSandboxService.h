#pragma once
// The IM service of the sandbox: the HTTP paths under dovant/, group/ and storage/ (groups,
// members, notices, group files, stored uploads served back under files/), and the
// websocket frames session_record, heart_beat, message_send_req and message_pull_req with
// their replies and message_new, over the sandbox server's route and websocket hooks. Two
// clients can message each other through it. Every request is checked against the token of
// the user it claims to come from.

#include <map>
#include <set>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class IMSandboxService {
public:
    struct Message {
        long id = 0;
        long sender = 0, senderRole = 0, receiver = 0, receiverRole = 0;
        long chat_t = 0, msg_t = 0, createAt = 0;
        std::string body, ext, sign;
    };
    struct Account {
        std::string token;  // the IM token of the HTTP API ("auth_token")
        long id = 0, role = 0;
        std::string name, avatar;
    };

    // `loginWord` is the word the websocket login token is made with.
    IMSandboxService(SandboxServer& server, std::string loginWord);

    void addAccount(const Account& account);
    bool hasAccount(long id, long role) const;
    struct Group {
        long id = 0;
        std::string name;
        long ownerId = 0, ownerRole = 0;
        std::vector<std::pair<long, long>> members;  // the owner included, in joining order
        std::vector<std::pair<long, long>> admins;   // besides the owner
        std::string avatar;
        nlohmann::json source;  // the course it was made for ("group_source"), null for none
    };
    // A group whose members may then use it; only members see or change it.
    void addGroup(const Group& group);
    std::optional<Group> group(long id) const;
    // A member joins a group (nothing when the group is unknown or the member is in it).
    void addGroupMember(long groupId, long userId, long userRole);
    // A member becomes an admin of the group (besides the owner).
    void addGroupAdmin(long groupId, long userId, long userRole);
    // A notice of the group, as its member published it.
    void addNotice(long groupId, long userId, long userRole, const std::string& content);
    struct GroupFile {
        long id = 0, groupId = 0, storageId = 0, userId = 0, userRole = 0;
        std::string filename;
        long createAt = 0;
    };
    // A file in a group's file area, as its member added it; its id.
    long addGroupFile(long groupId, long userId, long userRole, const std::string& filename, const std::string& content);
    // A contact of `ownerId`: listed (once) in the reply of dovant/getMyContacts by its role.
    void addContact(long ownerId, long ownerRole, long contactId, long contactRole);
    // A message made on the server's side (a command of the system secretary, say).
    long inject(Message message);
    std::vector<Message> messages() const;
    // The next `count` sends are refused with this code and message.
    void refuseSends(int count, long code, const std::string& msg);
    // Every one-to-one send to this account is refused with this code and message.
    void refuseSendsTo(long id, long role, long code, const std::string& msg);
    // The time the server stamps on messages (seconds since 1970).
    void setNow(long seconds);
    // The stamps follow the wall clock from now on (the standalone server).
    void followRealClock();

    // The handlers themselves (also reachable without the server, for the benchmark).
    nlohmann::json handleHTTP(const std::string& path, const SandboxRequest& request);
    std::vector<std::string> handleFrame(const std::string& text);

    static std::string md5Hex(const std::string& text);

private:
    const Account* accountByToken(const std::string& token) const;
    const Account* account(long id, long role) const;
    nlohmann::json reply(long code, const std::string& msg, const nlohmann::json& data = nullptr) const;
    nlohmann::json messageJson(const Message& m) const;
    nlohmann::json userJson(const Account& a) const;
    nlohmann::json send(const Account& who, const std::map<std::string, std::string>& fields);
    nlohmann::json poll(const Account& who, const std::map<std::string, std::string>& fields);
    nlohmann::json getMsg(const Account& who, const std::map<std::string, std::string>& fields);
    nlohmann::json groupCall(const std::string& path, const Account& who, const std::map<std::string, std::string>& fields);
    nlohmann::json storeUpload(const SandboxRequest& request);
    SandboxReply serveFile(const SandboxRequest& request);
    nlohmann::json groupFileJson(const GroupFile& file, const Account& who) const;
    // The group when `who` is one of its members.
    const Group* memberGroup(long groupId, const Account& who) const;
    nlohmann::json groupProfileJson(const Group& group, const Account& who);

    struct Notice {
        long id = 0, groupId = 0, userId = 0, userRole = 0;
        std::string content;
        long createAt = 0;
    };
    nlohmann::json noticeJson(const Notice& notice) const;
    struct Stored {
        std::string content;
    };

    SandboxServer& server_;
    std::string loginWord_;
    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    std::vector<std::pair<std::pair<long, long>, std::pair<long, long>>> contacts_;
    std::vector<Message> messages_;
    std::set<std::pair<long, long>> sessions_;  // logged in over the websocket
    std::vector<Group> groups_;
    std::vector<Notice> notices_;
    std::vector<GroupFile> files_;
    std::map<long, Stored> stored_;
    std::map<std::pair<long, std::pair<long, long>>, std::pair<long, long>> groupSettings_;  // (msg, push)
    std::set<std::pair<long, std::pair<long, long>>> admins_;
    long nextId_ = 1000;
    long now_ = 1772416800;
    bool realClock_ = false;
    long stamp() const;
    int refuse_ = 0;
    std::map<std::pair<long, long>, std::pair<long, std::string>> refusingAccounts_;
    long refuseCode_ = 0;
    std::string refuseMsg_;
};
