/*
 * Turns the forum's thread, post and comment actions into requests with their fields in the body,
 * and its listings into typed results. An operation is looked up in a table for its path,
 * `paramsOf` builds the request and `BBSNetwork` sends it. The listing calls wrap the caller's
 * success closure to read "result" first; the writing calls pass the raw reply on. No reply code
 * is checked here, so callers must look at it in the reply they are given. Page 1 of the hot list
 * also fills the slot that answers later top-thread requests.
 */
#include "forum/core/BBSThreadAPI.h"

namespace {

struct ThreadOperationRow {
    BBSThreadAPI::Operation operation;
    const char* path;
};

// `addThread` and `voteThread` share one path; what differs is the fields they send. A new
// operation needs a row here, or `pathOf` finds nothing for it.
constexpr ThreadOperationRow kThreadOperations[] = {
    {BBSThreadAPI::Operation::deleteThread, "/forum/deleteThread"},
    {BBSThreadAPI::Operation::extractThread, "/forum/extractThread"},
    {BBSThreadAPI::Operation::topThread, "/forum/topThread"},
    {BBSThreadAPI::Operation::praiseThread, "/forum/praiseThread"},
    {BBSThreadAPI::Operation::collectThread, "/forum/collectThread"},
    {BBSThreadAPI::Operation::addThread, "/forum/addThread"},
    {BBSThreadAPI::Operation::voteThread, "/forum/addThread"},
    {BBSThreadAPI::Operation::addPost, "/forum/addPost"},
    {BBSThreadAPI::Operation::addComment, "/forum/addComment"},
    {BBSThreadAPI::Operation::deletePost, "/forum/deletePost"},
    {BBSThreadAPI::Operation::deleteComment, "/forum/deleteComment"},
    {BBSThreadAPI::Operation::hotThread, "/forum/hotThread"},
    {BBSThreadAPI::Operation::postBrowse, "/forum/postBrowse"},
    {BBSThreadAPI::Operation::commentBrowse, "/forum/commentBrowse"},
};

// The one slot of the first hot thread, for the life of the process; read and written on the
// main thread only.
class BBSTopThreadSlot : public NSObject {
public:
    Ref<BBSGroupTopicsModel> thread;
};
// Returned by reference so that reading page 1 can replace or clear it in place.
Ref<BBSGroupTopicsModel>& topThreadSlot() { return Singletons::shared<BBSTopThreadSlot>()->thread; }

// A missing text goes out as "", so the field itself is still sent.
std::string textOrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

// A value of another JSON type than the one asked for counts as missing.
const Json& objectAt(const Json& j, const std::string& key) {
    // Static because the function returns a reference: a local null would be gone by the time the
    // caller reads it. It also lets lookups be chained, as with "post_list" inside a missing
    // "result".
    static const Json none;
    const Json& value = jsonValue(j, key);
    return value.is_object() ? value : none;
}

template <class M> Ref<M> modelAt(const Json& j, const std::string& key) {
    const Json& value = objectAt(j, key);
    // Null tells the caller the reply held no such object, where a model built from nothing would
    // look like a real one.
    return value.is_object() ? M::initWithDic(value) : nullptr;
}

Ref<VXCNNetRequestOperation> sendThreadRequest(BBSThreadAPI::Operation operation, const Json& fields, BBSNetwork::Success success,
                                               BBSNetwork::Failure failure) {
    return BBSNetwork::sharedInstance()->sendRequest(BBSThreadAPI::paramsOf(operation, fields), std::move(success),
                                                     std::move(failure));
}

}  // namespace

const char* BBSThreadAPI::pathOf(Operation operation) {
    // The first matching row wins. An operation without a row gives "", and its request would go
    // to the bare base URL.
    for (const auto& row : kThreadOperations)
        if (row.operation == operation) return row.path;
    return "";
}

Ref<VXCNRequestParams> BBSThreadAPI::paramsOf(Operation operation, const Json& fields) {
    // Method 1 puts the fields in the body, for the listings as well as for the writes.
    return BBSNetwork::sharedInstance()->requestParamsWithAPIPath(pathOf(operation), fields, 1);
}

