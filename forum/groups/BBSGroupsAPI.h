#pragma once
// The forum's requests for groups and for what members and moderators do in them. Every
// request is a POST through the forum's network layer; the thread-list reading turns the reply
// into models, the others hand the reply on untouched. None looks at the reply's code.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forum/core/BBSNetwork.h"
#include "forum/groups/BBSGroupTopicsModel.h"
#include "forum/groups/model/BBSBulletinBoardModel.h"
#include "forum/groups/model/BBSGroup.h"
#include "forum/personal/BBSCommunityReplies.h"

// A group's thread list, every entry present with its default.
struct BBSGroupThreadListResult {
    bool isAdmin = false;
    bool hasMore = false;
    long nextPage = 0;
    std::string shareLink;
    Ref<BBSGroup> groupModel;  // nil: the reply carried no usable group
    std::vector<Ref<BBSBulletinBoardModel>> bulletinBoardModels;
    std::vector<Ref<BBSGroupTopicsModel>> topTopicModels;
    std::vector<Ref<BBSGroupTopicsModel>> topicModels;
    Json shareInfo = Json::object();
};

class BBSGroupsAPI {
public:
    using Success = BBSNetwork::Success;
    using Failure = BBSNetwork::Failure;
    using ThreadList = std::function<void(const Json& reply, const BBSGroupThreadListResult& result,
                                          const Ref<VXCNRequestParams>& request, const Failure& failure)>;

    static Ref<VXCNNetRequestOperation> requestHomeGroupsWithPage(long page, Success success, Failure failure);
    // Type 1 all threads, 2 featured; 0 or less goes as 1. Cursor 0 is the first page, then the
    // last listed thread's id.
    static Ref<VXCNNetRequestOperation> requestGroupThreadBrowseListWithGroupId(int64_t groupId, int64_t cursor, long type,
                                                                                ThreadList success, Failure failure);
    // A member quits, a non-member joins.
    static Ref<VXCNNetRequestOperation> joinOrQuitGroupWithGroupId(const std::optional<std::string>& groupId, bool isJoined,
                                                                   Success success, Failure failure);
    static Ref<VXCNNetRequestOperation> reportThreadWithThreadId(const std::optional<std::string>& threadId,
                                                                 const std::optional<std::string>& postType,
                                                                 const std::optional<std::string>& reasonType, Success success,
                                                                 Failure failure);
    // 1 deletes, 2 features, 3 pins, 4 collects; 2 to 4 send the parameter's "op" (1 sets, 0
    // clears). A type outside 1 to 4, or a missing "op", sends nothing and answers nil.
    static Ref<VXCNNetRequestOperation> threadOperteWithThreadId(int64_t threadId, long operateType, const Json& parameter,
                                                                 Success success, Failure failure);
    // Length in seconds.
    static Ref<VXCNNetRequestOperation> forbidUserWithUserID(int64_t userId, int64_t groupId, int64_t timeLength,
                                                             const std::optional<std::string>& reason, Success success,
                                                             Failure failure);
    static Ref<VXCNNetRequestOperation> uploadImage(const std::string& filePath, Success success, Failure failure);
    // "/permission/moderation_request": the integers userID, userRole, groupID, storageID and
    // the texts realName, idNumber, words of the dictionary; a missing integer goes as the largest
    // signed 64-bit integer, a missing text as "". Nil, and nothing sent, for a nil or empty
    // dictionary.
    static Ref<VXCNNetRequestOperation> managerApplication(const Json& fields, Success success, Failure failure);
    static Ref<VXCNNetRequestOperation> userCheckIn(const std::optional<std::string>& groupId, Success success, Failure failure);

    // The member's own forum (BBSGroupsAPI+Community.cpp): every reply goes to the success handler,
    // read into the page's values. Type 2 lists the published threads, 1 the collected ones; the
    // page is counted from 1.
    using MyForum = std::function<void(const Json& reply, const BBSMyForumReply& page)>;
    using TopicList = std::function<void(const Json& reply, const BBSTopicListReply& list)>;
    static Ref<VXCNNetRequestOperation> requestMyForumSuccess(MyForum success, Failure failure);
    static Ref<VXCNNetRequestOperation> requestCollectOrReleaseThreadWithType(long type, long page, TopicList success,
                                                                              Failure failure);
    static BBSMyForumReply myForumReply(const Json& reply);

    // The thread-list reading, from a reply body.
    static BBSGroupThreadListResult threadListResult(const Json& reply);
};
