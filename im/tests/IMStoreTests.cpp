// The IM store on real SQLite files: message forms, ids, pages, counts, contacts, and the
// separation of one user's data from the next user's.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "im/core/Engine/IMReplyModels.h"
#include "im/core/Operations/IMOperations.h"
#include "im/core/Operations/TransformContactInfoToNewDBOperation.h"
#include "im/core/Storage/LegacyContactDao.h"
#include "im/tests/IMTestSupport.h"

namespace {
// Logs the user in on the environment directly with a dummy token. Tests call it before they take
// storage(), and again to switch owner.
void loginOwner(long id, long role) { IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(id, role)); }

// Builds an unsaved message owned by and sent to user 1, the owner in role 2. The receiver's role,
// the sender's role and the sign are not set here, so tests whose queries depend on them fill them
// in before the insert.
Ref<IMMessage> textMessage(const std::string& id, long conversation, long sender = 7, const std::string& content = "hi") {
    auto m = make<IMMessage>();
    m->msgId = id;
    m->sender = sender;
    m->receiver = 1;
    m->conversationId = conversation;
    m->ownerId = 1;
    m->ownerRole = 2;
    auto body = make<IMTxtMessageBody>();
    body->content = content;
    m->messageBody = body;
    return m;
}
}  // namespace

// An id may arrive as a number or as text and is padded with zeros to eleven digits, so 12345
// becomes 00000012345, while a longer id stays as it is. The type in msg_t picks the body class.
// An absent or empty body, a type such as 8 or -1, or a key the body does not know leaves the
// message without a body, but text that is not JSON still gives a body of the right class.
TEST(IMMessageJson, DecodesTheServerForm) {
    struct Case {
        const char* json;
        const char* msgId;
        const char* bodyClass;  // nullptr: no body
    } cases[] = {
        {R"({"msg_id":12345,"msg_t":0,"body":"{\"type\":0,\"content\":\"a\"}"})", "00000012345", "IMTxtMessageBody"},
        {R"({"msg_id":"12345","msg_t":0,"body":"{\"content\":\"a\"}"})", "00000012345", "IMTxtMessageBody"},
        {R"({"msg_id":123456789012,"msg_t":0,"body":"{}"})", "123456789012", "IMTxtMessageBody"},
        {R"({"msg_id":1,"msg_t":0})", "00000000001", nullptr},
        {R"({"msg_id":1,"msg_t":0,"body":""})", "00000000001", nullptr},
        {R"({"msg_id":1,"msg_t":8,"body":"{\"content\":\"a\"}"})", "00000000001", nullptr},
        {R"({"msg_id":1,"msg_t":-1,"body":"{\"content\":\"a\"}"})", "00000000001", nullptr},
        {R"({"msg_id":1,"msg_t":1,"body":"not json"})", "00000000001", "IMImgMessageBody"},
        {R"({"msg_id":1,"msg_t":0,"body":"{\"content\":\"a\",\"bogus\":1}"})", "00000000001", nullptr},
    };
    for (const auto& c : cases) {
        auto m = IMMessage::fromJson(Json::parse(c.json));
        // A body that can't be decoded must not cost the message itself, so this holds for the
        // rows with no expected body too.
        ASSERT_TRUE(m) << c.json;
        EXPECT_EQ(m->msgId, c.msgId) << c.json;
        if (c.bodyClass) {
            ASSERT_TRUE(m->messageBody) << c.json;
            EXPECT_STREQ(m->messageBody->bodyClassName(), c.bodyClass) << c.json;
        } else {
            EXPECT_FALSE(m->messageBody) << c.json;
        }
    }
    // ext comes as a string that itself holds JSON and is unpacked into an object. The read flag
    // and conversationId in the same payload are not taken over and stay 0.
    auto ext = IMMessage::fromJson(Json::parse(R"({"ext":"{\"k\":1}","read":1,"conversationId":9})"));
    EXPECT_EQ(jsonLong(ext->ext, "k"), 1);
    EXPECT_EQ(ext->read, 0);
    EXPECT_EQ(ext->conversationId, 0);
    // An ext that does not parse ends up null, and the message is still returned.
    EXPECT_TRUE(IMMessage::fromJson(Json::parse(R"({"ext":"nope"})"))->ext.is_null());
}

// The file and length are set and the url is not. Three keys in the result show that an unset text
// is written as null and not dropped.
TEST(IMMessageJson, BodyTextWritesNullForUnsetTexts) {
    IMAudioMessageBody voice;
    voice.file = "/Caches/Chat/Audio/a.mp3";
    voice.length = 7;
    Json written = Json::parse(*voice.description());
    EXPECT_TRUE(written["url"].is_null());
    EXPECT_EQ(written["length"], 7);
    EXPECT_EQ(written.size(), 3u);
}

class IMStoreTest : public IMTest {};

// A sign starts with the sender and the whole seconds of the time, and later calls on the same
// message return the same sign.
TEST_F(IMStoreTest, SignsDifferWithinOneSecond) {
    auto a = make<IMMessage>(), b = make<IMMessage>();
    // Both messages share sender and second, so the difference has to come from what follows that
    // prefix.
    a->sender = b->sender = 12;
    EXPECT_NE(a->sign(), b->sign());
    EXPECT_EQ(a->sign(), a->sign());
    // rfind with position 0 can match only at the start, which makes this a test of the prefix.
    EXPECT_EQ(a->sign().rfind("12" + std::to_string(static_cast<long>(kStartTime)), 0), 0u);
}

TEST_F(IMStoreTest, MessageAndBodySurviveAReopen) {
    loginOwner(1, 2);
    auto s = storage();
    auto m = textMessage("00000000100", 3, 7, "你好");
    m->ext = Json{{"k", "v"}};
    auto card = make<IMCardMessageBody>();
    card->title = "T";
    card->type = 4;
    auto m2 = textMessage("00000000101", 3);
    // The type is set along with the body, because 5 is the type under which the stored body is
    // read back as a card.
    m2->msg_t = 5;
    m2->messageBody = card;
    s->messageDao->insert(m);
    s->messageDao->insert(m2);
    // The sign is taken before the reopen to show that the stored one comes back and no new one is
    // made.
    std::string sign = m->sign();
    // Dropping the singletons and closing the databases throws away what is held in memory, so the
    // loads below have to rebuild message and body from the file.
    Singletons::resetAll();
    IMDatabase::closeAll();
    loginOwner(1, 2);
    // The insert put the new row's number into m->rowid, which is why the message made before the
    // reset can still name its row.
    auto back = storage()->messageDao->loadWithRowId(m->rowid);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->msgId, "00000000100");
    EXPECT_EQ(back->sign(), sign);
    EXPECT_EQ(jsonString(back->ext, "k"), "v");
    auto body = std::dynamic_pointer_cast<IMTxtMessageBody>(back->messageBody);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->content, "你好");
    auto cardBack = std::dynamic_pointer_cast<IMCardMessageBody>(storage()->messageDao->loadWithRowId(m2->rowid)->messageBody);
    ASSERT_TRUE(cardBack);
    EXPECT_EQ(cardBack->title, "T");
    EXPECT_EQ(cardBack->type, 4);
}

