// Groups through the loopback sandbox: the delegate road keeping group, member, user and
// conversation records in step; the completion-block road's reply rules; group files up
// and down; the login rule; the engines following the reachability monitor; and the black
// list marked only when the server agreed.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "im/core/Engine/BaseResponse.h"
#include "im/core/Engine/Http/VXIMHttpEngine.h"
#include "im/core/Engine/NetWorkTool.h"
#include "im/core/Engine/Socket/VXIMSocketEngine.h"
#include "im/tests/IMTestSupport.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/NetworkReachabilityManager.h"

namespace fs = std::filesystem;

namespace {
const IMSandboxService::Account kC{"token-c", 3, 2, "Cy", ""};
constexpr long kGroup = 50;

std::string code(const Ref<NSError>& e) { return e ? std::to_string(e->code) : "ok"; }

// Every group result and change notification, in arrival order.
struct GroupRecorder : IMGroupManagerResultDelegate,
                       IMConversationChangedDelegate,
                       IMContactsChangedDelegate,
                       IMGroupProfileChangedDelegate {
    std::vector<std::string> log;
    Ref<GroupMemberListData> lastPage;
    Ref<NSError> lastError;
    void note(const Ref<NSError>& e, const std::string& text) {
        lastError = e;
        log.push_back(text);
    }
    void onGetGroupProfileResult_groupId_group(const Ref<NSError>& e, long id, const Ref<Group>& g) override {
        note(e, "profile:" + code(e) + ":" + std::to_string(id) + (g ? ":" + g->groupName : ""));
    }
    void onGetGroupMemberResult_members(const Ref<NSError>& e, const Ref<GroupMemberListData>& l) override {
        lastPage = l;
        note(e, "members:" + code(e));
    }
    void onGetGroupMemberResult_members_page_groupId(const Ref<NSError>& e, const Ref<GroupMemberListData>& l, long page,
                                                     long id) override {
        lastPage = l;
        note(e, "page:" + code(e) + ":" + std::to_string(page) + ":" + std::to_string(id));
    }
    void onGetGroupMemberResult_members_userRole_page_groupId(const Ref<NSError>& e, const Ref<GroupMemberListData>& l, long role,
                                                              long page, long id) override {
        lastPage = l;
        note(e, "role:" + code(e) + ":" + std::to_string(role) + ":" + std::to_string(page) + ":" + std::to_string(id));
    }
    void onLeaveGroupResult_groupId(const Ref<NSError>& e, long id) override {
        note(e, "leave:" + code(e) + ":" + std::to_string(id));
    }
    void onDisbandGroupResult_groupId(const Ref<NSError>& e, long id) override {
        note(e, "disband:" + code(e) + ":" + std::to_string(id));
    }
    void onChangeGroupNameResult_newName_groupId(const Ref<NSError>& e, const std::string& n, long id) override {
        note(e, "name:" + code(e) + ":" + n + ":" + std::to_string(id));
    }
    void onChangeMsgStatusResult_msgStatus_groupId(const Ref<NSError>& e, long s, long id) override {
        note(e, "msg:" + code(e) + ":" + std::to_string(s) + ":" + std::to_string(id));
    }
    void onChangePushStatusResult_pushStatus_groupId(const Ref<NSError>& e, long s, long id) override {
        note(e, "push:" + code(e) + ":" + std::to_string(s) + ":" + std::to_string(id));
    }
    void didConversationDidChanged() override { log.push_back("conversation"); }
    void didMyContactsChanged() override { log.push_back("contacts"); }
    void didGroupProfileChanged(const Ref<Group>& g) override { log.push_back("groupProfile:" + std::to_string(g->groupId)); }
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

class IMGroupTest : public IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        startSandbox(false);
        for (const auto& a : {kA, kB, kC}) im->addAccount(a);
        im->addGroup({kGroup, "G", kB.id, kB.role, {{kB.id, kB.role}, {kA.id, kA.role}, {kC.id, kC.role}}, {}, {}, {}});
        rec = std::make_shared<GroupRecorder>();
        auto s = service();
        s->addGroupManagerDelegate(rec);
        s->addConversationChangedDelegate(rec);
        s->addContactChangedDelegate(rec);
        s->addGroupProfileChangedDelegate(rec);
    }
    void login(const IMSandboxService::Account& a) {
        service()->setImEngine(make<VXIMHttpEngine>());
        VXIMManager::shareInstance()->loginWithOauthToken(a.token, a.id, a.name, "", a.role);
        // The contact sync has stored my membership once it is a member again.
        ASSERT_TRUE(waitFor([&] { return VXIMManager::shareInstance()->isMyGroup(kGroup); }));
        settle();
        rec->log.clear();
    }
    // Runs until `count` entries are logged, then lets queued work finish.
    void expectLog(size_t count) {
        ASSERT_TRUE(waitFor([&] { return rec->log.size() >= count; })) << rec->log.size();
        settle();
    }
    Ref<Conversation> groupConversation() {
        auto c = make<Conversation>(kA.id, kA.role, kGroup, -1, "", 1);
        service()->insertConversation(c);
        return c;
    }
    Ref<Conversation> storedGroupConversation() {
        return storage()->conversationDao->loadWithOwnerId(kA.id, kA.role, kGroup, 0, 1);
    }
    long memberRows(long groupId) {
        return static_cast<long>(
            storage()->dbHelperInfo->query("SELECT rowid FROM GROUPMEMBER WHERE groupId = ?", {groupId}).size());
    }
    Ref<VXIMManager> manager() { return VXIMManager::shareInstance(); }
    std::shared_ptr<GroupRecorder> rec;
};

