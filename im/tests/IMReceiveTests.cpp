// Receiving: the pre-poll values, the handling of a polled batch, command messages and the
// load-older decisions, on real SQLite files with the operations run as the queues run them.
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMDefaults.h"
#include "im/core/Storage/IMDatabase.h"
#include "im/tests/IMTestSupport.h"

namespace {
struct Recorder : IMConversationChangedDelegate,
                  IMReceiveNewMessageDelegate,
                  IMCmdMessageDelegate,
                  IMUnReadNumChangedDelegate,
                  IMLoadMessageDelegate,
                  IMContactsChangedDelegate,
                  IMNewGRoupNoticeDelegate {
    int conversationChanged = 0, contactsChanged = 0, groupNotices = 0;
    std::vector<std::vector<Ref<IMMessage>>> newMessages, commands, loaded, preloaded;
    std::vector<bool> hasMore;
    std::vector<std::pair<long, long>> unread;
    std::vector<std::string> order;
    void didConversationDidChanged() override {
        ++conversationChanged;
        order.push_back("conversation");
    }
    void didReceiveNewMessages(const std::vector<Ref<IMMessage>>& l) override {
        newMessages.push_back(l);
        order.push_back("new");
    }
    void didReceiveCommand(const std::vector<Ref<IMMessage>>& l) override {
        commands.push_back(l);
        order.push_back("command");
    }
    void didUnReadNumChanged_otherUnReadNum(long a, long b) override {
        unread.push_back({a, b});
        order.push_back("unread");
    }
    void didLoadMessages_conversation_hasMore(const std::vector<Ref<IMMessage>>& l, const Ref<Conversation>&,
                                              bool more) override {
        loaded.push_back(l);
        hasMore.push_back(more);
    }
    void didPreLoadMessages_conversation(const std::vector<Ref<IMMessage>>& l, const Ref<Conversation>&) override {
        preloaded.push_back(l);
    }
    void didMyContactsChanged() override { ++contactsChanged; }
    void didNewGroupNotice() override { ++groupNotices; }
};

Json user(long id, long role, const char* name = "u") { return {{"user_number", id}, {"user_role", role}, {"user_name", name}}; }
Json msg(long id, long sender, long senderRole, long receiver, long receiverRole, long msgType = 0, long chat = 0,
         const std::string& body = R"({"type":0,"content":"x"})") {
    return {{"msg_id", id},
            {"sender", sender},
            {"sender_r", senderRole},
            {"receiver", receiver},
            {"receiver_r", receiverRole},
            {"msg_t", msgType},
            {"chat_t", chat},
            {"body", body}};
}
// A message the owner (1, 2) sent, as the store holds it.
Ref<IMMessage> ownMessage(const std::string& id, long receiver, long chat = 0, long status = 0) {
    auto m = make<IMMessage>();
    m->msgId = id;
    m->sender = 1;
    m->senderRole = 2;
    m->receiver = receiver;
    m->chat_t = chat;
    m->status = status;
    m->ownerId = 1;
    m->ownerRole = 2;
    return m;
}
// A text the owner is about to send.
Ref<IMMessage> textTo(long receiver, const std::string& content) {
    auto m = make<IMMessage>();
    m->sender = 1;
    m->senderRole = 2;
    m->receiver = receiver;
    auto body = make<IMTxtMessageBody>();
    body->content = content;
    m->messageBody = body;
    return m;
}
}  // namespace

