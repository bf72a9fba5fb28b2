/*
 * Watches the network state and, on a change, walks the log folder and posts its waiting .txt
 * files to the address in the settings. The observer set in didInit calls
 * checkAndStartUploadWithDirPath, which picks files and hands them one by one to
 * uploadFileWithFilePath. Both share the uploadFiles list: a path goes in when a file is accepted,
 * and the upload's callbacks take it out when the reply or the error arrives.
 */
#include "network/lib/VXCNUploadLogFilesManager.h"

#include <algorithm>
#include <filesystem>

#include "foundation/base/VXCFFileManagerTool.h"
#include "network/lib/VXCNLogStatisticsUtil.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/Settings.h"

Ref<VXCNUploadLogFilesManager> VXCNUploadLogFilesManager::sharedInstance() {
    return Singletons::shared<VXCNUploadLogFilesManager>();
}

// The new value is ignored here, since uploadFileWithFilePath reads the network state itself. The
// weak reference keeps the stored observer from holding the manager alive.
void VXCNUploadLogFilesManager::didInit() {
    Weak<VXCNUploadLogFilesManager> weak = self<VXCNUploadLogFilesManager>();
    VXCNNetworkUtil::sharedInstance()->networkStr.observe(self(), [weak](const std::string&, const std::string&) {
        if (auto me = weak.lock()) me->checkAndStartUploadWithDirPath(VXCNLogCacheManager::logStatisticsDirPath());
    });
}

// The exists check keeps a singleton reset from asking for the network helper after it has gone.
VXCNUploadLogFilesManager::~VXCNUploadLogFilesManager() {
    if (Singletons::exists<VXCNNetworkUtil>()) VXCNNetworkUtil::sharedInstance()->networkStr.removeObservers(this);
}

void VXCNUploadLogFilesManager::checkAndStartUploadWithDirPath(const std::string& dirPath) {
    if (dirPath.empty()) {
        NSLog("请输入正确的目录路径");
        return;
    }
    auto entries = VXCFFileManagerTool::filePathsWithDirPath(dirPath).value_or(std::vector<std::string>{});
    // Counts accepted files, and a deleted empty one counts too. With an empty a.txt, then b.txt
    // and c.txt on Wi-Fi, a is deleted, b is sent and c waits for a later check.
    int dealt = 0;
    for (const auto& path : entries) {
        if (dealt >= 2) break;
        if (std::filesystem::path(path).extension() != ".txt") continue;
        // A file stays on disk while it is being sent, so a second network change would otherwise
        // post it twice.
        if (std::find(uploadFiles.begin(), uploadFiles.end(), path) != uploadFiles.end()) continue;
        if (uploadFileWithFilePath(path)) {
            uploadFiles.push_back(path);
            ++dealt;
        }
    }
}

bool VXCNUploadLogFilesManager::uploadFileWithFilePath(const std::string& filePath) {
    if (filePath.empty()) return false;
    auto fm = NSFileManager::defaultManager();
    if (VXCFFileManagerTool::fileSizeAtPath(filePath) == 0) {
        fm->removeItemAtPath(filePath);
        return true;
    }
    auto util = VXCNNetworkUtil::sharedInstance();
    // Tested after the empty-file branch, so empty files are removed on any network. False leaves
    // the path unlisted, and a later check tries it again.
    if (util->networkStr.get() != "WIFI") return false;
    auto params = make<VXCNRequestParams>(Settings::shared()->string("network.logUploadUrl"), 1);
    params->appendPostParamValue(Settings::shared()->string("network.logUploadToken"), "token");
    params->appendFile(filePath, "text/plain", std::filesystem::path(filePath).filename().string(), "attachment");
    Weak<VXCNUploadLogFilesManager> weak = self<VXCNUploadLogFilesManager>();
    auto forget = [weak, filePath] {
        if (auto me = weak.lock()) std::erase(me->uploadFiles, filePath);
    };
    util->doUploadResource(
        params,
        [forget, filePath](const Json&, const Json&, const Ref<VXCNRequestParams>&) {
            NSFileManager::defaultManager()->removeItemAtPath(filePath);
            forget();
        },
        [forget, filePath](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // The file stays on disk and its path is forgotten, so the next check can send it
            // again.
            NSLog("upload error file11:{}", filePath);
            forget();
        },
        nullptr);
    return true;
}