TEST_F(IMGroupTest, CallsWhileLoggedOutReportTheLoginErrorAndSendNothing) {
    auto m = manager();
    auto model = make<GetGroupMemberModel>();
    model->groupId = 5;
    // The delegate road answers at once, before the call returns.
    struct Row {
        std::function<void()> call;
        std::string expected;
    } delegateRows[] = {
        {[&] { m->getGroupProfile(5); }, "profile:-1:5"},
        {[&] { m->leaveGroupWithGroupId(5); }, "leave:-1:5"},
        {[&] { m->disbandGroupWithGroupId(5); }, "disband:-1:5"},
        {[&] { m->getGroupMemberWithModel(model); }, "members:-1"},
        {[&] { m->getGroupMemberWithGroupId(5, 2UL); }, "page:-1:2:5"},
        {[&] { m->getGroupMemberWithGroupId(5, 0, 2UL); }, "role:-1:0:2:5"},
        {[&] { m->changeGroupName("n", 5); }, "name:-1:n:5"},
        {[&] { m->setGroupMsgStatus(1, 5); }, "msg:-1:1:5"},
        {[&] { m->setGroupPushStatus(1, 5); }, "push:-1:1:5"},
    };
    for (const auto& row : delegateRows) {
        rec->log.clear();
        row.call();
        ASSERT_EQ(rec->log.size(), 1u) << row.expected;
        EXPECT_EQ(rec->log[0], row.expected);
        EXPECT_EQ(NSError_VXIM::vxim_Reason(rec->lastError), "未登录");
    }
    EXPECT_EQ(m->getGroupMsgStatus(5), 0);

    // The completion-block road: every block hears the login error, never a silent success.
    std::vector<std::string> heard;
    auto errorBlock = [&](const std::string& name) {
        return [&heard, name](const Ref<NSError>& e) { heard.push_back(name + ":" + code(e)); };
    };
    auto upload = [&](const std::string& name) {
        return [&heard, name](const Ref<NSError>& e, long, const std::optional<std::string>&) {
            heard.push_back(name + ":" + code(e));
        };
    };
    std::vector<Ref<HTTPTask>> handles;
    m->getGroupDetail(5, [&](const Ref<NSError>& e, const Ref<GroupDetail>&) { heard.push_back("detail:" + code(e)); });
    m->getGroupMembers(5, 1, 100,
                       [&](const Ref<NSError>& e, const auto&, bool, bool, bool) { heard.push_back("members:" + code(e)); });
    m->transferGroup(5, 2, 0, errorBlock("transfer"));
    m->setGroupAvatar(5, 9, errorBlock("avatar"));
    m->setGroupNameAvatar(5, "n", 9, errorBlock("nameAvatar"));
    m->setGroupAdmin(5, 2, 0, 1, errorBlock("admin"));
    m->removeGroupMember(5, 2, 0, errorBlock("remove"));
    m->setGroupMsgStatus(3, 5, errorBlock("msgStatus"));
    m->postLeaveGroup(5, errorBlock("leave"));
    m->postDisBandGroup(5, errorBlock("disband"));
    m->getGroupFiles(5, 0, [&](const Ref<NSError>& e, const auto&) { heard.push_back("files:" + code(e)); });
    handles.push_back(m->uploadGroupFile("pdf", "/tmp/x.pdf", "x.pdf", upload("uploadFile"), nullptr));
    m->addGroupFile(5, 9, "x", [&](const Ref<NSError>& e, const Ref<GroupFile>&) { heard.push_back("addFile:" + code(e)); });
    handles.push_back(
        m->downloadGroupFile(server->baseURL() + "/files/1", NSTemporaryDirectory() + "/x", errorBlock("download"), nullptr));
    m->previewGroupFile(5, 1, [&](const Ref<NSError>& e, const auto&) { heard.push_back("preview:" + code(e)); });
    m->deleteGroupFile(5, 1, errorBlock("deleteFile"));
    handles.push_back(m->uploadImageFile("a.jpg", "/tmp/a.jpg", upload("uploadImage")));
    m->createGroupNotice(5, "c", errorBlock("createNotice"));
    m->getGroupNotice(5, 0, 10, [&](const Ref<NSError>& e, bool, const auto&, bool) { heard.push_back("notices:" + code(e)); });
    m->removeGroupNotice(1, 5, errorBlock("removeNotice"));
    std::vector<std::string> expected;
    for (const char* name : {"detail",    "members",    "transfer",    "avatar",       "nameAvatar", "admin",       "remove",
                             "msgStatus", "leave",      "disband",     "files",        "uploadFile", "addFile",     "download",
                             "preview",   "deleteFile", "uploadImage", "createNotice", "notices",    "removeNotice"})
        expected.push_back(std::string(name) + ":-1");
    EXPECT_EQ(heard, expected);
    for (const auto& h : handles) EXPECT_EQ(h, nullptr);
    runUntilIdle();
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(IMGroupTest, DelegateRoadKeepsGroupAndMemberRecordsInStep) {
    login(kA);
    auto m = manager();
    ASSERT_TRUE(m->isMyGroup(kGroup)) << "contact sync stores my row";

    // Profile: merged, stored, the profile delegates first and then the result.
    m->getGroupProfile(kGroup);
    expectLog(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"groupProfile:50", "profile:ok:50:G"}));

    // A member page: a membership row for each member, stored users stand for the page's.
    storage()->userDao->insertOrUpdateUser(make<User>(kC.id, kC.role));
    rec->log.clear();
    m->getGroupMemberWithGroupId(kGroup, 1UL);
    expectLog(1);
    EXPECT_EQ(rec->log.back(), "page:ok:1:50");
    ASSERT_TRUE(rec->lastPage);
    ASSERT_EQ(rec->lastPage->list.size(), 3u);
    EXPECT_EQ(rec->lastPage->list[2]->name, "Cy");
    EXPECT_EQ(storage()->userDao->loadUser(kC.id, kC.role)->name, "Cy");
    EXPECT_EQ(memberRows(kGroup), 3);

    // A role page and page 0.
    rec->log.clear();
    m->getGroupMemberWithGroupId(kGroup, 0, 1UL);
    m->getGroupMemberWithGroupId(kGroup, 0UL);
    expectLog(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"page:-2:0:50", "role:ok:0:1:50"}));
    ASSERT_EQ(rec->lastPage->list.size(), 1u);
    EXPECT_EQ(rec->lastPage->list[0]->userId, kB.id);

    // Message status reaches my row; alerts off mute the conversation, told after the result.
    groupConversation();
    rec->log.clear();
    m->setGroupMsgStatus(2, kGroup);
    expectLog(1);  // the two replies may otherwise cross
    m->setGroupPushStatus(1, kGroup);
    expectLog(3);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"msg:ok:2:50", "push:ok:1:50", "conversation"}));
    EXPECT_EQ(m->getGroupMsgStatus(kGroup), 2);
    EXPECT_EQ(storage()->conversationDao->loadWithOwnerId(kA.id, kA.role, kGroup, 0, 1)->relation, 2);

    // A refused rename keeps the stored name and raises no profile change.
    server->route("POST", "/dovant/setGroupName",
                  [](const SandboxRequest&) { return SandboxReply::json(R"({"code":20001,"msg":"x"})"); });
    rec->log.clear();
    m->changeGroupName("new", kGroup);
    expectLog(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"name:20001:new:50"}));
    EXPECT_EQ(NSError_VXIM::vxim_Reason(rec->lastError), "x");
    EXPECT_EQ(storage()->groupDao->load(kGroup)->groupName, "G");

    // Leaving: conversation hidden, my row gone, contacts told, then the result; the group stays.
    rec->log.clear();
    m->leaveGroupWithGroupId(kGroup);
    expectLog(3);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"conversation", "contacts", "leave:ok:50"}));
    EXPECT_EQ(storedGroupConversation()->status, 1);
    EXPECT_FALSE(m->isMyGroup(kGroup));
    EXPECT_NE(storage()->groupDao->load(kGroup), nullptr);
    auto g = im->group(kGroup);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->members.size(), 2u);
}