class IMReceiveTest : public IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        wire();
    }
    // Logs the owner in and wires the recorder to a service with no engine of its own.
    void wire() {
        owner = make<User>(1, 2);
        IMEnvironment::shareInstance()->loginWithOauthToken("tok", owner);
        rec = std::make_shared<Recorder>();
        auto s = service();
        s->addConversationChangedDelegate(rec);
        s->addReceiveNewMessageDelegate(rec);
        s->addCmdMessageDelegate(rec);
        s->addUnReadNumChangedDelegate(rec);
        s->addLoadMoreMessagesDelegate(rec);
        s->addContactChangedDelegate(rec);
        s->addNewGroupNoticeDelegate(rec);
        // The service is active but talks to no engine of its own.
        s->setImEngine(make<VXIMAbstractEngine>());
        s->startEngine();
    }
    // Runs one batch as the receive queue would: background part, then main-thread part.
    void receive(const Json& data) {
        auto op = service()->operation<HandlePollingResultOperation>();
        op->model = PollingResultModel::fromJson(data);
        service()->receiveMessageOperationQueue()->addOperation(op);
        settle();
    }
    Ref<PrePollingOperation> prePoll() {
        auto op = service()->operation<PrePollingOperation>();
        op->doOperationOnBackground();
        return op;
    }
    Ref<User> owner;
    std::shared_ptr<Recorder> rec;
};

TEST_F(IMReceiveTest, PrePollValues) {
    auto dao = storage()->messageDao;
    // First poll of a new owner.
    auto first = prePoll();
    EXPECT_EQ(first->max_msg_id, "");
    EXPECT_EQ(first->excludeUserMsgIds, "");
    EXPECT_FALSE(first->groups_last_msg_id);

    // A one-to-one command mark above the newest received message wins, and the stored
    // messages above it are excluded.
    receive({{"users", {user(7, 0)}}, {"msgs", {msg(500, 7, 0, 1, 2)}}});
    dao->insert(ownMessage("00000000600", 7));
    IMDefaults::setString("1_2_CMDMessage_MAXID", "00000000512");
    auto marked = prePoll();
    EXPECT_EQ(marked->max_msg_id, "00000000512");
    EXPECT_EQ(marked->excludeUserMsgIds, "600,");

    // Groups: one whose messages all come from the owner reports "0".
    auto g1 = make<Group>();
    g1->groupId = 30;
    auto g2 = make<Group>();
    g2->groupId = 31;
    receive({{"groups", {{{"group_id", 30}}, {{"group_id", 31}}}},
             {"users", {user(8, 0)}},
             {"msgs", {msg(700, 8, 0, 30, -1, 0, 1)}}});
    dao->insert(ownMessage("00000000710", 31, 1, 2));
    auto grouped = prePoll();
    ASSERT_TRUE(grouped->groups_last_msg_id);
    Json entries = Json::parse(*grouped->groups_last_msg_id);
    ASSERT_EQ(entries.size(), 2u);
    std::map<std::string, std::string> last;
    for (auto& e : entries) last[e["group_id"].get<std::string>()] = e["last_msg_id"].get<std::string>();
    EXPECT_EQ(last["30"], "700");
    EXPECT_EQ(last["31"], "0");
    EXPECT_NE(grouped->excludeUserMsgIds.find("710,"), std::string::npos);
}

