#pragma once
// The client's records in the object store "ContactModel.sqlite": IM contacts and groups known
// to the client and the news articles the user has read. Lookups find every record whose key
// equals the text; the operations use the first one. Each write is queued on the store's own
// queue and saved there as a batch of its own, so a caller never waits for the disk; a lookup
// asked after a write sees it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"

struct ContactEntity {
    std::string chatter;
    std::optional<std::string> username;
    std::optional<std::string> avatarurl;
    std::optional<std::string> teachernumber;
    int64_t user_role = 0;
};

struct GroupEntity {
    std::string im_group_id;
    std::optional<std::string> groupname;
    std::optional<std::string> avatar_url;
    std::optional<std::string> msg_status;
};

struct ArticleEntity {
    std::string article_id;
    std::optional<std::string> article_title;
    std::optional<std::string> article_url;
    std::optional<std::string> article_img_url;
};

class CoreDataManager {
public:
    using Text = std::optional<std::string>;

    // Nothing is written when name, avatar and number are unchanged (a changed role alone is not).
    static void addContactWithChatter(const std::string& chatter, const Text& userName, const Text& avatarUrl,
                                      const Text& teacherNumber, const Text& userRole);
    // As add, but an existing record keeps its number when the new one is missing or "0".
    static void updateContactWithChatter(const std::string& chatter, const Text& userName, const Text& avatarUrl,
                                         const Text& teacherNumber, const Text& userRole);
    static std::vector<ContactEntity> findContact(const std::string& chatter);
    static bool isContainContact(const std::string& chatter);
    static void deleteContact(const std::string& chatter);
    // IM contact records: "im_user_name", "user_name", "avatar", "user_number", "user_role".
    static void addContacts(const Json& contacts);

    static void addGroupWithIm_group_id(const std::string& groupId, const Text& groupname, const Text& avatarUrl,
                                        const Text& msgStatus);
    static void updateGroupWithIm_group_id(const std::string& groupId, const Text& groupname, const Text& avatarUrl,
                                           const Text& msgStatus);
    static std::vector<GroupEntity> findGroup(const std::string& groupId);
    static bool isContainGroup(const std::string& groupId);
    static void deleteGroup(const std::string& groupId);
    // IM group records: "im_group_id", "groupname", "avatar_url", "msg_status".
    static void addGroups(const Json& groups);

    static void addReadedArticleWithId(const std::string& articleId, const Text& title, const Text& url, const Text& imgUrl);
    static std::vector<ArticleEntity> findArticle(const std::string& articleId);
    static bool isReadedArticle(const std::string& articleId);
};