TEST_F(IMGroupTest, DissolvingClearsEveryMembershipAndOnlyTheOwnerMayDoIt) {
    login(kA);
    manager()->disbandGroupWithGroupId(kGroup);  // a member may not
    expectLog(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"disband:20003:50"}));
    EXPECT_TRUE(manager()->isMyGroup(kGroup));

    // A log-out while the leave is on its way: the result says so and nothing local changes.
    SandboxFault slow;
    slow.delaySeconds = 0.3;
    server->setFault("POST", "/dovant/quitGroup", slow);
    rec->log.clear();
    manager()->leaveGroupWithGroupId(kGroup);
    manager()->logout();
    expectLog(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"leave:-3:50"}));
    EXPECT_EQ(NSError_VXIM::vxim_Reason(rec->lastError), "已断开连接");
    EXPECT_EQ(memberRows(kGroup), 1);
    server->clearFaults();

    login(kB);
    manager()->getGroupMemberWithGroupId(kGroup, 1UL);
    expectLog(1);
    EXPECT_EQ(memberRows(kGroup), 3);  // one row per member, also for A's earlier own row
    rec->log.clear();
    manager()->disbandGroupWithGroupId(kGroup);
    expectLog(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"contacts", "disband:ok:50"}));
    EXPECT_EQ(memberRows(kGroup), 0);
    EXPECT_NE(storage()->groupDao->load(kGroup), nullptr);
    EXPECT_FALSE(im->group(kGroup));
}