TEST_F(IMReceiveTest, BatchHandlingTable) {
    struct Case {
        const char* name;
        Json data;
        size_t newMessages;  // told as new
        long unreadTotal;
        std::function<void()> before;
    };
    long chatOpen = 0;
    std::vector<Case> cases = {
        {"stranger's message without its user is dropped", {{"msgs", {msg(100, 7, 0, 1, 2)}}}, 0, 0, nullptr},
        {"a new message is stored, told and counted", {{"users", {user(7, 0)}}, {"msgs", {msg(101, 7, 0, 1, 2)}}}, 1, 1, nullptr},
        {"the same batch again tells nothing", {{"users", {user(7, 0)}}, {"msgs", {msg(101, 7, 0, 1, 2)}}}, 0, 1, nullptr},
        {"a notification is told, never counted", {{"users", {user(7, 0)}}, {"msgs", {msg(102, 7, 0, 1, 2, 4)}}}, 1, 1, nullptr},
        {"a message of the open chat leaves the count",
         {{"users", {user(7, 0)}}, {"msgs", {msg(103, 7, 0, 1, 2)}}},
         1,
         1,
         [&] {
             VXIMManager::shareInstance()->startChatToUserId(7, 0);
             chatOpen = 1;
         }},
        {"the owner's own message is stored, not told",
         {{"users", {user(9, 0)}}, {"msgs", {msg(104, 1, 2, 9, 0)}}},
         0,
         1,
         [&] { VXIMManager::shareInstance()->stopChat(); }},
    };
    for (auto& c : cases) {
        if (c.before) c.before();
        size_t before = rec->newMessages.size();
        receive(c.data);
        size_t told = rec->newMessages.size() > before ? rec->newMessages.back().size() : 0;
        EXPECT_EQ(told, c.newMessages) << c.name;
        ASSERT_FALSE(rec->unread.empty()) << c.name;
        EXPECT_EQ(rec->unread.back().first, c.unreadTotal) << c.name;
    }
    (void)chatOpen;
    auto own = storage()->messageDao->loadWithMessageId("00000000104", 1, 2);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 2);
    EXPECT_EQ(own->read, 1);
    auto c = storage()->conversationDao->loadWithOwnerId(1, 2, 9, 0, 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->lastMessageId, "00000000104");
    // Conversation changes come before the new messages, the unread counts last.
    ASSERT_GE(rec->order.size(), 4u);
    EXPECT_EQ(rec->order[0], "unread");  // the dropped batch tells only the counts
    EXPECT_EQ(rec->order[1], "conversation");
    EXPECT_EQ(rec->order[2], "new");
    EXPECT_EQ(rec->order[3], "unread");
}

TEST_F(IMReceiveTest, RemovedConversationComesBackByPollingOnly) {
    receive({{"users", {user(7, 0)}}, {"msgs", {msg(200, 7, 0, 1, 2)}}});
    auto c = storage()->conversationDao->loadWithOwnerId(1, 2, 7, 0, 0);
    service()->deleteConversation(c, owner);
    auto get = service()->operation<HandleGetMsgOperation>();
    get->model =
        PollingResultModel::fromJson({{"users", {user(7, 0)}}, {"msgs", {msg(150, 7, 0, 1, 2)}}, {"info", {{"fid", 150}}}});
    get->userId = 7;
    get->userRole = 0;
    service()->receiveMessageOperationQueue()->addOperation(get);
    settle();
    EXPECT_EQ(c->status, 1);
    ASSERT_FALSE(rec->hasMore.empty());
    EXPECT_FALSE(rec->hasMore.back());  // the page reached the server's first message
    receive({{"users", {user(7, 0)}}, {"msgs", {msg(201, 7, 0, 1, 2)}}});
    EXPECT_EQ(storage()->conversationDao->loadWithOwnerId(1, 2, 7, 0, 0)->status, 0);
}

TEST_F(IMReceiveTest, CommandsOnlyFromTheSystemSender) {
    auto cmd = [](long id, long sender, long role, long type, const char* action) {
        Json body = {{"type", type}, {"payload", {{"action", action}, {"count", 3}}}};
        return msg(id, sender, role, 1, 2, 7, 0, body.dump());
    };
    receive({{"msgs",
              {cmd(300, 100000100, 100, 0, "contact_info_change"), cmd(301, 555, 0, 0, "update_contact"),
               cmd(302, 555, 0, 3, "forum")}}});
    ASSERT_EQ(rec->commands.size(), 1u);
    ASSERT_EQ(rec->commands[0].size(), 1u);  // only the app's own command reaches the app
    EXPECT_EQ(rec->commands[0][0]->msgId, "00000000302");
    EXPECT_TRUE(rec->newMessages.empty());
    EXPECT_EQ(rec->contactsChanged, 1);  // the system's contact change ran
    EXPECT_EQ(IMDefaults::string("1_2_CMDMessage_MAXID").value_or(""), "00000000302");
    EXPECT_FALSE(storage()->messageDao->loadWithMessageId("00000000300", 1, 2));
}

