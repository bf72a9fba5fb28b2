#pragma once
// One group file as a row: a file the server lists, or one the student is adding. The row runs
// the upload, the registration with the group and the download, keeps the local copies in the
// chat file cache, and tells its page of "open" and "delete". A running transfer holds the row
// until it ends, so it finishes after the page has gone.

#include <optional>
#include <string>

#include "contacts/group/table/BaseModeCell.h"
#include "im/core/Models/GroupDetail.h"

class HTTPTask;
class IMFileCellMode;

class IMFileUploadInfo : public NSObject {
public:
    long group_id = 0;
    long storage_id = 0;
    std::string fileName;
    std::string filePath;  // the key of the local copy, not a path
    std::string attachment;
    std::string bakInfo;
    std::string createDate;
    const std::string& info() const { return info_; }
    // The first description is kept in bakInfo for a retry.
    void setInfo(const std::string& info);

private:
    std::string info_;
    bool infoSet_ = false;
};

class IMFileCellModeDelegate {
public:
    virtual ~IMFileCellModeDelegate() = default;
    virtual void userPreviewGroupFile(const Ref<IMFileCellMode>& mode) = 0;
    virtual void userDeleteGroupFile(const Ref<IMFileCellMode>& mode) = 0;
};

enum IMFileState : long {
    IMFileStateNew = 1,
    IMFileStateWaitUpload = 3,
    IMFileStateUploading = 4,
    IMFileStateUploadFailed = 5,
    IMFileStateAdding = 6,
    IMFileStateOnServer = 7,
    IMFileStateWaitDownload = 8,
    IMFileStateDownloading = 9,
    IMFileStateDownloadFailed = 10,
    IMFileStateDownloaded = 11,
    IMFileStateLocalMissing = 13,
};

class IMFileCellMode : public BaseCellMode {
public:
    explicit IMFileCellMode(Ref<GroupFile> file) : groupFile(std::move(file)) {}
    explicit IMFileCellMode(Ref<IMFileUploadInfo> upload) : info(std::move(upload)) {}
    ~IMFileCellMode() override;

    Weak<IMFileCellModeDelegate> fileDelegate;
    long type = IMFileStateNew;
    Ref<IMFileUploadInfo> info;
    Ref<GroupFile> groupFile;
    double progress = 0;
    bool ifShowMenu = false;
    Ref<HTTPTask> uploadOperation, downloadOperation;

    std::string getCellIdentifier() override { return "IMFileCellMode"; }
    double getCellHeight() override { return 90; }
    Ref<BaseModeCell> createModeCell() override;

    long getModeType();
    void setModeType(long state);
    bool ifCanEidtmenu() const;
    void userCilckOperationBtn();
    void userCilckDeleteBtn();
    void startUploadFile();
    void startAddFile();
    void startDownloadFile();

    // The cache file names: the MD5 of the key, then the extension when it is a plain one
    // (letters and digits, at most 10), so a server's type never names a path.
    static std::string cacheName(const std::string& key, const std::string& extension);
    std::optional<std::string> uploadCachePath() const;
    std::optional<std::string> groupCachePath() const;
    std::optional<std::string> downloadCachePath() const;

private:
    void reportProgress(int64_t done, int64_t expected, long state);
};
