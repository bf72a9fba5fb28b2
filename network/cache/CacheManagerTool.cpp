#include "network/cache/CacheManagerTool.h"

#include "foundation/common/VXCacheManagerTool.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/ImageCache.h"
#include "platform/net/KeyValueCache.h"

namespace {

bool isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

Ref<VXCacheManagerTool> folders() { return make<VXCacheManagerTool>(); }

void removeKeys(std::initializer_list<std::string> keys) {
    auto cache = KeyValueCache::sharedCache();
    for (const auto& key : keys) cache->removeObjectForKey(key);
}

}  // namespace

std::optional<std::string> CacheManagerTool::getAudioFileSavePath(const std::string& fileName) {
    if (!isPlainName(fileName)) return std::nullopt;
    return folders()->getAudioFileSavePath(fileName);
}

std::optional<std::string> CacheManagerTool::getVideoFileSavePath(const std::string& fileName) {
    if (!isPlainName(fileName)) return std::nullopt;
    return folders()->getVideoFileSavePath(fileName);
}

std::optional<std::string> CacheManagerTool::getTempFileSavePath(const std::string& fileName) {
    if (!isPlainName(fileName)) return std::nullopt;
    std::string dir = NSTemporaryDirectory();
    NSFileManager::defaultManager()->createDirectoryAtPath(dir, true);
    return NSStringByAppendingPathComponent(dir, fileName);
}

void CacheManagerTool::clearAudioFiles() { folders()->clearAudioFiles(); }
void CacheManagerTool::clearVideosFiles() { folders()->clearVideosFiles(); }

void CacheManagerTool::clearMySchedule() { removeKeys({"ScheduleCache"}); }
void CacheManagerTool::clearMyTeacher() { removeKeys({"MyTeacherCache"}); }
void CacheManagerTool::clearNewsCache() { removeKeys({"NewsCache2", "NewsChannelCache", "NewsBannerCache"}); }

std::string CacheManagerTool::studentInfoCacheKey() {
    return UIApplication_AppConfig::appConfig()->baseUrl().value_or("") + "/student_center/info";
}

std::string CacheManagerTool::homeCacheKey() {
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    return "homeCache" + (version.is_string() ? version.get<std::string>() : std::string());
}

void CacheManagerTool::clearUrlCache() {
    removeKeys({"ScheduleCache", "MyTeacherCache", studentInfoCacheKey(), homeCacheKey()});
    clearNewsCache();
}

void CacheManagerTool::clearCacheWithSuccess(std::function<void()> success) {
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [success] {
        clearVideosFiles();
        clearAudioFiles();
        clearUrlCache();
        auto images = ImageCache::sharedImageCache();
        images->clearMemory();
        images->clearDiskOnCompletion(nullptr);  // not waited for
        if (success) dispatch_async(dispatch_get_main_queue(), success);
    });
}

double CacheManagerTool::getCacheFileSize() { return folders()->getCacheFileSize(); }

void CacheManagerTool::getCacheFileSize(std::function<void(double)> result) { folders()->getCacheFileSize(std::move(result)); }
