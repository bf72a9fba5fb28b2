/*
 * Turns IM API calls into form posts and delivers the parsed replies through callbacks. An
 * endpoint method lists its own fields, post has formRequest add address, token and version, and
 * send starts the request on a queue or the shared client. Chat image and audio uploads use
 * formRequest and send too, attaching a local file resolved by chatFilePath. A login token and a
 * base address must exist beforehand; without them the failure handler gets a null error and no
 * task is returned.
 */
#include "im/core/Engine/NetWorkTool.h"

#include <filesystem>

#include "im/core/Models/IMMessage.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPJSONResponseSerializer.h"

namespace {

std::string numberText(long v) { return std::to_string(v); }
}  // namespace

std::string NetWorkTool::baseURL() {
    // debugMode is loaded once, so the range check and the index below use the same value even if
    // another thread changes it in between. A mode outside 0 to 2 gives an empty address, which
    // formRequest treats as not configured.
    long mode = IMEnvironment::shareInstance()->debugMode.load();
    if (mode < 0 || mode > 2) return {};
    return Settings::shared()->string(std::string("im.apiBaseURL.") + IMEnvironment::kModeNames[mode]);
}

// The form holds the token, then the caller's fields in their given order, then the version:
// group_id 7 for "dovant/quitGroup" gives auth_token, group_id=7, im_version. Paths are passed
// without a leading slash, since one is added here.
std::optional<HTTPRequest> NetWorkTool::formRequest(const std::string& path, Fields fields) {
    auto token = IMEnvironment::shareInstance()->oAuthToken();
    std::string base = baseURL();
    if (!token || base.empty()) return std::nullopt;
    HTTPRequest request;
    request.method = "POST";
    request.url = base + "/" + path;
    request.form.emplace_back("auth_token", *token);
    for (auto& f : fields) request.form.push_back(std::move(f));
    request.form.emplace_back("im_version", IMEnvironment::getCurrentVersion());
    return request;
}

Ref<HTTPTask> NetWorkTool::send(HTTPRequest request, Success success, Failure failure, const Ref<HTTPOperationQueue>& queue,
                                Progress uploadProgress) {
    request.headers.emplace_back("Accept-Encoding", "gzip");
    request.timeout = 60;
    auto done = [success, failure](const HTTPResponse& r) {
        // A reply the serializer rejects ends in failure with its error, so success handlers
        // receive parsed replies only.
        auto result = HTTPJSONResponseSerializer().read(r);
        if (!result.ok()) {
            if (failure) failure(result.error);
            return;
        }
        if (success) success(result.object);
    };
    HTTPTask::ProgressHandler up;
    if (uploadProgress)
        up = [uploadProgress](const HTTPProgress& p) {
            // The last value is -1 when the total is unknown: totalExpected 0 gives -1, while 2048
            // stays 2048.
            uploadProgress(static_cast<unsigned long>(p.bytes), p.totalBytes, p.totalExpected > 0 ? p.totalExpected : -1);
        };
    // A queue limits how many transfers run together, as the group-file queues do; without one the
    // shared client starts the request.
    if (queue) return queue->start(std::move(request), done, up);
    return HTTPClient::sharedClient()->start(std::move(request), done, up);
}

// When the form cannot be built, failure runs before post returns, on the caller's own thread, so
// a caller must not hold a lock that its failure handler takes.
Ref<HTTPTask> NetWorkTool::post(const std::string& path, Fields fields, Success success, Failure failure) {
    auto request = formRequest(path, std::move(fields));
    if (!request) {
        if (failure) failure(nullptr);
        return nullptr;
    }
    return send(std::move(*request), std::move(success), std::move(failure));
}

Ref<HTTPTask> NetWorkTool::dovantSyncConfig(Success s, Failure f) { return post("dovant/syncConfig", {}, s, f); }