TEST_F(IMReceiveTest, GroupNoticeIsToldOnlyWhenNewer) {
    auto notice = [](long id, const char* content) {
        Json n = {{"group_id", 30}, {"id", id}, {"content", content}};
        Json body = {{"type", 0}, {"payload", {{"action", "new_group_notice"}, {"notice", n.dump()}}}};
        return msg(400 + id, 100000100, 100, 1, 2, 7, 0, body.dump());
    };
    const std::string key = "UserId_1_userRole_2_NewGroupNotice_30";
    struct Case {
        long id;
        const char* content;
        int told;
        const char* autoShow;  // nullptr: removed
    } cases[] = {{5, "a", 1, "YES"}, {5, "a", 1, "NO"}, {6, "b", 2, "YES"}, {7, "", 2, nullptr}};
    for (const auto& c : cases) {
        receive({{"msgs", {notice(c.id, c.content)}}});
        EXPECT_EQ(rec->groupNotices, c.told) << c.id;
        auto kept = IMDefaults::string(key);
        if (!c.autoShow) {
            EXPECT_FALSE(kept);
            continue;
        }
        ASSERT_TRUE(kept);
        EXPECT_EQ(Json::parse(*kept)["ifAutoShow"], c.autoShow);
    }
}

TEST_F(IMReceiveTest, LoadOlderDecisionTable) {
    // Conversation with the partner 7, messages 10..(10*n), optionally with firstMsgId.
    auto fill = [&](long partner, int count, bool knowsFirst) {
        auto c = make<Conversation>(1, 2, partner, 0, "", 0);
        storage()->conversationDao->insert(c);
        char id[32];
        for (int i = 1; i <= count; ++i) {
            auto m = make<IMMessage>();
            std::snprintf(id, sizeof id, "%011d", i * 10);
            m->msgId = id;
            m->sender = partner;
            m->receiver = 1;
            m->receiverRole = 2;
            m->conversationId = c->rowid;
            m->status = i == 2 ? 3 : 2;
            storage()->messageDao->insert(m);
        }
        if (knowsFirst) c->firstMsgId = "00000000010";
        storage()->conversationDao->update(c);
    };
    struct Case {
        long partner;
        int stored;
        bool knowsFirst;
        bool preload, getMsg, answered;
        size_t count;
        bool more;
    } cases[] = {
        {70, 0, false, false, true, false, 0, false},   // no conversation: ask the server
        {71, 12, true, false, false, true, 12, false},  // the store reaches the start
        {72, 30, true, false, false, true, 30, false}, {73, 31, true, false, false, true, 30, true},
        {74, 12, false, true, true, false, 12, true},  // first message unknown: pre-load and ask
    };
    for (const auto& c : cases) {
        if (c.stored) fill(c.partner, c.stored, c.knowsFirst);
        auto op = service()->operation<LoadMoreMessagesOperation>();
        op->chatToUser = make<User>(c.partner, 0);
        op->doOperationOnBackground();
        EXPECT_EQ(op->needPreLoad, c.preload) << c.partner;
        EXPECT_EQ(op->needGetMsg, c.getMsg) << c.partner;
        bool answered = !op->needPreLoad && !op->needGetMsg;
        EXPECT_EQ(answered, c.answered) << c.partner;
        if (answered) {
            EXPECT_EQ(op->messages.size(), c.count) << c.partner;
            EXPECT_EQ(op->hasMore, c.more) << c.partner;
        } else if (c.preload) {
            EXPECT_EQ(op->preMessages.size(), c.count) << c.partner;
            // The failed message stays out of the exclusion list.
            EXPECT_EQ(op->excludeIds.value_or("").find("20,"), std::string::npos) << c.partner;
            EXPECT_TRUE(op->minMsgId) << c.partner;
        }
    }
}

