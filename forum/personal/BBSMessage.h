/*
 * Holds one inbox message as plain fields and maps each field to its server key. The describe
 * method hands those pairs to the schema in two runs, the integers first and then the strings. The
 * type code governs the rest: the cell looks it up to choose the sentence, the quoted field and
 * the tap action. Numbers start at 0 and strings at an empty optional, so an absent string can be
 * told from an empty one, while an unset number cannot be told from 0.
 */
#pragma once
// One forum message as the inbox lists it: what happened (its type code), who acted, and the
// group, thread, floor, comment or reply it concerns. Every key is optional.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class BBSMessage : public ServerModel<BBSMessage> {
public:
    int64_t ID = 0;
    // A code that the cell's table does not list gives an empty sentence, no quote and no row
    // action.
    int64_t type = 0;
    std::optional<std::string> timestamp;
    int64_t userID = 0, userRole = 0;
    // Without a name the row shows userID as text instead.
    std::optional<std::string> userName, userAvatarURLString;
    int64_t groupID = 0;
    std::optional<std::string> groupName;
    int64_t threadID = 0;
    std::optional<std::string> threadTitle;
    int64_t postID = 0;
    std::optional<std::string> postContent;
    int64_t commentID = 0;
    std::optional<std::string> commentContent;
    int64_t recommentID = 0;
    std::optional<std::string> recommentContent;
    std::optional<std::string> reason;
    // Goes into the sentence of type 501 only, where an unset value reads as 0 days.
    int64_t bannedDays = 0;
    std::optional<std::string> homePage;

    // The notices of the forum itself (401–408, 501–504) rather than of a member.
    bool isSystemMessage() const;

    static void describe(ModelSchema<BBSMessage>& s) {
        using M = BBSMessage;
        // The first entry fixes the tuple type and the rest convert to it, so this loop takes
        // int64_t members only; an optional string belongs in the loop below.
        for (auto [name, member, key] : {std::tuple{"ID", &M::ID, "msg_id"},
                                         {"type", &M::type, "type"},
                                         {"userID", &M::userID, "user_number"},
                                         {"userRole", &M::userRole, "user_role"},
                                         {"groupID", &M::groupID, "forum_group_id"},
                                         {"threadID", &M::threadID, "thread_id"},
                                         {"postID", &M::postID, "post_id"},
                                         {"commentID", &M::commentID, "comment_id"},
                                         {"recommentID", &M::recommentID, "recomment_id"},
                                         {"bannedDays", &M::bannedDays, "banned_days"}})
            s.integer(name, member, true, key);
        for (auto [name, member, key] : {std::tuple{"timestamp", &M::timestamp, "create_time_str"},
                                         {"userName", &M::userName, "user_name"},
                                         {"userAvatarURLString", &M::userAvatarURLString, "avatar"},
                                         {"groupName", &M::groupName, "forum_group_name"},
                                         {"threadTitle", &M::threadTitle, "thread_title"},
                                         {"postContent", &M::postContent, "post_content"},
                                         {"commentContent", &M::commentContent, "comment_content"},
                                         {"recommentContent", &M::recommentContent, "recomment_content"},
                                         {"reason", &M::reason, "reason"},
                                         {"homePage", &M::homePage, "m_homepage"}})
            s.text(name, member, true, key);
    }
};
