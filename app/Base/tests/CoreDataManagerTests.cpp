#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <future>

#include "app/Base/CoreDataManager.h"
#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSLog.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "platform/testing/PlatformTest.h"

namespace {

class CoreDataManagerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(ObjectStore::shared()->setupAutoMigratingStackWithSQLiteStoreNamed("ContactModel.sqlite"));
    }
    void TearDown() override {
        ObjectStore::shared()->cleanUp();
        PlatformTest::TearDown();
    }
    // Read on the store's queue, after the writes asked before.
    int changes() {
        int count = 0;
        ObjectStore::shared()->performAndWait([&](SQLite::Database* db) { count = sqlite3_total_changes(db->getHandle()); });
        return count;
    }
};

TEST_F(CoreDataManagerTest, OwnContactIsWrittenOnlyWhenItChanges) {
    CoreDataManager::addContactWithChatter("u1", std::string("小明"), std::string("http://a"), std::string("100"),
                                           std::string("6"));
    int afterFirst = changes();
    CoreDataManager::addContactWithChatter("u1", std::string("小明"), std::string("http://a"), std::string("100"),
                                           std::string("2"));
    EXPECT_EQ(changes(), afterFirst);  // a changed role alone is not written
    auto found = CoreDataManager::findContact("u1");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].user_role, 6);

    CoreDataManager::updateContactWithChatter("u1", std::string("小明2"), std::string("http://a"), std::string("0"),
                                              std::nullopt);
    found = CoreDataManager::findContact("u1");
    EXPECT_EQ(found[0].username, "小明2");
    EXPECT_EQ(found[0].teachernumber, "100");  // "0" keeps the stored number on update
    EXPECT_EQ(found[0].user_role, 0);

    CoreDataManager::deleteContact("nobody");
    EXPECT_TRUE(CoreDataManager::isContainContact("u1"));
    CoreDataManager::deleteContact("u1");
    EXPECT_FALSE(CoreDataManager::isContainContact("u1"));
}

TEST_F(CoreDataManagerTest, ASignedInUserIsTheirOwnContact) {
    UserDefaultTool::shareInstance()->fillInfoToken(
        "t", "im", false, Json{{"number", 123}, {"name", "小明"}, {"avatar_url", "http://a/1.png"}, {"usertype", "2"}});
    auto found = CoreDataManager::findContact("123");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].username, "小明");
    EXPECT_EQ(found[0].avatarurl, "http://a/1.png");
    EXPECT_EQ(found[0].teachernumber, "123");
    EXPECT_EQ(found[0].user_role, 2);
}

TEST_F(CoreDataManagerTest, BatchesOfContactsAndGroups) {
    CoreDataManager::addContacts(Json::parse(R"([
        {"im_user_name":"t1","user_name":"王老师","avatar":"a","user_number":"88","user_role":"0"},
        {"im_user_name":"t2","user_name":"李老师","avatar":"b","user_number":"99","user_role":2},
        {"im_user_name":"t1","user_name":"王老师新","avatar":"a","user_number":"0","user_role":"1"}])"));
    auto t1 = CoreDataManager::findContact("t1");
    ASSERT_EQ(t1.size(), 1u);
    EXPECT_EQ(t1[0].username, "王老师新");
    EXPECT_EQ(t1[0].teachernumber, "88");
    EXPECT_EQ(t1[0].user_role, 1);
    EXPECT_EQ(CoreDataManager::findContact("t2")[0].user_role, 2);

    CoreDataManager::addGroups(Json::parse(R"([{"im_group_id":"g1","groupname":"数学群","avatar_url":"x","msg_status":"1"}])"));
    CoreDataManager::updateGroupWithIm_group_id("g1", std::string("数学群"), std::string("x"), std::string("0"));
    EXPECT_EQ(CoreDataManager::findGroup("g1")[0].msg_status, "1");  // same name and avatar: untouched
    CoreDataManager::addGroupWithIm_group_id("g1", std::string("数学群2"), std::string("x"), std::string("0"));
    EXPECT_EQ(CoreDataManager::findGroup("g1")[0].groupname, "数学群2");
    CoreDataManager::deleteGroup("g1");
    EXPECT_FALSE(CoreDataManager::isContainGroup("g1"));
}