// Null until a page 1 with at least one thread has been read.
Ref<BBSGroupTopicsModel> BBSThreadAPI::cachedTopThread() { return topThreadSlot(); }

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestHotThreadWithPage(long page, Reading<BBSHotThreadResult> success,
                                                                    Failure failure) {
    // The page number is captured as well as sent, because the reply handler must know which page
    // it is reading.
    return sendThreadRequest(
        Operation::hotThread, Json{{"page", page}},
        [page, success](const Json& reply, const Json&, const Ref<VXCNRequestParams>& request, const Failure& failure) {
            // A reference, not a copy, so it is good only while `reply` is; what outlasts the
            // callback is read into `out`.
            const Json& result = objectAt(reply, "result");
            BBSHotThreadResult out;
            out.hasMore = jsonBool(result, "has_more");
            out.nextPage = jsonLong(result, "next_page");
            out.hotThreadModels = BBSGroupTopicsModel::initWithNSArrayDic(jsonValue(result, "thread_list"));
            // Only page 1 can hold the top thread, so later pages leave the slot alone, and an
            // empty page 1 clears it. This comes before the success call because
            // `requestTopOneThreadSuccess` reads the slot there, and it happens even when no
            // success closure was given.
            if (page == 1) topThreadSlot() = out.hotThreadModels.empty() ? nullptr : out.hotThreadModels.front();
            if (success) success(reply, out, request, failure);
        },
        std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestTopOneThreadSuccess(TopThread success, Failure failure) {
    // A filled slot answers at once, before this function returns, and the null operation then
    // means that nothing was sent, not that it failed. The failure passed on is the caller's own
    // and may be empty here, so the success closure must check it before use.
    if (auto cached = topThreadSlot()) {
        if (success) success(cached, failure);
        return nullptr;
    }
    return requestHotThreadWithPage(
        1,
        [success](const Json&, const BBSHotThreadResult&, const Ref<VXCNRequestParams>&, const Failure& failure) {
            // Read from the slot, which the page 1 handler has just set, and not from the result
            // passed in.
            if (auto top = topThreadSlot()) {
                if (success) success(top, failure);
            } else if (failure) {
                // The list came back without a thread. There is no error object to give, so the
                // caller's failure must accept null for both arguments.
                failure(nullptr, nullptr);
            }
        },
        failure);
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestPostBrowseWithThreadId(int64_t threadId, int64_t cursor,
                                                                         Reading<BBSPostBrowseResult> success, Failure failure) {
    return sendThreadRequest(
        Operation::postBrowse, Json{{"thread_id", threadId}, {"cursor", cursor}},
        [success](const Json& reply, const Json&, const Ref<VXCNRequestParams>& request, const Failure& failure) {
            const Json& result = objectAt(reply, "result");
            // The ordinary posts come with their own paging: "list", "page" and "has_more" are
            // read from "post_list", while the good posts and the admin flag lie directly in
            // "result".
            const Json& posts = objectAt(result, "post_list");
            BBSPostBrowseResult out;
            out.thread = modelAt<BBSThreadModel>(result, "thread");
            out.allPost = BBSAllPostModel::initWithNSArrayDic(jsonValue(posts, "list"));
            out.goodPost = BBSAllPostModel::initWithNSArrayDic(jsonValue(result, "good_list"));
            out.isAdmin = jsonBool(result, "is_admin");
            out.page = jsonLong(posts, "page");
            // Set only when the reply holds a share object; otherwise `out.share` keeps its
            // initial value.
            if (const Json& share = objectAt(result, "share"); share.is_object()) out.share = share;
            out.hasmore = jsonBool(posts, "has_more");
            if (success) success(reply, out, request, failure);
        },
        std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestCommentBrowseWithPostId(int64_t postId, int64_t cursor,
                                                                          Reading<BBSCommentBrowseResult> success,
                                                                          Failure failure) {
    return sendThreadRequest(
        Operation::commentBrowse, Json{{"post_id", postId}, {"cursor", cursor}},
        [success](const Json& reply, const Json&, const Ref<VXCNRequestParams>& request, const Failure& failure) {
            const Json& result = objectAt(reply, "result");
            BBSCommentBrowseResult out;
            // Null when the reply has no "post" object, so a caller must check it before use.
            out.postModel = modelAt<BBSAllPostModel>(result, "post");
            out.commentModelArray = BBSCommentModel::initWithNSArrayDic(jsonValue(result, "list"));
            // Taken only when the reply gives it as a string; a number or a missing page leaves
            // `out.page` at its initial value. The list, by contrast, is read without such a test.
            if (jsonValue(result, "page").is_string()) out.page = jsonLong(result, "page");
            out.isAdmin = jsonBool(result, "is_admin");
            out.hasMore = jsonBool(result, "has_more");
            if (success) success(reply, out, request, failure);
        },
        std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::threadOperteWithThreadId(int64_t threadId, long operateType, long op, Success success,
                                                                    Failure failure) {
    Operation operation;
    switch (operateType) {
        case 1: operation = Operation::deleteThread; break;
        case 2: operation = Operation::extractThread; break;
        case 3: operation = Operation::topThread; break;
        // An unknown kind sends nothing, and neither closure is called; the null return is the
        // only sign of it.
        default: return nullptr;  // only three kinds exist
    }
    Json fields{{"thread_id", threadId}};
    // Deleting has no direction, so `op` is left out. Thread 42 with type 3 and op 1 posts
    // {"thread_id":42,"op":1} to "/forum/topThread"; with type 1 it posts only the id to
    // "/forum/deleteThread".
    if (operateType != 1) fields["op"] = op;
    return sendThreadRequest(operation, fields, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestPraiseThreadWithThreadId(int64_t threadId, long postType, long op,
                                                                           Success success, Failure failure) {
    // Type and `op` go out as given; nothing here checks their range.
    return sendThreadRequest(Operation::praiseThread, Json{{"thread_id", threadId}, {"post_type", postType}, {"op", op}},
                             std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestcollectThreadOperteWithThreadId(int64_t threadId, long op, Success success,
                                                                                  Failure failure) {
    return sendThreadRequest(Operation::collectThread, Json{{"thread_id", threadId}, {"op", op}}, std::move(success),
                             std::move(failure));
}

// Builds the request without sending it, so a caller can also get at the parameters alone;
// `requestaddThreadWithForumGroupId` sends what this returns.
Ref<VXCNRequestParams> BBSThreadAPI::addThreadParams(long groupId, const std::optional<std::string>& name,
                                                     const std::optional<std::string>& content,
                                                     const std::optional<std::string>& photoList,
                                                     const std::optional<std::string>& cityId) {
    Json fields{{"forum_group_id", groupId},
                {"name", textOrEmpty(name)},
                {"content", textOrEmpty(content)},
                {"city_id", textOrEmpty(cityId)}};
    // Unlike the texts above, a missing photo list leaves the field out altogether; an empty
    // string still sends it.
    if (photoList) fields["photo_list"] = *photoList;
    return paramsOf(Operation::addThread, fields);
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestaddThreadWithForumGroupId(long groupId, const std::optional<std::string>& name,
                                                                            const std::optional<std::string>& content,
                                                                            const std::optional<std::string>& photoList,
                                                                            const std::optional<std::string>& cityId,
                                                                            Success success, Failure failure) {
    return BBSNetwork::sharedInstance()->sendRequest(addThreadParams(groupId, name, content, photoList, cityId),
                                                     std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestVoteThreadWithForumGroupId(long groupId,
                                                                             const std::optional<std::string>& cityId,
                                                                             long threadType,
                                                                             const std::optional<std::string>& voteData,
                                                                             Success success, Failure failure) {
    // Carries a type and the vote data in place of name, content and photos; a missing city or
    // vote goes as "".
    return sendThreadRequest(Operation::voteThread,
                             Json{{"forum_group_id", groupId},
                                  {"city_id", textOrEmpty(cityId)},
                                  {"thread_type", threadType},
                                  {"vote_data", textOrEmpty(voteData)}},
                             std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestaddPostWithThreadId(int64_t threadId, const std::optional<std::string>& content,
                                                                      const std::optional<std::string>& photoList,
                                                                      Success success, Failure failure) {
    Json fields{{"thread_id", threadId}, {"content", textOrEmpty(content)}};
    // The same rule as for a new thread: no photo list, no field.
    if (photoList) fields["photo_list"] = *photoList;
    return sendThreadRequest(Operation::addPost, fields, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestaddCommentWithpostid(int64_t postId, int64_t commentId,
                                                                       const std::optional<std::string>& content, Success success,
                                                                       Failure failure) {
    // Both ids are always sent, a zero `comment_id` included.
    return sendThreadRequest(Operation::addComment,
                             Json{{"post_id", postId}, {"comment_id", commentId}, {"content", textOrEmpty(content)}},
                             std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestDeletePostWithPostId(int64_t postId, Success success, Failure failure) {
    // The post's id is enough; the thread it belongs to is not sent.
    return sendThreadRequest(Operation::deletePost, Json{{"post_id", postId}}, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestaddCommentWithCommentid(int64_t commentId, Success success, Failure failure) {
    // Posts to "/forum/deleteComment": the id names the comment to delete, and no text goes with
    // it.
    return sendThreadRequest(Operation::deleteComment, Json{{"comment_id", commentId}}, std::move(success), std::move(failure));
}