TEST_F(IMStoreTest, AReaderOfTheMomentDelaysTheOpeningButDoesNotFailIt) {
    // Another connection reads the new file just as the store sets it up (a second process
    // looking in): the store waits for it instead of giving up on the file.
    const std::string path = home() + "/busy.db";
    SQLite::Database reader(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    reader.exec("CREATE TABLE t (x)");
    // A plain BEGIN takes no lock in SQLite; the shared lock comes with the first read, so the
    // SELECT after it is needed.
    reader.exec("BEGIN");
    reader.execAndGet("SELECT COUNT(*) FROM t");  // holds the file's shared lock
    // The lock has to be released from another thread, since this one is inside open() meanwhile.
    // The commit after 300 ms lets the opening go on.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        reader.exec("COMMIT");
    });
    auto db = IMDatabase::open(path);
    // Joined before the first assertion, because a failed ASSERT leaves the test at once and
    // destroying a thread that is still joinable ends the process.
    release.join();
    ASSERT_TRUE(db->isOpen());
    // Changing a file to WAL needs it free of other readers, so this mode shows that the set-up
    // was finished and not skipped.
    EXPECT_EQ(std::get<std::string>(db->scalar("PRAGMA journal_mode")), "wal");
    IMDatabase::closeAll();
}

TEST_F(IMStoreTest, FakeIdsFollowTheLargestStoredId) {
    loginOwner(1, 2);
    auto s = storage();
    // With no message stored the base is eleven zeros, and the first suffix is .001.
    EXPECT_EQ(s->nextFakeMessageId(), "00000000000.001");
    s->messageDao->insert(textMessage("00000012345", 1));
    // The largest id is now a plain one, so the suffix starts again at .001 behind the new base.
    EXPECT_EQ(s->nextFakeMessageId(), "00000012345.001");
    // Another user's message counts too: fake ids never repeat on the device.
    loginOwner(9, 0);
    // textMessage() gives this row owner 1 while user 9 is logged in, so the next id for user 9
    // comes from a row that belongs to someone else. The stored suffix .002 leads to .003.
    storage()->messageDao->insert(textMessage("00000012345.002", 5));
    EXPECT_EQ(storage()->nextFakeMessageId(), "00000012345.003");
}

// The bound itself is left out of the page. Below 460 lie 46 messages and the newest thirty run
// from 160 to 450; below 130 lie the twelve from 10 to 120 and the one with a suffix, 13 in all.
TEST_F(IMStoreTest, PagesHoldTheThirtyNewestBelowTheBoundOldestFirst) {
    loginOwner(1, 2);
    auto dao = storage()->messageDao;
    char id[32];
    for (int i = 1; i <= 45; ++i) {
        // The zeros matter because ids are compared as text: without them "90" would sort after
        // "100".
        std::snprintf(id, sizeof id, "%011d", i * 10);
        dao->insert(textMessage(id, 4));
    }
    // Inserted last, yet its place is between 100 and 110, since the order follows the id and not
    // the time of insertion. The case with bound 110 ends on it.
    dao->insert(textMessage("00000000100.001", 4));
    struct Case {
        const char* bound;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {"00000000460", 30, "00000000160", "00000000450"},
        {"00000000130", 13, "00000000010", "00000000120"},
        {"00000000110", 11, "00000000010", "00000000100.001"},
        {"00000000010", 0, "", ""},
    };
    for (const auto& c : cases) {
        auto page = dao->loadMoreMessageWithConversationId(4, c.bound);
        ASSERT_EQ(page.size(), c.count) << c.bound;
        // An empty page has no first or last message to read.
        if (c.count == 0) continue;
        EXPECT_EQ(page.front()->msgId, c.first) << c.bound;
        EXPECT_EQ(page.back()->msgId, c.last) << c.bound;
    }
}