TEST_F(IMReceiveTest, ContactSyncReplacesTheLists) {
    auto sync = [&](const Json& data) {
        auto op = service()->operation<SyncContactOperation>();
        op->model = MyContactsModel::fromJson(data);
        service()->syncContactsOperationQueue()->addOperation(op);
        settle();
    };
    Json teachers = Json::array();
    for (int i = 0; i < 95; ++i) teachers.push_back(user(1000 + i, 0));
    sync({{"teacher_list", teachers},
          {"student_list", {user(50, 2)}},
          {"black_list", {user(1000, 0), user(60, 6)}},
          {"group_list", {{{"group_id", 30}, {"push_status", 1}}}}});
    auto s = storage();
    EXPECT_EQ(s->contactsDao->loadAll(owner, 0).size(), 95u);
    EXPECT_EQ(s->contactsDao->loadAllBlack(owner).size(), 2u);
    EXPECT_EQ(s->groupMemberDao->loadAllGroups(owner).size(), 1u);
    EXPECT_GE(rec->contactsChanged, 2);
    // A second sync without groups or teachers removes them.
    sync({{"student_list", {user(50, 2)}}});
    s->contactsDao->clear();
    EXPECT_TRUE(s->contactsDao->loadAll(owner, 0).empty());
    EXPECT_TRUE(s->groupMemberDao->loadAllGroups(owner).empty());
    EXPECT_EQ(s->contactsDao->loadAll(owner, 2).size(), 1u);
    EXPECT_TRUE(s->contactsDao->loadAllBlack(owner).empty());
}

