/*
 * Moves one group file row through its states, by upload and registration or by download.
 * getModeType settles the starting state from what is on disk; after that setModeType records each
 * change and hands the row to its cell again. The upload callback stores the storage id before
 * calling startAddFile, which sends it and then takes over the server's GroupFile. A download
 * lands in its own folder and is then copied to the group folder, where later checks look for it.
 */
#include "contacts/group/files/IMFileCellMode.h"

#include "chat/files/VXChatFileCacheManager.h"
#include "chat/tools/IMLinshiTool.h"
#include "contacts/group/files/IMFileCell.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/NSData.h"
#include "platform/net/HTTPClient.h"

void IMFileUploadInfo::setInfo(const std::string& text) {
    info_ = text;
    // A flag, not an empty bakInfo, marks the first call, so an empty first description is kept
    // too and a later failure text can't replace it.
    if (!infoSet_) bakInfo = text;
    infoSet_ = true;
}

IMFileCellMode::~IMFileCellMode() {
    if (type == IMFileStateUploading && uploadOperation) uploadOperation->cancel();
    if (type == IMFileStateDownloading && downloadOperation) downloadOperation->cancel();
}

Ref<BaseModeCell> IMFileCellMode::createModeCell() { return make<IMFileCell>(UITableViewCellStyleDefault, getCellIdentifier()); }

std::string IMFileCellMode::cacheName(const std::string& key, const std::string& extension) {
    bool plain = !extension.empty() && extension.size() <= 10;
    // The loop variable is unsigned because std::isalnum is undefined for negative values, which
    // UTF-8 bytes can give. "pdf" yields the digest plus ".pdf"; "tar.gz" fails on its dot and
    // yields the digest alone.
    for (unsigned char c : extension) plain = plain && std::isalnum(c);
    const std::string digest = IMLinshiTool::getStringWithStringByMD5(key);
    return plain ? digest + "." + extension : digest;
}

std::optional<std::string> IMFileCellMode::uploadCachePath() const {
    if (!info) return std::nullopt;
    return VXChatFileCacheManager::uploadFileCachePathwithName(cacheName(info->filePath, info->attachment));
}
std::optional<std::string> IMFileCellMode::groupCachePath() const {
    if (!groupFile) return std::nullopt;
    return VXChatFileCacheManager::groupFileCachePathWithName(cacheName(groupFile->file_url, groupFile->file_type));
}
std::optional<std::string> IMFileCellMode::downloadCachePath() const {
    if (!groupFile) return std::nullopt;
    return VXChatFileCacheManager::downloadFileCacherPathWithName(cacheName(groupFile->file_url, groupFile->file_type));
}

namespace {
bool copyInto(const std::string& from, const std::optional<std::string>& to, const std::string& folder) {
    if (!to) return false;
    if (!IMLinshiTool::ifExistDircory(folder)) IMLinshiTool::createDirectory(folder);
    auto bytes = NSDataWithContentsOfFile(from);
    return bytes && NSDataWriteToFile(*bytes, *to, true);
}
}  // namespace

long IMFileCellMode::getModeType() {
    // The state is worked out once: a row past New returns at once, so asking again doesn't start
    // a second upload. A server file becomes 11 with a cached copy and 7 without; a row with
    // neither groupFile nor info stays New.
    if (type != IMFileStateNew) return type;
    if (groupFile) {
        const auto path = groupCachePath();
        type = path && IMLinshiTool::ifExistFile(*path) ? IMFileStateDownloaded : IMFileStateOnServer;
    } else if (info) {
        const auto path = uploadCachePath();
        if (path && IMLinshiTool::ifExistFile(*path)) {
            type = IMFileStateWaitUpload;
            startUploadFile();
        } else {
            type = IMFileStateLocalMissing;
        }
    }
    return type;
}

void IMFileCellMode::setModeType(long state) {
    // Repeated progress reports stop here after the first, so the cell isn't bound again for each
    // of them.
    if (state == type) return;
    type = state;
    if (auto cell = modeCell()) cell->setMyCellMode(self<BaseCellMode>());
}

bool IMFileCellMode::ifCanEidtmenu() const {
    // Relies on the enum's order: from 7 to 11 the file is on the server, and its show_delete
    // decides. Other states, such as 5 or 13, allow the menu.
    if (type >= IMFileStateOnServer && type <= IMFileStateDownloaded) return groupFile && groupFile->show_delete;
    return true;
}