// The listed total takes relation 0 with status 0, so 3 + 2 = 5. The hidden total takes relation 2
// with either status, so 7 + 11 = 18. The row with relation 0 and status 1 is in neither.
TEST_F(IMStoreTest, UnreadTotalsCountListedAndMutedApart) {
    loginOwner(1, 2);
    auto dao = storage()->conversationDao;
    struct Row {
        long relation, status, unread;
    } rows[] = {{0, 0, 3}, {0, 1, 5}, {2, 0, 7}, {2, 1, 11}, {0, 0, 2}};
    long to = 100;
    for (const auto& r : rows) {
        // Each row gets its own toId, so the five stay separate conversations.
        auto c = make<Conversation>(1, 2, to++, 0, "00000000001", 0);
        c->relation = r.relation;
        c->status = r.status;
        c->unReadNum = r.unread;
        dao->insert(c);
    }
    // Another owner's 50 unread messages must show up in neither total.
    auto other = make<Conversation>(9, 2, 100, 0, "", 0);
    other->unReadNum = 50;
    dao->insert(other);
    EXPECT_EQ(storage()->sumOfAllConversationUnReadNumOwnerId(1, 2), 5);
    EXPECT_EQ(dao->sumOfAllUnReadNumBeenHiden(make<User>(1, 2)), 18);
    // An owner without conversations gets 0.
    EXPECT_EQ(storage()->sumOfAllConversationUnReadNumOwnerId(5, 5), 0);
}

TEST_F(IMStoreTest, ConversationsListNewestFirstAndHideRemovedOnes) {
    loginOwner(1, 2);
    auto dao = storage()->conversationDao;
    auto a = make<Conversation>(1, 2, 10, 0, "00000012345.001", 0);
    auto b = make<Conversation>(1, 2, 11, 0, "00000012346", 0);
    // This one has the largest last id and would lead the list if its status of 1 did not keep it
    // out.
    auto removed = make<Conversation>(1, 2, 12, 0, "00000099999", 0);
    removed->status = 1;
    dao->insert(a);
    dao->insert(b);
    dao->insert(removed);
    auto list = dao->loadAllWithOwnerId(1, 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->toId, 11);
    EXPECT_EQ(list[1]->toId, 10);
    // clear() leaves the rows in the file, and a look-up by the other party's id and role still
    // finds the removed conversation.
    dao->clear();
    EXPECT_TRUE(dao->loadWithOwnerId(1, 2, 12, 0, 0));
    // A group look-up ignores the other role.
    auto g = make<Conversation>(1, 2, 500, 3, "", 1);
    dao->insert(g);
    dao->clear();
    EXPECT_TRUE(dao->loadWithOwnerId(1, 2, 500, -1, 1));
}

