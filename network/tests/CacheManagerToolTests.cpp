/*
 * Checks how CacheManagerTool builds save paths and what it clears from the shared key-value
 * cache. The first test covers accepted and refused file names. The second fills the cache, clears
 * it, and then asks for the cache size, which arrives through a callback and so needs the main
 * loop to run.
 */
#include <gtest/gtest.h>

#include "network/cache/CacheManagerTool.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/KeyValueCache.h"
#include "platform/testing/PlatformTest.h"

namespace {

class CacheManagerToolTest : public PlatformTest {};

TEST_F(CacheManagerToolTest, SavePathsRefuseNamesThatLeaveTheirFolder) {
    auto path = CacheManagerTool::getAudioFileSavePath("voice_1.mp3");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, NSTemporaryDirectory() + "Audios/voice_1.mp3");
    bool isDirectory = false;
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(NSTemporaryDirectory() + "Audios", &isDirectory));
    EXPECT_TRUE(isDirectory);
    // The refusal goes by the characters in the name: "x..y" would stay inside the folder, yet it
    // is refused for its two dots.
    for (const char* bad : {"", "../secret", "a/b", "..", "x..y"}) {
        EXPECT_EQ(CacheManagerTool::getAudioFileSavePath(bad), std::nullopt) << bad;
        EXPECT_EQ(CacheManagerTool::getVideoFileSavePath(bad), std::nullopt) << bad;
        EXPECT_EQ(CacheManagerTool::getTempFileSavePath(bad), std::nullopt) << bad;
    }
}

TEST_F(CacheManagerToolTest, ClearUrlCacheRemovesTheCurrentKeysOnly) {
    // Set before anything is cached, because one of the cleared keys begins with the base address
    // and must match the one the tool builds.
    NSUserDefaults::standardUserDefaults()->setInteger(3, "TestSegment");
    NSUserDefaults::standardUserDefaults()->setString("http://api.example", "baseUrl");
    auto cache = KeyValueCache::sharedCache();
    const std::vector<std::string> cleared = {"ScheduleCache",  "MyTeacherCache", "http://api.example/student_center/info",
                                              "homeCache5.6.0", "NewsCache2",     "NewsChannelCache",
                                              "NewsBannerCache"};
    for (const auto& key : cleared) cache->setObject(Json{{"k", 1}}, key);
    // A home cache entry under another version's key, which must survive: clearing goes by the
    // exact key, not by the "homeCache" prefix.
    cache->setObject(Json{{"k", 1}}, "homeCache5.5.0");
    // Ties the literal in the list above to the key in use. When that key changes, both strings
    // have to change with it.
    EXPECT_EQ(CacheManagerTool::homeCacheKey(), "homeCache5.6.0");
    CacheManagerTool::clearUrlCache();
    for (const auto& key : cleared) EXPECT_FALSE(cache->containsObjectForKey(key)) << key;
    EXPECT_TRUE(cache->containsObjectForKey("homeCache5.5.0"));

    // Starts at -1 because 0 is the expected answer, so the wait can tell "not reported yet" from
    // "empty".
    double size = -1;
    CacheManagerTool::getCacheFileSize([&](double s) { size = s; });
    ASSERT_TRUE(runUntil([&] { return size >= 0; }));
    EXPECT_EQ(size, 0);
}

}  // namespace