void IMFileCellMode::reportProgress(int64_t done, int64_t expected, long state) {
    // A total of zero or less gives 0 instead of a division; 512 of 2048 gives 0.25.
    progress = expected > 0 ? static_cast<double>(done) / static_cast<double>(expected) : 0;
    setModeType(state);
    if (auto cell = std::dynamic_pointer_cast<IMFileCell>(modeCell())) cell->setProgressViewValue(progress);
}

void IMFileCellMode::startUploadFile() {
    const auto path = uploadCachePath();
    if (!info || !path) return;
    // The transfer holds the row until it has ended, registration included.
    auto me = self<IMFileCellMode>();
    uploadOperation = VXIMManager::shareInstance()->uploadGroupFile(
        info->attachment, *path, info->fileName,
        [me](const Ref<NSError>& error, long storageId, const std::optional<std::string>&) {
            if (error || storageId == 0) {
                // The text goes in before the state changes, because setModeType hands the row to
                // the cell.
                me->info->setInfo("上传失败，请重试");
                me->setModeType(IMFileStateUploadFailed);
                return;
            }
            me->info->storage_id = storageId;
            me->setModeType(IMFileStateAdding);
            me->startAddFile();
        },
        [me](unsigned long, int64_t done, int64_t expected) { me->reportProgress(done, expected, IMFileStateUploading); });
}

void IMFileCellMode::startAddFile() {
    auto me = self<IMFileCellMode>();
    VXIMManager::shareInstance()->addGroupFile(
        info->group_id, info->storage_id, info->fileName, [me](const Ref<NSError>& error, const Ref<GroupFile>& file) {
            if (error || !file) {
                me->info->setInfo("文件添加失败，请重试");
                // A failed registration shares the upload's failed state, so a retry sends the
                // file again.
                me->setModeType(IMFileStateUploadFailed);
                return;
            }
            // Must come before the copy: groupCachePath builds its name from groupFile's URL and
            // type.
            me->groupFile = file;
            if (auto from = me->uploadCachePath())
                (void)copyInto(*from, me->groupCachePath(), VXChatFileCacheManager::chatGroupFilePath());
            me->setModeType(IMFileStateDownloaded);
        });
}

void IMFileCellMode::startDownloadFile() {
    const auto path = downloadCachePath();
    if (!groupFile || !path) return;
    const std::string folder = VXChatFileCacheManager::chatDownloadFilePath();
    if (!IMLinshiTool::ifExistDircory(folder)) IMLinshiTool::createDirectory(folder);
    auto me = self<IMFileCellMode>();
    const std::string target = *path;
    downloadOperation = VXIMManager::shareInstance()->downloadGroupFile(
        groupFile->file_url, target,
        [me, target](const Ref<NSError>& error) {
            // A copy that fails counts as a failed download, since the preview page and
            // getModeType look in the group folder.
            if (error || !copyInto(target, me->groupCachePath(), VXChatFileCacheManager::chatGroupFilePath())) {
                me->setModeType(IMFileStateDownloadFailed);
                return;
            }
            me->setModeType(IMFileStateDownloaded);
        },
        [me](unsigned long, int64_t done, int64_t expected) { me->reportProgress(done, expected, IMFileStateDownloading); });
}

void IMFileCellMode::userCilckOperationBtn() {
    // Waiting and running states fall to default, so a second tap doesn't start another transfer.
    switch (type) {
        case IMFileStateDownloaded:
            if (auto d = fileDelegate.lock()) d->userPreviewGroupFile(self<IMFileCellMode>());
            break;
        case IMFileStateOnServer:
        case IMFileStateDownloadFailed:
            setModeType(IMFileStateWaitDownload);
            startDownloadFile();
            break;
        case IMFileStateUploadFailed:
            if (info) info->setInfo(info->bakInfo);
            setModeType(IMFileStateWaitUpload);
            startUploadFile();
            break;
        default: break;
    }
}

void IMFileCellMode::userCilckDeleteBtn() {
    if (auto d = fileDelegate.lock()) d->userDeleteGroupFile(self<IMFileCellMode>());
}