TEST_F(IMStoreTest, BlackListMarksAndContactLists) {
    auto owner = make<User>(1, 2);
    loginOwner(1, 2);
    auto s = storage();
    auto teacher = make<User>(50, 0);
    teacher->name = "T";
    s->userDao->insertOrUpdateUser(teacher);
    // The user's own data and the contact link are written separately, and the lists below depend
    // on the link.
    s->contactsDao->insertOrUpdateContact(teacher, owner);
    EXPECT_EQ(s->contactsDao->loadAll(owner, 0).size(), 1u);
    // A black-listed contact moves from the plain list to the black list, but the link to the
    // owner remains, so hasContactOwner() still holds and removeBlack() can put the contact back.
    s->contactsDao->addBlack(teacher, owner);
    EXPECT_TRUE(s->contactsDao->loadAll(owner, 0).empty());
    EXPECT_EQ(s->contactsDao->loadAllBlack(owner).size(), 1u);
    EXPECT_TRUE(s->contactsDao->hasContactOwner(owner, teacher));
    s->contactsDao->removeBlack(teacher, owner);
    EXPECT_EQ(s->contactsDao->loadAll(owner, 0).size(), 1u);
    // Black-listing a stranger makes exactly one row, relation 2.
    auto stranger = make<User>(60, 0);
    s->userDao->insertOrUpdateUser(stranger);
    // No contact row exists for this user yet, so addBlack() has to create one.
    s->contactsDao->addBlack(stranger, owner);
    // The first selected column is the rowid, and the row accessors count from the column after
    // it, so integer(0) is relation here.
    auto rows = s->dbHelperInfo->query("SELECT rowid, relation FROM IMContacts WHERE contactId = 60", {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer(0), 2);
}

// The same message id is asked for under two owners. The row stays in the shared file, so only the
// owner in each query keeps the second user from seeing it.
TEST_F(IMStoreTest, OneUsersMessagesNeverReachTheNextUser) {
    loginOwner(1, 2);
    auto first = textMessage("00000000777", 3);
    first->receiver = 1;
    // The receiver's role is set because textMessage() leaves it alone, and the look-up of the
    // last id below is made for user 1 in role 2.
    first->receiverRole = 2;
    storage()->messageDao->insert(first);
    EXPECT_TRUE(storage()->messageDao->loadWithMessageId("00000000777", 1, 2));
    EXPECT_EQ(storage()->messageDao->queryChatLastMsgIdOwnerId(1, 2), "00000000777");
    // The session is cleared before the next login, as when one user signs out and another signs
    // in on the same device.
    storage()->clearSession();
    loginOwner(5, 2);
    EXPECT_FALSE(storage()->messageDao->loadWithMessageId("00000000777", 5, 2));
    // An empty watermark sets no lower limit, so even the widest form of this query finds nothing
    // for user 5.
    EXPECT_TRUE(storage()->messageDao->queryChatExludeMessagesMaxMsgId("", 5, 2).empty());
    // Both users share the two database files.
    EXPECT_EQ(storage()->dbHelper->path(), VXIMStorage::databasePath("vexo-dovant-db"));
}

TEST_F(IMStoreTest, AnOlderFileGainsTheNewColumns) {
    std::string path = VXIMStorage::databasePath("vexo-dovant-db");
    {
        // The block closes this connection before the store opens the same file.
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(
            "CREATE TABLE IMMESSAGE (msgId TEXT, sender INTEGER, receiver INTEGER, chat_t INTEGER, msg_t INTEGER, "
            "status INTEGER, conversationId INTEGER)");
        db.exec("INSERT INTO IMMESSAGE VALUES ('123', 7, 1, 0, 0, 1, 3)");
        // This is the padded form of the id above, so padding '123' would give two rows with one
        // id.
        db.exec("INSERT INTO IMMESSAGE VALUES ('00000000123', 7, 1, 0, 0, 2, 3)");
        db.exec("INSERT INTO IMMESSAGE VALUES ('45', 7, 1, 0, 0, 1, 3)");
        db.exec("CREATE TABLE CONVERSATION (ownerId INTEGER, ownerRole INTEGER, toId INTEGER, lastMessageId TEXT)");
        // The conversation refers to its last message by the short id and must be changed together
        // with it.
        db.exec("INSERT INTO CONVERSATION VALUES (1, 2, 7, '45')");
    }
    loginOwner(1, 2);
    auto op = service()->operation<ResetMsgIdOperation>();
    // Called directly, and the rows are read straight after, so the work has to be finished when
    // this returns.
    op->doOperationOnBackground();
    auto rows = storage()->dbHelper->query(
        "SELECT rowid, msgId, status, signed FROM (SELECT rowid, msgId, status, sign AS "
        "signed FROM IMMESSAGE) ORDER BY msgId",
        {});
    ASSERT_EQ(rows.size(), 2u);  // "123" met its padded twin and went
    // Padded ids sort as numbers do, so 45 comes before 123.
    EXPECT_EQ(rows[0].text(0), "00000000045");
    EXPECT_EQ(rows[0].integer(1), 3);  // was sending at the last stop
    EXPECT_EQ(rows[1].text(0), "00000000123");
    EXPECT_EQ(rows[1].text(2), "");  // a column the old file lacked reads as empty
    auto c = storage()->dbHelper->query("SELECT rowid, lastMessageId, unReadNum FROM CONVERSATION", {});
    // The reference was padded like the message's own id, so the conversation still points at an
    // existing message.
    EXPECT_EQ(c[0].text(0), "00000000045");
    // The old table had no unread column; for existing rows the added one reads as 0.
    EXPECT_EQ(c[0].integer(1), 0);
}

// Each run logs in an owner of another kind and copies the contacts from that kind's table, along
// with the users and groups, from the message database to the info database.
TEST_F(IMStoreTest, LegacyContactTablesMoveIntoTheInfoDatabase) {
    // A message database as an older version left it, with contacts of every owner kind.
    std::string path = VXIMStorage::databasePath("vexo-dovant-db");
    {
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE USERS (userId INTEGER, userRole INTEGER, name TEXT, avatar TEXT, nameHeader TEXT)");
        db.exec("INSERT INTO USERS VALUES (50, 0, 'T', 'a', 'T'), (60, 2, 'S', NULL, 'S')");
        db.exec(
            "CREATE TABLE INSTITUTIONCONTACTS (userId INTEGER, contactId INTEGER, contactRole INTEGER, createTime TEXT, "
            "remarkName TEXT, remarkHeader TEXT)");
        // Remark and header are NULL here and set in the student row below, so that both forms can
        // be followed through the copy.
        db.exec("INSERT INTO INSTITUTIONCONTACTS VALUES (1, 50, 0, '2016-01-02 03:04:05', NULL, NULL)");
        db.exec(
            "CREATE TABLE STUDENTCONTACTS (userId INTEGER, contactId INTEGER, contactRole INTEGER, createTime TEXT, "
            "remarkName TEXT, remarkHeader TEXT)");
        db.exec("INSERT INTO STUDENTCONTACTS VALUES (1, 60, 2, '2016-01-02 03:04:05', 'Sam', 'S')");
        db.exec(
            "CREATE TABLE IMGROUPS (groupId INTEGER, groupName TEXT, avatar TEXT, descript TEXT, isPublic INTEGER, "
            "maxusers INTEGER, approval INTEGER, ownerId INTEGER, ownerRole INTEGER, memberCount INTEGER, status INTEGER, "
            "createTime INTEGER, nameHeader TEXT, isAdmin INTEGER)");
        db.exec("INSERT INTO IMGROUPS VALUES (30, 'G', '', '', 0, 100, 0, 50, 0, 3, 0, 0, 'G', 0)");
    }
    // markedRole is the value expected in userRole of the copied row. An owner of role 6 keeps 6,
    // while an owner of role 7 reads the student table and gets rows marked 2.
    struct Case {
        long ownerRole;
        long contact;
        long markedRole;
        bool remarkNull;
    } cases[] = {{6, 50, 6, true}, {7, 60, 2, false}};
    for (const auto& c : cases) {
        IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(1, c.ownerRole));
        // Removes what the previous case copied, so that the single row found below comes from
        // this run.
        storage()->dbHelperInfo->execute("DELETE FROM IMContacts");
        auto op = service()->operation<TransformContactInfoToNewDBOperation>();
        op->doOperationOnBackground();
        auto rows = storage()->dbHelperInfo->query("SELECT rowid, contactId, userRole, remarkName FROM IMContacts", {});
        ASSERT_EQ(rows.size(), 1u) << c.ownerRole;
        EXPECT_EQ(rows[0].integer(0), c.contact);
        EXPECT_EQ(rows[0].integer(1), c.markedRole);
        // A missing remark must arrive as NULL and not as an empty text.
        EXPECT_EQ(rows[0].isNull(2), c.remarkNull);
    }
    // The source tables stay; a second run copies again beside the first copies.
    EXPECT_EQ(storage()->dbHelperInfo->query("SELECT rowid FROM USERS WHERE userId = 50", {}).size(), 2u);
    // The group row was written only to the old message database, so finding it through the DAO
    // shows that it was carried over.
    EXPECT_TRUE(storage()->groupDao->load(30));
    EXPECT_EQ(storage()->dbHelper->query("SELECT rowid FROM STUDENTCONTACTS", {}).size(), 1u);
}