TEST_F(IMGroupTest, CompletionRoadReplyRules) {
    im->addGroup({kGroup + 1, "H", kB.id, kB.role, {{kB.id, kB.role}, {kA.id, kA.role}}, {{kA.id, kA.role}}, {}, {}});
    login(kA);
    auto m = manager();
    struct Case {
        std::string path, reply;
        std::function<void(std::function<void(const Ref<NSError>&)>)> call;
        std::string expected;
    } cases[] = {
        {"/dovant/getGroupProfile2", R"({"code":0,"data":[]})",
         [&](auto done) { m->getGroupDetail(kGroup, [done](const Ref<NSError>& e, const Ref<GroupDetail>&) { done(e); }); }, "0"},
        {"/dovant/transferGroup", R"({"code":0})", [&](auto done) { m->transferGroup(kGroup, 3, 2, done); }, "ok"},
        {"/group/setNameAvatar", R"({"code":0})", [&](auto done) { m->setGroupNameAvatar(kGroup, "n", 1, done); }, "0"},
        {"/group/setAdmin", R"({"code":7,"msg":"no"})", [&](auto done) { m->setGroupAdmin(kGroup, 3, 2, 1, done); }, "7"},
        {"/group/deleteFile", R"({"unexpected":1})", [&](auto done) { m->deleteGroupFile(kGroup, 1, done); }, "0"},
        {"/group/listFile", R"({"code":0,"data":{"list":{}}})",
         [&](auto done) {
             m->getGroupFiles(kGroup, 0, [done](const Ref<NSError>& e, const auto& list) {
                 done(list ? NSError_VXIM::vxim_errorWithReason("a list", 99) : e);
             });
         },
         "ok"},
    };
    for (const auto& c : cases) {
        server->routeJSON("POST", c.path, c.reply);
        std::optional<std::string> got;
        c.call([&](const Ref<NSError>& e) { got = code(e); });
        ASSERT_TRUE(waitFor([&] { return got.has_value(); })) << c.path;
        EXPECT_EQ(*got, c.expected) << c.path;
    }

    // A detail whose nested values have the wrong types keeps its plain fields.
    server->routeJSON(
        "POST", "/dovant/getGroupProfile2",
        R"({"code":0,"data":{"group_name":"G","member_list":{},"group_source":[],"notice":{"id":4,"content":"hi"}}})");
    Ref<GroupDetail> detail;
    m->getGroupDetail(kGroup, [&](const Ref<NSError>&, const Ref<GroupDetail>& d) { detail = d; });
    ASSERT_TRUE(waitFor([&] { return detail != nullptr; }));
    EXPECT_EQ(detail->group_name, "G");
    EXPECT_FALSE(detail->member_list);
    EXPECT_FALSE(detail->group_source);
    ASSERT_TRUE(detail->notice);
    EXPECT_EQ(detail->notice->noticeId, 4);

    // The status call: 3 mutes the conversation and turns alerts off; 2 undoes both.
    groupConversation();
    for (auto [status, relation, push] : {std::tuple{3L, 2L, 1L}, std::tuple{2L, 0L, 0L}}) {
        bool done = false;
        m->setGroupMsgStatus(status, kGroup, [&](const Ref<NSError>& e) { done = !e; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        EXPECT_EQ(storedGroupConversation()->relation, relation);
        EXPECT_EQ(storage()->groupDao->load(kGroup)->pushStatus, push);
    }

    // Notices: paged newest first, removed by id and group.
    for (const char* text : {"one", "two", "three"}) {
        bool done = false;
        m->createGroupNotice(kGroup + 1, text, [&](const Ref<NSError>& e) { done = !e; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    std::vector<Ref<GroupNotice>> page;
    bool more = false, got = false;
    m->getGroupNotice(kGroup + 1, 0, 2, [&](const Ref<NSError>&, bool, const auto& list, bool hasMore) {
        page = list.value_or(std::vector<Ref<GroupNotice>>{});
        more = hasMore;
        got = true;
    });
    ASSERT_TRUE(waitFor([&] { return got; }));
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0]->content, "three");
    EXPECT_TRUE(more);
    server->clearRequests();
    bool removed = false;
    m->removeGroupNotice(page[0]->noticeId, kGroup + 1, [&](const Ref<NSError>& e) { removed = !e; });
    ASSERT_TRUE(waitFor([&] { return removed; }));
    auto sent = server->requests("/dovant/removeGroupNotice");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("notice_id"), std::to_string(page[0]->noticeId));
    EXPECT_EQ(sent[0].field("group_id"), "51");
}

TEST_F(IMGroupTest, GroupFilesTravelThroughTheSandbox) {
    login(kA);
    auto m = manager();
    std::string dir = NSTemporaryDirectory() + "/groupfiles";
    fs::create_directories(dir);
    std::string source = dir + "/notes-src.pdf";
    std::ofstream(source, std::ios::binary) << std::string(200000, 'n');

    // Two uploads: the second waits until the first has ended.
    std::vector<long> ids;
    auto done = [&](const Ref<NSError>& e, long id, const std::optional<std::string>&) {
        if (!e) ids.push_back(id);
    };
    auto first = m->uploadGroupFile("pdf", source, "notes.pdf", done, nullptr);
    auto second = m->uploadGroupFile("pdf", source, "again.pdf", done, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(NetWorkTool::getGroupFileUploadQueue()->runningCount(), 1u);
    EXPECT_EQ(NetWorkTool::getGroupFileUploadQueue()->waitingCount(), 1u);
    ASSERT_TRUE(waitFor([&] { return ids.size() == 2; }));
    auto uploads = server->requests("/storage/uploadFile");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].field("attachment"), "pdf");
    const SandboxFile* part = uploads[0].file("attachment");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->fileName, "notes.pdf");
    EXPECT_EQ(part->contentType, "pdf");

    // Attach, list, page past the end.
    Ref<GroupFile> added;
    m->addGroupFile(kGroup, ids[0], "notes.pdf", [&](const Ref<NSError>&, const Ref<GroupFile>& f) { added = f; });
    ASSERT_TRUE(waitFor([&] { return added != nullptr; }));
    std::optional<std::vector<Ref<GroupFile>>> files, after;
    m->getGroupFiles(kGroup, 0, [&](const Ref<NSError>&, const auto& l) { files = l; });
    ASSERT_TRUE(waitFor([&] { return files.has_value(); }));
    ASSERT_EQ(files->size(), 1u);
    EXPECT_EQ((*files)[0]->filename, "notes.pdf");
    m->getGroupFiles(kGroup, added->fileId, [&](const Ref<NSError>&, const auto& l) { after = l; });
    ASSERT_TRUE(waitFor([&] { return after.has_value(); }));
    EXPECT_TRUE(after->empty());

    // Download: the whole body replaces a longer old file; only the common field is sent.
    std::string dest = dir + "/notes.pdf";
    std::ofstream(dest, std::ios::binary) << std::string(300000, 'o');
    server->clearRequests();
    std::optional<std::string> result;
    int64_t progressed = 0;
    m->downloadGroupFile(
        added->file_url, dest, [&](const Ref<NSError>& e) { result = code(e); },
        [&](unsigned long, int64_t sofar, int64_t) { progressed = sofar; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_EQ(*result, "ok");
    EXPECT_EQ(readFile(dest), std::string(200000, 'n'));
    EXPECT_EQ(progressed, 200000);
    auto gets = server->requests();
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].field("im_version"), IMEnvironment::getCurrentVersion());
    EXPECT_EQ(gets[0].field("auth_token"), "");
}