// A statement that fails while a message is stored (a trigger refuses the row) takes the
// whole message back out: nothing half-stored, nothing told, no command mark raised above
// it, and the next poll brings it once.
TEST_F(IMReceiveTest, AMessageThatCannotBeStoredWholeComesAgainWithTheNextPoll) {
    Json systemCmd = msg(120, 100000100, 100, 1, 2, 7, 0, Json{{"type", 0}, {"payload", {{"action", "x"}}}}.dump());
    struct Case {
        const char* name;
        const char* refusedTable;
        Json batch;
        bool told;
    } cases[] = {
        {"incoming, its new conversation refused",
         "CONVERSATION",
         {{"users", {user(7, 0)}}, {"msgs", {msg(101, 7, 0, 1, 2), systemCmd}}},
         true},
        {"incoming, the message row refused", "IMMESSAGE", {{"users", {user(7, 0)}}, {"msgs", {msg(101, 7, 0, 1, 2)}}}, true},
        {"own from another device, the message row refused",
         "IMMESSAGE",
         {{"users", {user(9, 0)}}, {"msgs", {msg(104, 1, 2, 9, 0), systemCmd}}},
         false},
    };
    auto db = storage()->dbHelper;
    auto count = [&](const char* table) { return std::get<long>(db->scalar(std::string("SELECT COUNT(*) FROM ") + table)); };
    for (const auto& c : cases) {
        db->execute("DELETE FROM IMMESSAGE");
        db->execute("DELETE FROM CONVERSATION");
        storage()->clearSession();
        IMDefaults::remove("1_2_CMDMessage_MAXID");
        db->execute(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + c.refusedTable +
                    " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        size_t toldBefore = rec->newMessages.size();
        receive(c.batch);
        EXPECT_EQ(count("IMMESSAGE"), 0) << c.name;
        EXPECT_EQ(count("CONVERSATION"), 0) << c.name;
        EXPECT_EQ(rec->newMessages.size(), toldBefore) << c.name;
        EXPECT_FALSE(IMDefaults::string("1_2_CMDMessage_MAXID")) << c.name;
        // Nothing of the refused round is left in the caches either.
        EXPECT_FALSE(storage()->conversationDao->loadWithOwnerId(1, 2, c.told ? 7 : 9, 0, 0)) << c.name;

        db->execute("DROP TRIGGER refuse");
        receive(c.batch);
        EXPECT_EQ(count("IMMESSAGE"), 1) << c.name;
        ASSERT_EQ(count("CONVERSATION"), 1) << c.name;
        auto rows = db->query(
            "SELECT m.rowid FROM IMMESSAGE m JOIN CONVERSATION c ON m.conversationId = c.rowid "
            "WHERE c.ownerId = 1 AND c.ownerRole = 2");
        EXPECT_EQ(rows.size(), 1u) << c.name;  // the message lies in a page of its conversation
        EXPECT_EQ(rec->newMessages.size(), toldBefore + (c.told ? 1 : 0)) << c.name;
        if (c.batch["msgs"].size() > 1) {
            EXPECT_EQ(IMDefaults::string("1_2_CMDMessage_MAXID").value_or(""), "00000000120") << c.name;
        }
    }
}

// A file written before the owner columns existed: its messages belong to the owner of their
// conversation, so a poll that brings them again stores nothing twice.
TEST_F(IMReceiveTest, MessagesOfAnOlderFileAreNotStoredTwice) {
    Singletons::resetAll();
    IMDatabase::closeAll();
    {
        SQLite::Database old(VXIMStorage::databasePath("vexo-dovant-db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec(
            "CREATE TABLE CONVERSATION (ownerId INTEGER, ownerRole INTEGER, toId INTEGER, toRole INTEGER, "
            "lastMessageId TEXT, chat_t INTEGER, unReadNum INTEGER, status INTEGER, firstMsgId TEXT, relation INTEGER)");
        old.exec("INSERT INTO CONVERSATION VALUES (1, 2, 7, 0, '00000000101', 0, 1, 0, '', 0)");
        old.exec(
            "CREATE TABLE IMMESSAGE (msgId TEXT, sender INTEGER, senderRole INTEGER, receiver INTEGER, receiverRole INTEGER, "
            "ext TEXT, createAt INTEGER, chat_t INTEGER, msg_t INTEGER, status INTEGER, read INTEGER, played INTEGER, "
            "sign TEXT, conversationId INTEGER, messageBody TEXT)");
        old.exec("INSERT INTO IMMESSAGE VALUES ('00000000101', 7, 0, 1, 2, '', 0, 0, 0, 2, 0, 0, 's', 1, '')");
    }
    wire();
    auto first = prePoll();
    EXPECT_EQ(first->max_msg_id, "00000000101");  // the watermark sees the older row
    receive({{"users", {user(7, 0)}}, {"msgs", {msg(101, 7, 0, 1, 2), msg(102, 7, 0, 1, 2)}}});
    auto rows = storage()->dbHelper->query("SELECT rowid, msgId FROM IMMESSAGE ORDER BY msgId");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].text(0), "00000000102");
    ASSERT_EQ(rec->newMessages.size(), 1u);
    EXPECT_EQ(rec->newMessages[0].size(), 1u);
}

// The exclusion list of a pre-poll names at most the newest ids, however much history the
// owner keeps.
TEST_F(IMReceiveTest, TheExclusionListIsBounded) {
    auto dao = storage()->messageDao;
    char id[32];
    for (long i = 1; i <= kIMExcludeLimit + 50; ++i) {
        std::snprintf(id, sizeof id, "%011ld", 1000 + i);
        dao->insert(ownMessage(id, 7));
    }
    auto op = prePoll();
    EXPECT_EQ(op->max_msg_id, "");
    size_t ids = std::count(op->excludeUserMsgIds.begin(), op->excludeUserMsgIds.end(), ',');
    EXPECT_EQ(ids, static_cast<size_t>(kIMExcludeLimit));
    EXPECT_NE(op->excludeUserMsgIds.find(std::to_string(1000 + kIMExcludeLimit + 50) + ","), std::string::npos);
    EXPECT_EQ(op->excludeUserMsgIds.find("1001,"), std::string::npos);
}