// m must not be null. A missing body or ext is left out of the form, not sent as an empty field.
Ref<HTTPTask> NetWorkTool::dovantSendMessage(const Ref<IMMessage>& m, Success s, Failure f) {
    Fields fields{{"sender", numberText(m->sender)},
                  {"sender_r", numberText(m->senderRole)},
                  {"receiver", numberText(m->receiver)},
                  {"receiver_r", numberText(m->receiverRole)}};
    if (m->messageBody)
        if (auto body = m->messageBody->description()) fields.emplace_back("body", *body);
    // ext is sent as JSON text indented by two spaces, so the field contains line breaks.
    if (!m->ext.is_null()) fields.emplace_back("ext", m->ext.dump(2));
    fields.emplace_back("chat_t", numberText(m->chat_t));
    fields.emplace_back("msg_t", numberText(m->msg_t));
    fields.emplace_back("sign", m->sign());
    return post("dovant/sendMsg", fields, s, f);
}

Ref<HTTPTask> NetWorkTool::dovantGetContact(Success s, Failure f) { return post("dovant/getMyContacts", {}, s, f); }

// Only the last message id is sent in every case. With id 120, no exclusions, no groups text and
// group 0, the endpoint's own fields are just user_last_msg_id=120; an absent and an empty groups
// text are treated alike.
Ref<HTTPTask> NetWorkTool::dovantPostPollingRequest(long userLastMsgId, const std::string& exclude,
                                                    const std::optional<std::string>& groups, long currentGroup, Success s,
                                                    Failure f) {
    Fields fields{{"user_last_msg_id", numberText(userLastMsgId)}};
    if (!exclude.empty()) fields.emplace_back("exclude_msg_ids", exclude);
    if (groups && !groups->empty()) fields.emplace_back("groups_last_msg_id", *groups);
    if (currentGroup > 0) fields.emplace_back("current_group_id", numberText(currentGroup));
    return post("dovant/polling", fields, s, f);
}

Ref<HTTPTask> NetWorkTool::dovantGetMsg(long eid, long groupId, long uid, long userRole, const std::string& exclude, Success s,
                                        Failure f) {
    Fields fields{{"eid", numberText(eid)}};
    // A positive groupId selects a group conversation and leaves uid and userRole unused; 0 or
    // below selects the one with that user.
    if (groupId > 0) fields.emplace_back("group_id", numberText(groupId));
    else {
        fields.emplace_back("user_number", numberText(uid));
        fields.emplace_back("user_role", numberText(userRole));
    }
    if (!exclude.empty()) fields.emplace_back("exclude_msgs", exclude);
    return post("dovant/getMsg", fields, s, f);
}

// An empty remark leaves remark_name out, but the request is still sent.
Ref<HTTPTask> NetWorkTool::dovantChangeRemarkName(long userId, long userRole, const std::string& remark, Success s, Failure f) {
    Fields fields{{"user_number", numberText(userId)}, {"user_role", numberText(userRole)}};
    if (!remark.empty()) fields.emplace_back("remark_name", remark);
    return post("dovant/setRemarkName", fields, s, f);
}