TEST_F(CoreDataManagerTest, ReadArticlesAreKeptOnceAndClosedStoreIsHarmless) {
    CoreDataManager::addReadedArticleWithId("a1", std::string("新闻"), std::string("http://n"), std::nullopt);
    CoreDataManager::addReadedArticleWithId("a1", std::string("新闻二"), std::nullopt, std::nullopt);
    EXPECT_EQ(CoreDataManager::findArticle("a1").size(), 1u);
    EXPECT_TRUE(CoreDataManager::isReadedArticle("a1"));
    EXPECT_FALSE(CoreDataManager::isReadedArticle("a2"));
    // Names are bound, never spliced into the SQL.
    CoreDataManager::addReadedArticleWithId("x'); DROP TABLE ArticleEntity; --", std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(CoreDataManager::isReadedArticle("a1"));

    ObjectStore::shared()->cleanUp();
    CoreDataManager::addContactWithChatter("u", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(CoreDataManager::isContainContact("u"));
}

// The store's queue held by other work: a write returns before it reaches the file, and a
// lookup asked after it waits for it and sees it, as the file then holds it.
TEST_F(CoreDataManagerTest, AWriteQueuesWithoutWaitingAndALookupAskedAfterItSeesIt) {
    std::string path = *ObjectStore::shared()->storePath();
    ObjectStore::shared()->performAndWait([](SQLite::Database*) {});  // the store's own set-up done
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ObjectStore::shared()->perform([released](SQLite::Database*) { released.wait(); });
    CoreDataManager::addContactWithChatter("u9", std::string("小红"), std::nullopt, std::string("9"), std::string("0"));
    CoreDataManager::addReadedArticleWithId("a9", std::string("新闻"), std::nullopt, std::nullopt);
    auto rowsInFile = [&](const char* table) {
        SQLite::Database file(path, SQLite::OPEN_READWRITE);
        if (!file.tableExists(table)) return 0;
        return file.execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt();
    };
    EXPECT_EQ(rowsInFile("ContactEntity"), 0);  // the caller did not wait for the write
    release.set_value();
    auto found = CoreDataManager::findContact("u9");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].username, "小红");
    EXPECT_TRUE(CoreDataManager::isReadedArticle("a9"));
    EXPECT_EQ(rowsInFile("ContactEntity"), 1);
    EXPECT_EQ(rowsInFile("ArticleEntity"), 1);
}

// A save the database refuses is logged as before, leaves nothing half written, and the writes
// queued after it still land.
TEST_F(CoreDataManagerTest, AFailedQueuedSaveIsLoggedAndTheNextOnesStillLand) {
    std::string logPath = home() + "/log.txt";
    ASSERT_TRUE(NSLogSetFile(logPath));
    CoreDataManager::addContactWithChatter("u1", std::string("小明"), std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(CoreDataManager::isContainContact("u1"));
    ObjectStore::shared()->performAndWait([](SQLite::Database* db) {
        db->exec("CREATE TRIGGER refuse BEFORE INSERT ON ArticleEntity BEGIN SELECT RAISE(ABORT, 'refused'); END");
    });
    CoreDataManager::addReadedArticleWithId("a1", std::string("新闻"), std::nullopt, std::nullopt);
    CoreDataManager::updateContactWithChatter("u1", std::string("小明2"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(CoreDataManager::isReadedArticle("a1"));
    EXPECT_EQ(CoreDataManager::findContact("u1")[0].username, "小明2");
    NSLogSetFile("");
    auto log = NSStringWithContentsOfFile(logPath);
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("object store save failed: refused"), std::string::npos) << *log;
}

}  // namespace
