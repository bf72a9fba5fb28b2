/*
 * Turns each group, thread, member or upload action into one request through the shared BBSNetwork
 * instance and returns the operation that instance hands back. Actions that have a plain path and
 * a dictionary of fields go through sendGroupRequest, while thread operations and image uploads
 * have their parameters built elsewhere and are then sent the same way. Handlers are passed on as
 * given, except for the thread list, whose reply is first read by threadListResult into models.
 * Input that cannot form a meaningful request is refused before sending with a null operation, and
 * then neither handler runs.
 */
#include "forum/groups/BBSGroupsAPI.h"

#include <cstdint>
#include <limits>

#include "forum/core/BBSThreadAPI.h"

namespace {
// Accepts the forms a form dictionary may hold an integer in: 42 stays 42, 42.9 is cut to 42, and
// the text "42" is parsed to 42. Everything else, including text that does not parse, falls
// through to the largest int64_t, 9223372036854775807, so the caller always gets an integer and
// needs no error path.
Json applicationInteger(const Json& fields, const char* key) {
    const Json& value = jsonValue(fields, key);
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return static_cast<int64_t>(value.get<double>());
    if (value.is_string()) {
        if (auto n = jsonAsLong(value)) return static_cast<int64_t>(*n);
    }
    return std::numeric_limits<int64_t>::max();
}

Ref<VXCNNetRequestOperation> sendGroupRequest(const char* path, const Json& fields, BBSNetwork::Success success,
                                              BBSNetwork::Failure failure) {
    auto network = BBSNetwork::sharedInstance();
    return network->sendRequest(network->requestParamsWithAPIPath(path, fields, 1), std::move(success), std::move(failure));
}

// Gives a reference in every case, so a lookup result that is no object is replaced by a static
// null value, which outlives the call. Callers can either read fields from it directly or test
// is_object() to tell absence from an empty object.
const Json& objectOrNone(const Json& j, const char* key) {
    static const Json none;
    const Json& value = jsonValue(j, key);
    return value.is_object() ? value : none;
}
}  // namespace