// A statement that fails inside a transaction aborts it: the file keeps nothing of it and
// neither do the caches, which answer with what was there before.
TEST_F(IMStoreTest, AFailingStatementRollsItsTransactionBack) {
    loginOwner(1, 2);
    auto s = storage();
    auto c = make<Conversation>(1, 2, 7, 0, "00000000001", 0);
    s->conversationDao->insert(c);
    auto m = textMessage("00000000005", c->rowid);
    // Two good writes come first and the failing statement last, so there is something to take
    // back both in the file and in the caches.
    bool committed = s->dbHelper->transaction([&] {
        c->lastMessageId = "00000000005";
        s->conversationDao->update(c);
        s->messageDao->insert(m);
        s->dbHelper->execute("INSERT INTO NO_SUCH_TABLE VALUES (1)");
    });
    EXPECT_FALSE(committed);
    EXPECT_TRUE(s->dbHelper->query("SELECT rowid FROM IMMESSAGE").empty());
    // m kept the rowid it got from the undone insert, and a look-up by that number must not be
    // answered from a cache.
    EXPECT_FALSE(s->messageDao->loadWithRowId(m->rowid));
    EXPECT_FALSE(s->messageDao->loadWithMessageId("00000000005", 1, 2));
    // The caller's c still says 00000000005, but both ways of finding the conversation, by rowid
    // and by its parties, give the id stored before the transaction.
    EXPECT_EQ(s->conversationDao->loadWithConversationId(c->rowid)->lastMessageId, "00000000001");
    EXPECT_EQ(s->conversationDao->loadWithOwnerId(1, 2, 7, 0, 0)->lastMessageId, "00000000001");
    // A transaction begun inside another joins it: the inner failure takes both back.
    EXPECT_FALSE(s->dbHelper->transaction([&] {
        s->messageDao->insert(textMessage("00000000006", c->rowid));
        // The inner result is ignored on purpose: the outer transaction has to fail even if its
        // body does not pass the failure on.
        s->dbHelper->transaction([&] { s->dbHelper->execute("UPDATE NO_SUCH_TABLE SET x = 1"); });
    }));
    EXPECT_TRUE(s->dbHelper->query("SELECT rowid FROM IMMESSAGE").empty());
    // Outside a transaction a failed statement changes nothing and reports an empty result.
    EXPECT_EQ(s->dbHelper->execute("DELETE FROM NO_SUCH_TABLE"), -1);
    // The same message object goes in again after its first insert was undone, and this time it
    // stays.
    EXPECT_TRUE(s->dbHelper->transaction([&] { s->messageDao->insert(m); }));
    EXPECT_TRUE(s->messageDao->loadWithMessageId("00000000005", 1, 2));
}

