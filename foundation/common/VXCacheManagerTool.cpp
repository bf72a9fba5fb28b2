#include "foundation/common/VXCacheManagerTool.h"

#include "foundation/common/VXFileManagerTool.h"
#include "foundation/common/detail/PlatformLog.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/ImageCache.h"

namespace {
// Makes the folder when it is missing or something else is there; the path is returned
// even when that fails.
std::string ensureFolder(const std::string& path, const char* failure) {
    bool isDirectory = false;
    auto fm = NSFileManager::defaultManager();
    if (!fm->fileExistsAtPath(path, &isDirectory) || !isDirectory) {
        if (!fm->createDirectoryAtPath(path, true)) detail::platformLog(failure);
        detail::platformLog(path);
    }
    return path;
}
}  // namespace

std::string VXCacheManagerTool::videosDir() { return NSTemporaryDirectory() + "Videos"; }
std::string VXCacheManagerTool::audiosDir() { return NSTemporaryDirectory() + "Audios"; }

std::string VXCacheManagerTool::getVideoFileSavePath(const std::string& fileName) {
    auto path = NSStringByAppendingPathComponent(ensureFolder(videosDir(), "Create Video Directory Failed."), fileName);
    detail::platformLog("Video Path:" + path);
    return path;
}

std::string VXCacheManagerTool::getAudioFileSavePath(const std::string& fileName) {
    auto path = NSStringByAppendingPathComponent(ensureFolder(audiosDir(), "Create Audios Directory Failed."), fileName);
    detail::platformLog("Audios Path:" + path);
    return path;
}

void VXCacheManagerTool::clearVideosFiles() { VXFileManagerTool::removeItemLogged(videosDir()); }
void VXCacheManagerTool::clearAudioFiles() { VXFileManagerTool::removeItemLogged(audiosDir()); }

void VXCacheManagerTool::clearCacheWithSuccess(std::function<void()> success) {
    auto me = self<VXCacheManagerTool>();
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [me, success] {
        me->clearVideosFiles();
        me->clearAudioFiles();
        auto images = ImageCache::sharedImageCache();
        images->clearMemory();
        // Not waited for: the caller hears of the clearing before the image files are gone.
        images->clearDiskOnCompletion([] { detail::platformLog("images清理完成"); });
        if (success) dispatch_async(dispatch_get_main_queue(), success);
    });
}

double VXCacheManagerTool::getCacheFileSize() {
    return (double)VXFileManagerTool::folderSizeAtPath(videosDir()) + (double)VXFileManagerTool::folderSizeAtPath(audiosDir()) +
           (double)ImageCache::sharedImageCache()->getSize() / 1048576.0;
}

void VXCacheManagerTool::getCacheFileSize(std::function<void(double)> result) {
    auto me = self<VXCacheManagerTool>();
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [me, result] {
        double size = me->getCacheFileSize();
        if (result) dispatch_async(dispatch_get_main_queue(), [result, size] { result(size); });
    });
}

std::string VXCacheManagerTool::logStatisticsDirPath() {
    return ensureFolder(VXFileManagerTool::cachesDir() + "LogStatisticsDir", "Create log statistics Directory Failed.");
}

std::optional<std::string> VXCacheManagerTool::getLogStatisticsWithFileName(const std::optional<std::string>& fileName) {
    if (!fileName || fileName->empty()) return std::nullopt;
    auto path = NSStringByAppendingPathComponent(logStatisticsDirPath(), *fileName);
    detail::platformLog("log statistics Path:" + path);
    return path;
}
