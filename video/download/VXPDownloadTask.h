#pragma once
// One lesson download: what is downloaded (the lesson info with its per-definition files),
// where it stands (state machine, phase, error code, sizes, progress, speed) and where its
// files lie under Library/PersonalDownload. Main thread, except the two atomic counters.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class QFDownloadNetworkRequest;

// States, error codes and phases as stored in the task list.
enum VXPDownloadState : int64_t {
    VXPDownloadStatePaused = 0,
    VXPDownloadStateWaiting = 1,
    VXPDownloadStateExecuting = 2,
    VXPDownloadStateFailed = 3,
    VXPDownloadStateCompleted = 4,
};
enum VXPDownloadError : int64_t {
    VXPDownloadErrorNone = 0,
    VXPDownloadErrorReserved = 1,
    VXPDownloadErrorNetwork = 2,
    VXPDownloadErrorDiskSpace = 3,
    VXPDownloadErrorVideoInfo = 4,
    VXPDownloadErrorInvalidFile = 5,
};
enum VXPDownloadPhase : int64_t { VXPDownloadPhaseFetchInfo = 0, VXPDownloadPhaseDownload = 1 };

class VXPDownloadFileInfo : public NSObject {
public:
    uint64_t fileSize = 0;
    std::optional<std::string> definitionName;
    std::optional<std::string> url;
    static Ref<VXPDownloadFileInfo> fromJson(const Json& object);
    Json toJson() const;
};

class VXPDownloadVideoInfo : public NSObject {
public:
    std::optional<std::string> imageUrl;                                // "init_pic"
    std::optional<std::string> vid;                                     // "video_id"
    Ref<VXPDownloadFileInfo> lowFileInfo, highFileInfo, superFileInfo;  // "play_info" low / high / superHD
    static Ref<VXPDownloadVideoInfo> fromJson(const Json& object);
    Json toJson() const;
};

class VXPDownloadLessonInfo : public NSObject {
public:
    int64_t courseType = 0;
    uint64_t definitionType = 0;  // 0 low, 1 high, 2 super
    int64_t courseNumber = 0;
    std::optional<std::string> index;
    std::optional<std::string> sectionID;
    std::optional<std::string> lessonName;
    std::optional<std::string> lessonImageUrl;
    int64_t lessonCount = 0;
    int64_t expiredTimeInterval = 0;  // seconds since 1970; 0 = no end
    std::optional<std::string> courseName;
    std::optional<std::string> courseImageUrl;
    std::optional<std::string> teacherName;
    Ref<VXPDownloadVideoInfo> videoInfo;

    // The chosen definition's URL, falling back to super, high, then low.
    std::string videoDownloadUrl() const;
    // The size of the file whose URL that is; 0 when none matches.
    uint64_t videoDownloadSize() const;
    void updateVideoInfoWithVideoObject(const Json& object);
    // Only letters, digits, "_" and "-": the id names the lesson's folder.
    bool hasValidSectionID() const;

    static Ref<VXPDownloadLessonInfo> fromJson(const Json& object);
    Json toJson() const;
};

class VXPDownloadTask : public NSObject {
public:
    using StateBlock = std::function<void(const Ref<VXPDownloadTask>&, int64_t oldState, int64_t newState)>;
    using ProgressBlock =
        std::function<void(const Ref<VXPDownloadTask>&, uint64_t downloaded, uint64_t total, float progress, int64_t speed)>;

    VXPDownloadTask();
    ~VXPDownloadTask() override;

    int64_t state = VXPDownloadStatePaused;
    int64_t errorCode = VXPDownloadErrorNone;
    std::atomic<uint64_t> downloadedSize{0};
    int64_t downloadingSpeed = 0;
    float downloadedProgress = 0;
    double createdTime = 0;  // seconds since 2001-01-01 UTC
    StateBlock stateChangingBlock;
    ProgressBlock downloadProgressBlock;
    Ref<QFDownloadNetworkRequest> downloadRequest;
    int64_t executingPhase = VXPDownloadPhaseFetchInfo;
    std::vector<int64_t> downloadingSpeeds;
    std::atomic<int64_t> periodDownloadedFileSize{0};
    StateBlock internalStateChangingBlock;
    ProgressBlock internalDownloadProgressBlock;
    int64_t remainedFailedRetryTimes = 3;

    const Ref<VXPDownloadLessonInfo>& lessonInfo() const { return privateLessonInfo_; }
    void setLessonInfo(const Ref<VXPDownloadLessonInfo>& info) { privateLessonInfo_ = info; }
    uint64_t totalSize() const { return privateLessonInfo_ ? privateLessonInfo_->videoDownloadSize() : 0; }
    std::string downloadUrl() const { return privateLessonInfo_ ? privateLessonInfo_->videoDownloadUrl() : ""; }
    bool isWaiting() const { return state == VXPDownloadStateWaiting; }
    bool isExecuting() const { return state == VXPDownloadStateExecuting; }
    bool isPaused() const { return state == VXPDownloadStatePaused; }
    bool isCompleted() const { return state == VXPDownloadStateCompleted; }

    // The state machine: a move it does not allow is ignored without a callback.
    void switchToState(int64_t newState);
    static bool isAllowedMove(int64_t from, int64_t to);
    void wait();
    void pause();
    void cancel();
    void clearDownloadRequest();
    void clearTaskBlocks();
    bool isEqualToTask(const Ref<VXPDownloadTask>& other) const;
    bool canBeRecovered() const { return true; }
    bool canBeRetried() const;
    void resetRetryState() { remainedFailedRetryTimes = 3; }

    // Speed sampling, once a second on the main run loop.
    bool calculatingDownloadSpeedEnabled() const { return calculatingDownloadSpeedEnabled_; }
    void setCalculatingDownloadSpeedEnabled(bool enabled);
    void resumeCalculateDownloadSpeed();
    void pauseCalculateDownloadSpeed();
    void calculateDownloadSpeed();
    void addDownloadingSpeed(int64_t bytes);

    // Files. Paths are empty for a lesson whose section id is not a plain name.
    static std::string downloadBasePath();
    static std::optional<std::string> directoryPathWithBasePath(const std::string& base, const std::string& relative);
    std::string videoDirectoryPath() const;
    std::string videoDownloadingFilePath() const;
    std::string videoCacheFilePath() const;
    std::optional<std::string> videoPlayingFilePath() const;
    void removeDownloadedData();
    void removeVideoPlayingFile() const;
    bool isDownloadedFileValid() const;
    bool hasEnoughDiskSpace() const;

    static Ref<VXPDownloadTask> fromJson(const Json& object);
    Json toJson() const;

private:
    std::string fileStem() const;
    Ref<VXPDownloadLessonInfo> privateLessonInfo_;
    std::recursive_mutex lock_;
    bool calculatingDownloadSpeedEnabled_ = false;
    uint64_t sampleGeneration_ = 0;
};

// Byte counts of the volume holding the downloads.
class VXPDiskHelper {
public:
    static uint64_t totalDiskSpaceSize();
    static uint64_t freeDiskSpaceSize();
    // Tests and the demo may stand in for the volume's free bytes.
    static void setFreeDiskSpaceOverride(std::optional<uint64_t> bytes);
    static std::optional<uint64_t> freeDiskSpaceOverride();
};

// True when `path`, canonicalised, lies inside the download base folder.
bool VXPPathIsUnderDownloadBase(const std::string& path);
