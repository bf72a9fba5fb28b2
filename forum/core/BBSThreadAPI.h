#pragma once
// The forum's requests for threads, floors and replies: thirteen POSTs under "/forum/". The
// three reading ones turn the reply into models; the others hand the reply on untouched. None
// looks at the reply's code: callers do. One process-wide slot keeps the first hot thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forum/core/BBSAllPostModel.h"
#include "forum/core/BBSNetwork.h"
#include "forum/groups/BBSGroupTopicsModel.h"
#include "forum/thread/BBSThreadModel.h"

struct BBSHotThreadResult {
    bool hasMore = false;
    long nextPage = 0;
    std::vector<Ref<BBSGroupTopicsModel>> hotThreadModels;
};

struct BBSPostBrowseResult {
    Ref<BBSThreadModel> thread;  // nil: missing or not an object
    std::vector<Ref<BBSAllPostModel>> allPost;
    std::vector<Ref<BBSAllPostModel>> goodPost;
    bool isAdmin = false;
    long page = 0;
    Json share = Json::object();
    bool hasmore = false;
};

struct BBSCommentBrowseResult {
    Ref<BBSAllPostModel> postModel;  // nil: missing or not an object
    std::vector<Ref<BBSCommentModel>> commentModelArray;
    long page = 0;  // only a page the reply gives as text
    bool isAdmin = false;
    bool hasMore = false;
};

class BBSThreadAPI {
public:
    template <class Result> using Reading = std::function<void(
        const Json& reply, const Result& result, const Ref<VXCNRequestParams>& request, const BBSNetwork::Failure& failure)>;
    using TopThread = std::function<void(const Ref<BBSGroupTopicsModel>& thread, const BBSNetwork::Failure& failure)>;
    using Success = BBSNetwork::Success;
    using Failure = BBSNetwork::Failure;

    // The changing operations, one row each: the path and the fields they send.
    enum class Operation {
        deleteThread,
        extractThread,
        topThread,
        praiseThread,
        collectThread,
        addThread,
        voteThread,
        addPost,
        addComment,
        deletePost,
        deleteComment,
        hotThread,
        postBrowse,
        commentBrowse,
    };
    static const char* pathOf(Operation operation);
    // The request an operation sends, built and not sent. Nil texts go as "", photo_list only
    // when given.
    static Ref<VXCNRequestParams> paramsOf(Operation operation, const Json& fields);

    static Ref<VXCNNetRequestOperation> requestHotThreadWithPage(long page, Reading<BBSHotThreadResult> success, Failure failure);
    // Answers at once, with no request, while the slot holds a thread.
    static Ref<VXCNNetRequestOperation> requestTopOneThreadSuccess(TopThread success, Failure failure);
    static Ref<BBSGroupTopicsModel> cachedTopThread();

    static Ref<VXCNNetRequestOperation> requestPostBrowseWithThreadId(int64_t threadId, int64_t cursor,
                                                                      Reading<BBSPostBrowseResult> success, Failure failure);
    static Ref<VXCNNetRequestOperation> requestCommentBrowseWithPostId(int64_t postId, int64_t cursor,
                                                                       Reading<BBSCommentBrowseResult> success, Failure failure);
    // Type 1 deletes (op not sent), 2 features, 3 pins; op 1 sets, 0 clears.
    static Ref<VXCNNetRequestOperation> threadOperteWithThreadId(int64_t threadId, long operateType, long op, Success success,
                                                                 Failure failure);
    static Ref<VXCNNetRequestOperation> requestPraiseThreadWithThreadId(int64_t threadId, long postType, long op, Success success,
                                                                        Failure failure);
    static Ref<VXCNNetRequestOperation> requestcollectThreadOperteWithThreadId(int64_t threadId, long op, Success success,
                                                                               Failure failure);
    static Ref<VXCNRequestParams> addThreadParams(long groupId, const std::optional<std::string>& name,
                                                  const std::optional<std::string>& content,
                                                  const std::optional<std::string>& photoList,
                                                  const std::optional<std::string>& cityId);
    static Ref<VXCNNetRequestOperation> requestaddThreadWithForumGroupId(long groupId, const std::optional<std::string>& name,
                                                                         const std::optional<std::string>& content,
                                                                         const std::optional<std::string>& photoList,
                                                                         const std::optional<std::string>& cityId,
                                                                         Success success, Failure failure);
    static Ref<VXCNNetRequestOperation> requestVoteThreadWithForumGroupId(long groupId, const std::optional<std::string>& cityId,
                                                                          long threadType,
                                                                          const std::optional<std::string>& voteData,
                                                                          Success success, Failure failure);
    static Ref<VXCNNetRequestOperation> requestaddPostWithThreadId(int64_t threadId, const std::optional<std::string>& content,
                                                                   const std::optional<std::string>& photoList, Success success,
                                                                   Failure failure);
    // commentId 0 answers the floor itself.
    static Ref<VXCNNetRequestOperation> requestaddCommentWithpostid(int64_t postId, int64_t commentId,
                                                                    const std::optional<std::string>& content, Success success,
                                                                    Failure failure);
    static Ref<VXCNNetRequestOperation> requestDeletePostWithPostId(int64_t postId, Success success, Failure failure);
    // Deletes one reply, whatever its name says.
    static Ref<VXCNNetRequestOperation> requestaddCommentWithCommentid(int64_t commentId, Success success, Failure failure);

    static constexpr const char* kAddThreadPath = "/forum/addThread";
};