TEST_F(IMGroupTest, AFailedOrCancelledDownloadLeavesNothingPartial) {
    login(kA);
    std::string dir = NSTemporaryDirectory() + "/downloads";
    fs::create_directories(dir);
    std::string source = dir + "/../big.bin";
    std::ofstream(source, std::ios::binary) << std::string(4 << 20, 'b');
    std::optional<long> storage;
    manager()->uploadImageFile("big.bin", source, [&](const Ref<NSError>&, long id, const auto&) { storage = id; });
    ASSERT_TRUE(waitFor([&] { return storage.has_value(); }));
    std::string url = server->baseURL() + "/files/" + std::to_string(*storage);

    struct Case {
        const char* name;
        std::optional<SandboxFault> fault;
        bool cancel;
        std::string before;  // what the destination held ("" for nothing)
    } cases[] = {
        {"404 over an old file",
         [] {
             SandboxFault f;
             f.status = 404;
             return f;
         }(),
         false, "old"},
        {"connection dropped mid-body",
         [] {
             SandboxFault f;
             f.dropConnection = true;
             f.dropAfterBytes = 1000;
             return f;
         }(),
         false, ""},
        // Cancelled before the reply: a cancel that comes after the body may rightly complete.
        {"cancelled in flight",
         [] {
             SandboxFault f;
             f.delaySeconds = 1;
             return f;
         }(),
         true, "old"},
    };
    for (const auto& c : cases) {
        server->clearFaults();
        if (c.fault) server->setFault("GET", "/files/*", *c.fault);
        std::string dest = dir + "/file.bin";
        fs::remove(dest);
        if (!c.before.empty()) std::ofstream(dest) << c.before;
        std::optional<std::string> result;
        auto handle = manager()->downloadGroupFile(
            url, dest, [&](const Ref<NSError>& e) { result = code(e); }, nullptr);
        ASSERT_TRUE(handle) << c.name;
        if (c.cancel) {
            handle->cancel();
            ASSERT_TRUE(waitFor([&] { return handle->isFinished(); })) << c.name;
            runUntilIdle();
            EXPECT_FALSE(result) << c.name;
        } else {
            ASSERT_TRUE(waitFor([&] { return result.has_value(); })) << c.name;
            EXPECT_NE(*result, "ok") << c.name;
        }
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
        if (c.before.empty()) {
            EXPECT_TRUE(left.empty()) << c.name;
        } else {
            EXPECT_EQ(left, std::vector<std::string>{"file.bin"}) << c.name;
            EXPECT_EQ(readFile(dest), c.before) << c.name;
        }
    }
}