// A send whose message the store refuses leaves no empty conversation behind and is told as
// failed, never left sending.
TEST_F(IMReceiveTest, ASendTheStoreRefusesLeavesNoConversationAndFails) {
    auto db = storage()->dbHelper;
    db->execute("CREATE TRIGGER refuse BEFORE INSERT ON IMMESSAGE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto m = textTo(7, "kept back");
    service()->sendMessage(m);
    settle();
    EXPECT_EQ(std::get<long>(db->scalar("SELECT COUNT(*) FROM CONVERSATION")), 0);
    EXPECT_FALSE(storage()->conversationDao->loadWithOwnerId(1, 2, 7, 0, 0));
    EXPECT_EQ(m->status, 3);
}

// A batch belongs to the user who was logged in when it was queued, even when another user
// logs in before it runs.
TEST_F(IMReceiveTest, ABatchIsFiledUnderTheUserItWasQueuedFor) {
    auto op = service()->operation<HandlePollingResultOperation>();
    op->model = PollingResultModel::fromJson({{"users", {user(7, 0)}}, {"msgs", {msg(900, 7, 0, 1, 2)}}});
    IMEnvironment::shareInstance()->loginWithOauthToken("other", make<User>(5, 2));
    service()->receiveMessageOperationQueue()->addOperation(op);
    settle();
    auto rows = storage()->dbHelper->query("SELECT rowid, ownerId, ownerRole FROM IMMESSAGE");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer(0), 1);
    EXPECT_EQ(rows[0].integer(1), 2);
    EXPECT_TRUE(storage()->conversationDao->loadWithOwnerId(1, 2, 7, 0, 0));
    EXPECT_FALSE(storage()->conversationDao->loadWithOwnerId(5, 2, 7, 0, 0));
}

// The first message to a new partner in an empty store, and the partner's answer, both reach
// the server before the chat's first page comes back: the page shows the answer, and the
// confirmed send leaves the conversation on the answer.
TEST_F(IMReceiveTest, AnAnswerThatCameWithTheFirstPageIsShownAndStaysTheLastMessage) {
    auto sent = textTo(7, "hello");
    service()->sendMessage(sent);
    settle();
    const std::string sendingId = sent->msgId;
    ASSERT_LT(std::strtod(sendingId.c_str(), nullptr), 1.0);  // the only row: a bound below one

    // The chat's first load, as the chat screen asks for it.
    auto load = service()->operation<LoadMoreMessagesOperation>();
    load->chatToUser = make<User>(7, 0);
    load->doOperationOnBackground();
    ASSERT_TRUE(load->needGetMsg);
    // The server's newest page: its copy of the sent message, then the answer.
    auto page = service()->operation<HandleGetMsgOperation>();
    page->model =
        PollingResultModel::fromJson({{"users", {user(7, 0)}}, {"msgs", {msg(1001, 1, 2, 7, 0), msg(1002, 7, 0, 1, 2)}}});
    page->minMsgId = load->minMsgId.value_or("");
    page->userId = 7;
    page->isFirstGetMsg = true;
    service()->receiveMessageOperationQueue()->addOperation(page);
    settle();
    ASSERT_FALSE(rec->loaded.empty());
    std::vector<std::string> shown;
    for (const auto& m : rec->loaded.back()) shown.push_back(m->msgId);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "00000001002"), shown.end());

    auto confirmed = service()->operation<HandlePostMessageSuccOperation>();
    confirmed->setMessage(sent);
    confirmed->model = make<SendMsgModel>();
    confirmed->model->msgId = "00000001001";
    service()->sendMessageOperationQueue()->addOperation(confirmed);
    settle();
    auto c = storage()->conversationDao->loadWithOwnerId(1, 2, 7, 0, 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->lastMessageId, "00000001002");
    EXPECT_EQ(c->unReadNum, 1);
    EXPECT_EQ(storage()->messageDao->loadChatMessagesInConversation(c->rowid).size(), 2u);
}
