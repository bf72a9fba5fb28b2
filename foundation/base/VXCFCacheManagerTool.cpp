#include "foundation/base/VXCFCacheManagerTool.h"

#include "foundation/base/VXCFFileManagerTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSPathUtilities.h"

namespace {
dispatch_queue_t background() { return dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0); }
}  // namespace

void VXCFCacheManagerTool::clearCacheWithSuccess(std::function<void()> success) {
    dispatch_async(background(), [success] {
        if (auto paths = VXCFFileManagerTool::filePathsWithDirPath(VXCFFileManagerTool::tmpDir()))
            for (const auto& path : *paths) VXCFFileManagerTool::removeItemLogged(path);
        if (success) dispatch_async(dispatch_get_main_queue(), success);
    });
}

void VXCFCacheManagerTool::clearCacheWithDir(const std::string& dirName, std::function<void()> success) {
    dispatch_async(background(), [dirName, success] {
        VXCFFileManagerTool::removeItemLogged(NSStringByAppendingPathComponent(VXCFFileManagerTool::tmpDir(), dirName));
        if (success) dispatch_async(dispatch_get_main_queue(), success);
    });
}

double VXCFCacheManagerTool::getCacheFileSize() {
    return (double)VXCFFileManagerTool::folderSizeAtPath(VXCFFileManagerTool::tmpDir());
}

void VXCFCacheManagerTool::getCacheFileSize(std::function<void(double)> result) {
    dispatch_async(background(), [result] {
        double size = (double)VXCFFileManagerTool::folderSizeAtPath(VXCFFileManagerTool::tmpDir());
        if (result) dispatch_async(dispatch_get_main_queue(), [result, size] { result(size); });
    });
}