TEST_F(IMGroupTest, EnginesFollowTheReachabilityMonitor) {
    login(kA);
    auto reach = NetworkReachabilityManager::sharedManager();
    auto http = std::dynamic_pointer_cast<VXIMHttpEngine>(service()->imEngine());
    ASSERT_TRUE(http);
    for (int i = 0; i < 10; ++i) http->recordHttpRequestTime(0.1);
    // Down: level 0 keeps the polling engine; back on Wi-Fi: level 1 moves to the websocket.
    reach->setStatus(NetworkReachabilityStatusNotReachable);
    runUntilIdle();
    http->checkNetworkQuality();
    EXPECT_EQ(service()->imEngine(), http);
    reach->setStatus(NetworkReachabilityStatusReachableViaWiFi);
    runUntilIdle();
    http->checkNetworkQuality();
    EXPECT_TRUE(std::dynamic_pointer_cast<VXIMSocketEngine>(service()->imEngine()));
    EXPECT_FALSE(http->isEngineActive());
}

TEST_F(IMGroupTest, BlackListIsMarkedOnlyWhenTheServerAgrees) {
    login(kA);
    struct Case {
        const char* name;
        std::optional<std::string> reply;  // none: a transport failure
        bool marked;
        std::string heard;
    } cases[] = {
        {"agreed", R"({"code":0,"msg":""})", true, "0"},
        {"refused", R"({"code":1,"msg":"no"})", false, "1"},
        {"transport failure", std::nullopt, false, "nil"},
    };
    for (const auto& c : cases) {
        server->clearFaults();
        if (c.reply) server->routeJSON("POST", "/dovant/addBlack", *c.reply);
        else {
            SandboxFault f;
            f.nonJSONBody = true;
            f.status = 502;
            server->setFault("POST", "/dovant/addBlack", f);
        }
        std::optional<std::string> heard;
        manager()->addBlackContactId(kB.id, kB.role,
                                     [&](const Ref<BaseResponse>& r) { heard = r ? std::to_string(r->code) : "nil"; });
        ASSERT_TRUE(waitFor([&] { return heard.has_value(); })) << c.name;
        EXPECT_EQ(*heard, c.heard) << c.name;
        bool black = false;
        std::optional<std::vector<Ref<User>>> list;
        manager()->getBlackList([&](const auto& l) { list = l; });
        ASSERT_TRUE(waitFor([&] { return list.has_value(); })) << c.name;
        for (const auto& u : *list) black = black || u->userId == kB.id;
        EXPECT_EQ(black, c.marked) << c.name;
        server->routeJSON("POST", "/dovant/removeBlack", R"({"code":0})");
        bool cleared = false;
        manager()->removeBlackContactId(kB.id, kB.role, [&](const Ref<BaseResponse>&) { cleared = true; });
        ASSERT_TRUE(waitFor([&] { return cleared; }));
    }
}
