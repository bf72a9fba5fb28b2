/*
 * Fetches the reader's own forum page and the paged lists of collected and released threads. Both
 * requests go through one helper that builds the parameters and sends them on the shared
 * BBSNetwork. The success callers receive the raw reply together with the models read from it,
 * while failures go straight to the caller's handler.
 */
#include "forum/groups/BBSGroupsAPI.h"
#include "platform/foundation/coding/Json.h"

namespace {
Ref<VXCNNetRequestOperation> sendCommunityRequest(const char* path, const Json& fields, BBSNetwork::Success success,
                                                  BBSNetwork::Failure failure) {
    auto network = BBSNetwork::sharedInstance();
    return network->sendRequest(network->requestParamsWithAPIPath(path, fields, 1), std::move(success), std::move(failure));
}

}  // namespace

BBSMyForumReply BBSGroupsAPI::myForumReply(const Json& reply) {
    const Json& result = jsonValue(reply, "result");
    BBSMyForumReply page;
    // A reply whose result is missing or not an object gives a page with its default fields, not a
    // failure.
    if (!result.is_object()) return page;
    page.nickName = jsonText(result, "nickname");
    page.avatarUrl = jsonText(result, "avatar");
    // The number is kept as text: 120 becomes "120".
    page.experience = std::to_string(jsonLong(result, "experience"));
    page.experienceUrl = jsonText(result, "jifen_rules");
    page.collectPost = BBSCommunityThreadModel::initWithNSArrayDic(jsonValue(result, "collect_posts"));
    page.releasePost = BBSCommunityThreadModel::initWithNSArrayDic(jsonValue(result, "release_posts"));
    // Replaced only by an object, so countDic otherwise keeps its default.
    if (const Json& count = jsonValue(result, "count"); count.is_object()) page.countDic = count;
    return page;
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::requestMyForumSuccess(MyForum success, Failure failure) {
    return sendCommunityRequest(
        "/forum/myForum", Json::object(),
        [success](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const Failure&) {
            if (success) success(reply, myForumReply(reply));
        },
        std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::requestCollectOrReleaseThreadWithType(long type, long page, TopicList success,
                                                                                 Failure failure) {
    // Only 2 asks for the released threads; any other type, 1 or 0 alike, gets the collected ones.
    const char* path = type == 2 ? "/forum/releasePostsList" : "/forum/collectList";
    return sendCommunityRequest(
        path, Json{{"page", std::to_string(page)}},
        [success](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const Failure&) {
            const Json& result = jsonValue(reply, "result");
            BBSTopicListReply list;
            list.topicModels = BBSCommunityTopicModel::initWithNSArrayDic(jsonValue(result, "list"));
            list.hasMore = jsonBool(result, "has_more");
            if (success) success(reply, list);
        },
        std::move(failure));
}