// Cached records are copies: what one holder changes reaches nobody else until it is
// written through the DAO, and then it replaces the cached record whole.
TEST_F(IMStoreTest, CachedRecordsAreNeverShared) {
    loginOwner(1, 2);
    auto s = storage();
    auto c = make<Conversation>(1, 2, 7, 0, "", 0);
    s->conversationDao->insert(c);
    auto a = s->conversationDao->loadWithConversationId(c->rowid);
    auto b = s->conversationDao->loadWithConversationId(c->rowid);
    ASSERT_TRUE(a && b);
    // This compares the pointers: two loads of one row give two objects.
    EXPECT_NE(a, b);
    a->unReadNum = 5;
    // The change in a is not written yet, so a fresh load still shows 0.
    EXPECT_EQ(s->conversationDao->loadWithConversationId(c->rowid)->unReadNum, 0);
    s->conversationDao->update(a);
    EXPECT_EQ(s->conversationDao->loadWithConversationId(c->rowid)->unReadNum, 5);
    // b was loaded before the update and is not refreshed by it.
    EXPECT_EQ(b->unReadNum, 0);
    // The unread reset writes its one column, whatever the caller's copy holds.
    b->lastMessageId = "stale";
    // The result is the number of unread messages cleared. It is the stored 5, not the 0 that b
    // holds.
    EXPECT_EQ(s->conversationDao->resetUnReadNum(b->rowid), 5);
    auto now = s->conversationDao->loadWithConversationId(c->rowid);
    EXPECT_EQ(now->unReadNum, 0);
    // Had the whole of b been written, "stale" would be in the row now.
    EXPECT_EQ(now->lastMessageId, "");

    // A message's body is copied with it.
    auto m = textMessage("00000000010", c->rowid);
    s->messageDao->insert(m);
    auto copy = s->messageDao->loadWithRowId(m->rowid);
    // Changing the body through the pointer would show in the next load if copy and cache shared
    // one body object.
    std::dynamic_pointer_cast<IMTxtMessageBody>(copy->messageBody)->content = "changed";
    EXPECT_EQ(std::dynamic_pointer_cast<IMTxtMessageBody>(s->messageDao->loadWithRowId(m->rowid)->messageBody)->content, "hi");
}

namespace {
// Returns SQLite's plan for a statement as one string. Column 3 of EXPLAIN QUERY PLAN is the
// readable detail, for example a SEARCH with the index it uses, and the steps are joined by
// semicolons.
std::string queryPlan(const std::string& path, const std::string& sql) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement st(db, "EXPLAIN QUERY PLAN " + sql);
    std::string plan;
    while (st.executeStep()) plan += st.getColumn(3).getString() + ";";
    return plan;
}
}  // namespace