Ref<HTTPTask> NetWorkTool::dovantGetUserInfo(long userId, long role, Success s, Failure f) {
    return post("dovant/getUserInfo", {{"user_number", numberText(userId)}, {"user_role", numberText(role)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantAddBlacklist(long userId, long role, Success s, Failure f) {
    return post("dovant/addBlack", {{"user_number", numberText(userId)}, {"user_role", numberText(role)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantCancelBlacklist(long userId, long role, Success s, Failure f) {
    return post("dovant/removeBlack", {{"user_number", numberText(userId)}, {"user_role", numberText(role)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantAddRecentContact(long userId, long role, Success s, Failure f) {
    return post("dovant/addRecentContact", {{"user_number", numberText(userId)}, {"user_role", numberText(role)}}, s, f);
}
Ref<HTTPTask> NetWorkTool::dovantGetGroupProfile(long groupId, Success s, Failure f) {
    return post("dovant/getGroupProfile", {{"group_id", numberText(groupId)}, {"group_auth", "1"}}, s, f);
}

// Maps the path in a message body to a canonical one under Library/Caches/Chat:
// "/Caches/Chat/a.jpg" and "Caches/Chat/a.jpg" give the same result, while "/tmp/a.jpg" becomes
// Library/tmp/a.jpg and is refused. The file need not exist, so callers test for that themselves.
std::optional<std::string> NetWorkTool::chatFilePath(const std::string& relative) {
    namespace fs = std::filesystem;
    if (relative.empty()) return std::nullopt;
    fs::path rel(relative);
    // Bodies name their file as "/Caches/Chat/..." relative to Library; a path that is
    // absolute on its own (outside that form) or that climbs with ".." is refused.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    std::string library = NSHomeDirectory() + "/Library";
    std::string joined = library + (relative.front() == '/' ? "" : "/") + relative;
    std::error_code ec;
    // Both sides are made canonical, since a symbolic link in the home path would otherwise make a
    // file inside the directory fail the prefix comparison.
    fs::path chatRoot = fs::weakly_canonical(fs::path(library) / "Caches" / "Chat", ec);
    if (ec) return std::nullopt;
    fs::path canonical = fs::weakly_canonical(joined, ec);
    if (ec) return std::nullopt;
    // The closing slash keeps a sibling such as "ChatOld" from matching "Chat"; it also refuses
    // the directory itself.
    auto rootText = chatRoot.string() + "/";
    if (canonical.string().compare(0, rootText.size(), rootText) != 0) return std::nullopt;
    return canonical.string();
}

namespace {
// Shared by the image and audio uploads. The form is built before the file is looked at, so
// without a login the error is null even if the file is missing too.
Ref<HTTPTask> upload(const Ref<IMMessage>& m, const std::string& path, const std::string& file, const std::string& ext,
                     const std::string& mime, NetWorkTool::Fields extra, NetWorkTool::Success s, NetWorkTool::Failure f) {
    auto request = NetWorkTool::formRequest(path, std::move(extra));
    if (!request) {
        if (f) f(nullptr);
        return nullptr;
    }
    auto local = NetWorkTool::chatFilePath(file);
    // An empty path, one outside the chat directory and one that is no regular file all give the
    // same error.
    if (!local || !std::filesystem::is_regular_file(*local)) {
        if (f) f(NSError::errorWithDomain(NSURLErrorDomain, -1100, "文件不存在"));
        return nullptr;
    }
    (void)m;
    char name[64];
    // The sent name comes from the clock and the given extension, not from the local file:
    // 1700000000.5 with "jpg" gives "dovant-1700000000.500000.jpg", 28 characters. snprintf cuts a
    // longer name to fit, which would cost the extension first.
    std::snprintf(name, sizeof name, "dovant-%lf.%s", PlatformClock::now(), ext.c_str());
    request->files.push_back({"attachment", *local, name, mime});
    return NetWorkTool::send(std::move(*request), std::move(s), std::move(f));
}
}  // namespace

// A null body or one of another type makes the cast null; the empty path then ends in upload's
// missing-file error, so no separate check is needed.
Ref<HTTPTask> NetWorkTool::dovantStorageUploadImage(const Ref<IMMessage>& m, Success s, Failure f) {
    auto body = std::dynamic_pointer_cast<IMImgMessageBody>(m->messageBody);
    return upload(m, "storage/uploadImage", body ? body->file : "", "jpg", "image/*", {}, s, f);
}

// Handles a wrong body as the image upload does. The length of 0 is then only a filler, since the
// empty path stops the request before it is sent.
Ref<HTTPTask> NetWorkTool::dovantStorageUploadAudio(const Ref<IMMessage>& m, Success s, Failure f) {
    auto body = std::dynamic_pointer_cast<IMAudioMessageBody>(m->messageBody);
    return upload(m, "storage/uploadAudio", body ? body->file : "", "mp3", "audio/mp3",
                  {{"length", std::to_string(body ? body->length : 0)}}, s, f);
}

std::string NetWorkTool::URLEncodedString(const std::string& text) { return HTTPPercentEscape(text); }