// Each field is read on its own, so one malformed entry does not stop the rest. A reply without a
// "result" object is read through the null value from objectOrNone.
BBSGroupThreadListResult BBSGroupsAPI::threadListResult(const Json& reply) {
    const Json& result = objectOrNone(reply, "result");
    BBSGroupThreadListResult out;
    out.isAdmin = jsonBool(result, "is_admin");
    out.hasMore = jsonBool(result, "has_more");
    out.nextPage = jsonLong(result, "page");
    out.shareLink = jsonText(result, "share_link");
    // Without the test a missing group would still be handed to initWithDic; skipping it keeps
    // groupModel nil, which is how a reader recognises that case.
    if (const Json& group = objectOrNone(result, "group"); group.is_object()) out.groupModel = BBSGroup::initWithDic(group);
    out.bulletinBoardModels = BBSBulletinBoardModel::initWithNSArrayDic(jsonValue(result, "bulletin_board"));
    out.topTopicModels = BBSGroupTopicsModel::initWithNSArrayDic(jsonValue(result, "top"));
    out.topicModels = BBSGroupTopicsModel::initWithNSArrayDic(jsonValue(result, "list"));
    // When the reply has no share object, shareInfo keeps its default empty object and never
    // becomes null.
    if (const Json& share = objectOrNone(result, "share"); share.is_object()) out.shareInfo = share;
    return out;
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::requestHomeGroupsWithPage(long page, Success success, Failure failure) {
    return sendGroupRequest("/forum/groupList", Json{{"page", page}}, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::requestGroupThreadBrowseListWithGroupId(int64_t groupId, int64_t cursor, long type,
                                                                                   ThreadList success, Failure failure) {
    const Json fields{{"forum_group_id", groupId}, {"cursor", cursor}, {"type", type <= 0 ? 1 : type}};
    // The lambda holds its own copy of the handler, since the reply arrives after this call has
    // returned. An empty handler is allowed, and then the reply is not parsed at all. The inner
    // failure parameter is the one supplied along with the reply, distinct from the outer one
    // moved into the request.
    return sendGroupRequest(
        "/forum/threadBrowse", fields,
        [success](const Json& reply, const Json&, const Ref<VXCNRequestParams>& request, const Failure& failure) {
            if (success) success(reply, threadListResult(reply), request, failure);
        },
        std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::joinOrQuitGroupWithGroupId(const std::optional<std::string>& groupId, bool isJoined,
                                                                      Success success, Failure failure) {
    // isJoined is the state before the call, not the wanted one. An absent id does not stop the
    // request; it goes out as an empty group_id.
    return sendGroupRequest(isJoined ? "/forum/quitGroup" : "/forum/joinGroup", Json{{"group_id", groupId.value_or("")}},
                            std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::reportThreadWithThreadId(const std::optional<std::string>& threadId,
                                                                    const std::optional<std::string>& postType,
                                                                    const std::optional<std::string>& reasonType, Success success,
                                                                    Failure failure) {
    const Json fields{
        {"thread_id", threadId.value_or("")}, {"post_type", postType.value_or("")}, {"reason_type", reasonType.value_or("")}};
    return sendGroupRequest("/forum/reportThread", fields, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::threadOperteWithThreadId(int64_t threadId, long operateType, const Json& parameter,
                                                                    Success success, Failure failure) {
    using Op = BBSThreadAPI::Operation;
    // Indexed by operateType - 1, so the order must follow the numbering of the types: 3 reads
    // index 2, topThread.
    static constexpr Op kByType[] = {Op::deleteThread, Op::extractThread, Op::topThread, Op::collectThread};
    // Must come before the table lookup, which has four entries and no check of its own.
    if (operateType < 1 || operateType > 4) return nullptr;
    Json fields{{"thread_id", threadId}};
    // Deleting needs only the thread id, so type 1 ignores the parameter, even one that carries an
    // "op".
    if (operateType != 1) {
        // No op means no request: the largest integer would reach the server as a real op.
        auto op = jsonAsLong(jsonValue(parameter, "op"));
        if (!op) return nullptr;
        fields["op"] = *op;
    }
    return BBSNetwork::sharedInstance()->sendRequest(BBSThreadAPI::paramsOf(kByType[operateType - 1], fields), std::move(success),
                                                     std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::forbidUserWithUserID(int64_t userId, int64_t groupId, int64_t timeLength,
                                                                const std::optional<std::string>& reason, Success success,
                                                                Failure failure) {
    const Json fields{{"user_id", userId}, {"group_id", groupId}, {"length", timeLength}, {"reason", reason.value_or("")}};
    return sendGroupRequest("/user/ban", fields, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::uploadImage(const std::string& filePath, Success success, Failure failure) {
    auto network = BBSNetwork::sharedInstance();
    return network->sendRequest(network->requestParamsWithImageFilePath(filePath), std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::managerApplication(const Json& fields, Success success, Failure failure) {
    // Only a dictionary with no entries is refused. One holding just "words" still goes out, with
    // user_id, user_role, group_id and storage_id all at the largest integer.
    if (!fields.is_object() || fields.empty()) return nullptr;
    // The names sent differ from the form's keys, so a renamed form key must be changed here too;
    // otherwise its value silently turns into the default.
    const Json parameters{{"user_id", applicationInteger(fields, "userID")},
                          {"user_role", applicationInteger(fields, "userRole")},
                          {"group_id", applicationInteger(fields, "groupID")},
                          {"realname", jsonText(fields, "realName")},
                          {"id_card_number", jsonText(fields, "idNumber")},
                          {"storage_id", applicationInteger(fields, "storageID")},
                          {"words", jsonText(fields, "words")}};
    return sendGroupRequest("/permission/moderation_request", parameters, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> BBSGroupsAPI::userCheckIn(const std::optional<std::string>& groupId, Success success,
                                                       Failure failure) {
    return sendGroupRequest("/forum/check_in", Json{{"group_id", groupId.value_or("")}}, std::move(success), std::move(failure));
}