// Every look-up that runs per message or per poll finds its rows through an index, on a
// file that existed before the indexes did.
TEST_F(IMStoreTest, LookupsUseIndexesOnOlderFilesToo) {
    {
        SQLite::Database old(VXIMStorage::databasePath("vexo-dovant-db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Two columns and no index: the store has to add the missing columns before it can build
        // indexes over them.
        old.exec("CREATE TABLE IMMESSAGE (msgId TEXT, conversationId INTEGER)");
    }
    loginOwner(1, 2);
    auto s = storage();
    auto dao = s->messageDao;
    // Fifty ids of eleven digits, spread in turn over conversations 1 to 3.
    for (int i = 0; i < 50; ++i) dao->insert(textMessage("000000001" + std::to_string(10 + i), 1 + i % 3));
    // Gives the planner statistics about the real rows, so its choices rest on them.
    s->dbHelper->execute("ANALYZE");
    // The cases hold references to these two strings, which must therefore outlive the array.
    auto messages = s->dbHelper->path(), info = s->dbHelperInfo->path();
    struct Case {
        const char* name;
        const std::string& file;
        std::string sql;
    } cases[] = {
        {"page", messages, "SELECT rowid FROM IMMESSAGE WHERE conversationId = 1 AND msgId < '1' ORDER BY msgId DESC LIMIT 30"},
        {"fake id", messages, "SELECT msgId FROM IMMESSAGE WHERE 1 = 1 ORDER BY msgId DESC LIMIT 1"},
        {"duplicate check", messages, "SELECT rowid FROM IMMESSAGE WHERE msgId = 'x' AND ownerId = 1 AND ownerRole = 2 LIMIT 1"},
        {"watermark", messages,
         "SELECT msgId FROM IMMESSAGE WHERE ownerId = 1 AND ownerRole = 2 AND receiver = 1 AND receiverRole = 2 "
         "AND chat_t = 0 ORDER BY msgId DESC LIMIT 1"},
        {"group watermark", messages,
         "SELECT msgId FROM IMMESSAGE WHERE ownerId = 1 AND ownerRole = 2 AND receiver = 30 AND sender != 1 "
         "ORDER BY msgId DESC LIMIT 1"},
        {"conversation", messages,
         "SELECT rowid FROM CONVERSATION WHERE ownerId = 1 AND ownerRole = 2 AND toId = 7 AND chat_t = 0 AND toRole = 0 LIMIT 1"},
        {"user", info, "SELECT rowid FROM USERS WHERE userId = 1 AND userRole = 2 LIMIT 1"},
        {"contact", info, "SELECT rowid FROM IMContacts WHERE userId = 1 AND userRole = 2 AND contactId = 7 AND contactRole = 0"},
        {"member", info, "SELECT rowid FROM GROUPMEMBER WHERE groupId = 3 AND userId = 1 AND userRole = 2"},
        {"group", info, "SELECT rowid FROM IMGROUPS WHERE groupId = 3"},
    };
    for (const auto& c : cases) {
        std::string plan = queryPlan(c.file, c.sql);
        // A plain table scan has no USING in its plan. The fake id query has no real condition and
        // may scan, but it has to do so along an index.
        EXPECT_NE(plan.find("USING"), std::string::npos) << c.name << ": " << plan;
        // A temporary B-tree would mean that the rows are sorted after being read, instead of
        // coming from the index in order.
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << c.name << ": " << plan;
    }
}

// Forty messages with ids 10 to 400 lie in conversation 4, all sent to 30. Odd ones come from user
// 7 and even ones from user 1, which the queries by sender rely on.
TEST_F(IMStoreTest, MessageQueriesOfTheChatScreens) {
    loginOwner(1, 2);
    auto dao = storage()->messageDao;
    char id[32];
    for (int i = 1; i <= 40; ++i) {
        std::snprintf(id, sizeof id, "%011d", i * 10);
        auto m = textMessage(id, 4, i % 2 ? 7 : 1);
        m->receiver = 30;
        m->senderRole = 0;
        m->setSign("sign" + std::to_string(i));
        dao->insert(m);
    }
    // Sums a list up as first..last/count, so one comparison checks both ends and the size.
    auto ids = [](const std::vector<Ref<IMMessage>>& list) {
        return list.empty() ? std::string() : list.front()->msgId + ".." + list.back()->msgId + "/" + std::to_string(list.size());
    };
    // Without a bound this gives the newest thirty of the forty, 110 to 400, oldest first.
    EXPECT_EQ(ids(dao->loadChatMessagesInConversation(4)), "00000000110..00000000400/30");
    // The lower id is part of the range and the upper one is not: 100, 110, 120, 130 and 140.
    EXPECT_EQ(ids(dao->loadMoreMessagesConversation(4, "00000000100", "00000000150")), "00000000100..00000000140/5");
    // An empty lower id means no lower limit.
    EXPECT_EQ(ids(dao->loadMoreMessagesConversation(4, "", "00000000030")), "00000000010..00000000020/2");
    // An empty upper id does not mean "no limit": the result is empty.
    EXPECT_TRUE(dao->loadMoreMessagesConversation(4, "00000000100", "").empty());
    auto g = make<Group>();
    g->endMessageId = "00000000050";
    g->lastMessageId = "00000000090";
    // Here both ends belong to the range, so 50 to 90 gives five messages.
    EXPECT_EQ(ids(dao->loadGroupChatMessages(g, 4)), "00000000050..00000000090/5");
    // This is the newest message in 30 from the given sender: number 40 is even and came from user
    // 1, number 39 is odd and came from user 7.
    EXPECT_EQ(dao->queryGroupConversationMaxMsgId(30, 1, 0), "00000000400");
    EXPECT_EQ(dao->queryGroupConversationMaxMsgId(30, 7, 0), "00000000390");
    EXPECT_EQ(dao->querySignMsgIdInConversation(4, "sign3"), "00000000030");
    // A sign is looked for within one conversation only, and a miss gives an empty id.
    EXPECT_EQ(dao->querySignMsgIdInConversation(5, "sign3"), "");

    // A contact removed by id leaves the owner's others and the cache without it.
    auto owner = make<User>(1, 2);
    auto contacts = storage()->contactsDao;
    contacts->insertOrUpdateContact(make<User>(50, 0), owner);
    contacts->insertOrUpdateContact(make<User>(51, 0), owner);
    // Loaded once before the removal, so that a copy left in the cache would show up in the
    // look-up after it.
    ASSERT_TRUE(contacts->loadContactId(50, 0, owner));
    contacts->deleteContactId(50, 0, owner);
    EXPECT_FALSE(contacts->loadContactId(50, 0, owner));
    EXPECT_TRUE(contacts->loadContactId(51, 0, owner));
}

// The older layout's contact tables, in the message database.
TEST_F(IMStoreTest, LegacyContactDaosKeepToTheirKindOfOwner) {
    loginOwner(1, 2);
    auto s = storage();
    auto students = make<StudentContactDao>();
    students->setDbHelper(s->dbHelper);
    students->setUserDao(s->userDao);
    auto teachers = make<TeacherContactDao>();
    teachers->setDbHelper(s->dbHelper);
    s->dbHelper->ensure(IMTables::user());
    // The user row goes into the message database beside the contact table, and the name that
    // loadAll() returns below comes from it.
    s->dbHelper->execute("INSERT INTO USERS (userId, userRole, name, avatar, nameHeader) VALUES (50, 0, 'T', 'a', 'T')");

    // Same id, different role, so the role alone decides which of the two is served.
    auto student = make<User>(1, 2), teacher = make<User>(1, 0);
    auto row = make<StudentContacts>();
    row->userId = 1;
    row->contactId = 50;
    row->contactRole = 0;
    row->remarkName = "Teach";
    students->insertOrUpdateContact(row, student);
    // User, contact and role equal those of the first row, so this insert has to change that row
    // and not add a second.
    auto changed = make<StudentContacts>();
    changed->userId = 1;
    changed->contactId = 50;
    changed->contactRole = 0;
    changed->remarkName = "Mr T";
    students->insertOrUpdateContact(changed, student);
    EXPECT_EQ(s->dbHelper->query("SELECT rowid FROM STUDENTCONTACTS").size(), 1u);
    ASSERT_TRUE(students->loadContactId(50, 0, student));
    EXPECT_EQ(students->loadContactId(50, 0, student)->remarkName, "Mr T");
    // An owner of another kind gets nothing from this table.
    EXPECT_FALSE(students->loadContactId(50, 0, teacher));
    EXPECT_FALSE(teachers->loadContactId(50, 0, student));

    // The first argument is the owner's id and the second the contacts' role. Each entry joins the
    // name from the user row with the remark from the contact row.
    auto list = students->loadAll(1, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->name, "T");
    EXPECT_EQ(list[0]->remarkName, "Mr T");
    students->deleteAllContacts(teacher);  // not this table's owner: nothing goes
    EXPECT_EQ(s->dbHelper->query("SELECT rowid FROM STUDENTCONTACTS").size(), 1u);
    students->deleteContactId(50, 0, student);
    EXPECT_FALSE(students->loadContactId(50, 0, student));

    // For this form the id is read from org_id and ends up in userId.
    auto recent = RecentContactModel::fromJson(Json{{"org_id", 9}, {"user_role", 6}, {"update_time", 1700000000}});
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->userId, 9);
    EXPECT_EQ(recent->updateTime, 1700000000);
}

TEST_F(IMStoreTest, HotQueriesUseTheIndexMadeForThem) {
    // The file as the app opens it, with no ANALYZE: SQLite chooses by the indexes' columns.
    loginOwner(1, 2);
    auto s = storage();
    auto dao = s->messageDao;
    for (int i = 1; i <= 40; ++i) {
        // These ids have twelve digits, so they are already in full length and the watermark
        // 100000000020 falls in the middle of them.
        auto m = textMessage(std::to_string(100000000000 + i), 1 + i % 3);
        m->receiverRole = 2;
        dao->insert(m);
    }
    // Drops the cached records, so that the look-ups below have to go to the database and prepare
    // their statements.
    dao->clear();
    // The plans are made on a connection of their own, which keeps the EXPLAIN statements out of
    // the store's list of prepared texts.
    SQLite::Database file(s->dbHelper->path(), SQLite::OPEN_READONLY);
    auto plan = [&](const std::string& text) {
        SQLite::Statement explain(file, "EXPLAIN QUERY PLAN " + text);
        std::string detail;
        while (explain.executeStep()) detail += explain.getColumn(3).getString() + "; ";
        return detail;
    };
    // Each case names a DAO call and the index its statement must use. The call is run for its SQL
    // alone and its result is dropped.
    struct Case {
        const char* query;
        std::function<void()> run;
        const char* index;
    } cases[] = {
        {"the duplicate check of an incoming message", [&] { dao->loadWithMessageId("00000099999", 1, 2); },
         "IMMESSAGE_msgId_owner"},
        {"the other copy of a sent message", [&] { dao->loadOtherWithMessageId("00000099999", 1, 1, 2); },
         "IMMESSAGE_msgId_owner"},
        {"the poll's exclusion above the watermark", [&] { dao->queryChatExludeMessagesMaxMsgId("100000000020", 1, 2); },
         "IMMESSAGE_owner_chat"},
        {"the poll's exclusion with no watermark", [&] { dao->queryChatExludeMessagesMaxMsgId("", 1, 2); },
         "IMMESSAGE_owner_chat"},
        {"a group's exclusion", [&] { dao->queryGroupChatExcludeMsgs(9, "100000000020", 1, 2); }, "IMMESSAGE_owner"},
    };
    for (const auto& c : cases) {
        // Comparing the list of prepared texts before and after the call yields the SQL the DAO
        // really sends, so the test holds no copy of it that could go stale.
        auto before = s->dbHelper->preparedTexts();
        c.run();
        auto after = s->dbHelper->preparedTexts();
        std::vector<std::string> added;
        for (const auto& text : after)
            if (std::find(before.begin(), before.end(), text) == before.end()) added.push_back(text);
        // Exactly one new text is required. A case whose statement was already prepared earlier in
        // this test would add none and fail here, so every case needs a query text of its own.
        ASSERT_EQ(added.size(), 1u) << c.query;
        std::string detail = plan(added[0]);
        // The space and bracket after the name keep IMMESSAGE_owner from matching
        // IMMESSAGE_owner_chat. They also show that the index is searched by its columns and not
        // just scanned.
        EXPECT_NE(detail.find(std::string("INDEX ") + c.index + " ("), std::string::npos) << c.query << ": " << detail;
        EXPECT_EQ(detail.find("TEMP B-TREE"), std::string::npos) << c.query << ": " << detail;  // no sort of the rows
    }
}
