#include "video/download/VXPDownloadTask.h"

#include <filesystem>

#include "network/download/QFDownloadNetworkRequest.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"

namespace {
namespace fs = std::filesystem;

constexpr double kSecondsFrom1970To2001 = 978307200;
constexpr int64_t kBytesNeededWithoutSize = 209715200;  // 200 MiB
constexpr int64_t kBytesKeptFree = 52428800;            // 50 MiB
constexpr size_t kValidFileBytes = 1000;
constexpr int kMaxSpeedSamples = 4;

std::optional<uint64_t>& freeSpaceOverride() {
    static std::optional<uint64_t> bytes;
    return bytes;
}

std::optional<std::string> text(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return std::nullopt;
    const Json& v = object[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number()) return v.dump();
    return std::nullopt;
}

template <class T> T number(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return T{};
    const Json& v = object[key];
    if (v.is_number()) return v.get<T>();
    if (v.is_string()) {
        try {
            return T(std::stod(v.get<std::string>()));
        } catch (...) {
            return T{};
        }
    }
    return T{};
}

void put(Json& object, const char* key, const std::optional<std::string>& value) {
    if (value) object[key] = *value;
}

bool empty(const std::optional<std::string>& s) { return !s || s->empty(); }
}  // namespace

// --- records

Ref<VXPDownloadFileInfo> VXPDownloadFileInfo::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto info = make<VXPDownloadFileInfo>();
    info->fileSize = number<uint64_t>(object, "size");
    info->definitionName = text(object, "definition");
    info->url = text(object, "url");
    return info;
}

Json VXPDownloadFileInfo::toJson() const {
    Json j{{"size", fileSize}};
    put(j, "definition", definitionName);
    put(j, "url", url);
    return j;
}

Ref<VXPDownloadVideoInfo> VXPDownloadVideoInfo::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto info = make<VXPDownloadVideoInfo>();
    info->imageUrl = text(object, "init_pic");
    info->vid = text(object, "video_id");
    if (auto play = object.find("play_info"); play != object.end() && play->is_object()) {
        info->lowFileInfo = VXPDownloadFileInfo::fromJson(play->value("low", Json()));
        info->highFileInfo = VXPDownloadFileInfo::fromJson(play->value("high", Json()));
        info->superFileInfo = VXPDownloadFileInfo::fromJson(play->value("superHD", Json()));
    }
    return info;
}

Json VXPDownloadVideoInfo::toJson() const {
    Json j = Json::object();
    put(j, "init_pic", imageUrl);
    put(j, "video_id", vid);
    Json play = Json::object();
    if (lowFileInfo) play["low"] = lowFileInfo->toJson();
    if (highFileInfo) play["high"] = highFileInfo->toJson();
    if (superFileInfo) play["superHD"] = superFileInfo->toJson();
    j["play_info"] = play;
    return j;
}

std::string VXPDownloadLessonInfo::videoDownloadUrl() const {
    auto urlOf = [](const Ref<VXPDownloadFileInfo>& f) { return f && f->url ? *f->url : std::string(); };
    if (!videoInfo) return "";
    std::string chosen = definitionType == 2   ? urlOf(videoInfo->superFileInfo)
                         : definitionType == 1 ? urlOf(videoInfo->highFileInfo)
                         : definitionType == 0 ? urlOf(videoInfo->lowFileInfo)
                                               : "";
    if (chosen.empty()) chosen = urlOf(videoInfo->superFileInfo);
    if (chosen.empty()) chosen = urlOf(videoInfo->highFileInfo);
    if (chosen.empty()) chosen = urlOf(videoInfo->lowFileInfo);
    return chosen;
}

uint64_t VXPDownloadLessonInfo::videoDownloadSize() const {
    std::string url = videoDownloadUrl();
    if (url.empty() || !videoInfo) return 0;
    for (auto& f : {videoInfo->superFileInfo, videoInfo->highFileInfo, videoInfo->lowFileInfo})
        if (f && f->url && *f->url == url) return f->fileSize;
    return 0;
}

void VXPDownloadLessonInfo::updateVideoInfoWithVideoObject(const Json& object) {
    videoInfo = VXPDownloadVideoInfo::fromJson(object);
}

bool VXPDownloadLessonInfo::hasValidSectionID() const {
    if (empty(sectionID)) return false;
    for (unsigned char c : *sectionID)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

Ref<VXPDownloadLessonInfo> VXPDownloadLessonInfo::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto info = make<VXPDownloadLessonInfo>();
    info->courseType = number<int64_t>(object, "courseType");
    info->definitionType = number<uint64_t>(object, "definition");
    info->courseNumber = number<int64_t>(object, "courseNumber");
    info->index = text(object, "index");
    info->sectionID = text(object, "sectionID");
    info->lessonName = text(object, "lessonName");
    info->lessonImageUrl = text(object, "lessonImageUrl");
    info->lessonCount = number<int64_t>(object, "lessonCount");
    info->expiredTimeInterval = number<int64_t>(object, "expiredTimeInterval");
    info->courseName = text(object, "courseName");
    info->courseImageUrl = text(object, "courseImageUrl");
    info->teacherName = text(object, "teacherName");
    info->videoInfo = VXPDownloadVideoInfo::fromJson(jsonValue(object, "videoInfo"));
    return info;
}

Json VXPDownloadLessonInfo::toJson() const {
    Json j{{"courseType", courseType},
           {"courseNumber", courseNumber},
           {"definition", definitionType},
           {"lessonCount", lessonCount},
           {"expiredTimeInterval", expiredTimeInterval}};
    put(j, "index", index);
    put(j, "sectionID", sectionID);
    put(j, "lessonName", lessonName);
    put(j, "lessonImageUrl", lessonImageUrl);
    put(j, "courseName", courseName);
    put(j, "courseImageUrl", courseImageUrl);
    put(j, "teacherName", teacherName);
    if (videoInfo) j["videoInfo"] = videoInfo->toJson();
    return j;
}

// --- the task

VXPDownloadTask::VXPDownloadTask() : createdTime(NSDate::date().timeIntervalSince1970() - kSecondsFrom1970To2001) {}

VXPDownloadTask::~VXPDownloadTask() {
    ++sampleGeneration_;
    if (downloadRequest) downloadRequest->cancel();
}

bool VXPDownloadTask::isAllowedMove(int64_t from, int64_t to) {
    switch (from) {
        case VXPDownloadStatePaused: return to == 1 || to == 2 || to == 3;
        case VXPDownloadStateWaiting: return to == 0 || to == 2 || to == 3;
        case VXPDownloadStateExecuting: return to == 0 || to == 1 || to == 3 || to == 4;
        case VXPDownloadStateFailed: return to == 1 || to == 2 || to == 3;
        case VXPDownloadStateCompleted: return false;
        default: return to >= 0 && to <= 3;
    }
}

void VXPDownloadTask::switchToState(int64_t newState) {
    if (!isAllowedMove(state, newState)) return;
    std::lock_guard guard(lock_);
    int64_t old = state;
    state = newState;
    auto me = self<VXPDownloadTask>();
    if (auto block = stateChangingBlock) block(me, old, newState);
    if (auto block = internalStateChangingBlock) block(me, old, newState);
}

void VXPDownloadTask::wait() {
    clearDownloadRequest();
    switchToState(VXPDownloadStateWaiting);
    setCalculatingDownloadSpeedEnabled(false);
}

void VXPDownloadTask::pause() {
    clearDownloadRequest();
    switchToState(VXPDownloadStatePaused);
    setCalculatingDownloadSpeedEnabled(false);
}

void VXPDownloadTask::cancel() {
    clearDownloadRequest();
    setCalculatingDownloadSpeedEnabled(false);
}

void VXPDownloadTask::clearDownloadRequest() {
    if (!downloadRequest) return;
    downloadRequest->cancel();
    downloadRequest->clearRequestBlocks();
    downloadRequest.reset();
}

void VXPDownloadTask::clearTaskBlocks() {
    stateChangingBlock = nullptr;
    downloadProgressBlock = nullptr;
    internalStateChangingBlock = nullptr;
    internalDownloadProgressBlock = nullptr;
}

bool VXPDownloadTask::isEqualToTask(const Ref<VXPDownloadTask>& other) const {
    if (!other || !privateLessonInfo_ || !other->privateLessonInfo_) return false;
    return privateLessonInfo_->courseNumber == other->privateLessonInfo_->courseNumber &&
           privateLessonInfo_->sectionID == other->privateLessonInfo_->sectionID;
}

bool VXPDownloadTask::canBeRetried() const { return canBeRecovered() && hasEnoughDiskSpace() && remainedFailedRetryTimes > 0; }

// --- speed sampling

void VXPDownloadTask::setCalculatingDownloadSpeedEnabled(bool enabled) {
    calculatingDownloadSpeedEnabled_ = enabled;
    Weak<VXPDownloadTask> weak = weakSelf<VXPDownloadTask>();
    dispatch_async(dispatch_get_main_queue(), [weak, enabled] {
        auto me = weak.lock();
        if (!me) return;
        if (enabled) me->resumeCalculateDownloadSpeed();
        else me->pauseCalculateDownloadSpeed();
    });
}

void VXPDownloadTask::resumeCalculateDownloadSpeed() {
    pauseCalculateDownloadSpeed();
    uint64_t generation = sampleGeneration_;
    Weak<VXPDownloadTask> weak = weakSelf<VXPDownloadTask>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(), [weak, generation] {
        auto me = weak.lock();
        if (me && me->sampleGeneration_ == generation) me->calculateDownloadSpeed();
    });
}

void VXPDownloadTask::pauseCalculateDownloadSpeed() {
    periodDownloadedFileSize = 0;
    downloadingSpeeds.clear();
    ++sampleGeneration_;
}

void VXPDownloadTask::addDownloadingSpeed(int64_t bytes) {
    if (int(downloadingSpeeds.size()) >= kMaxSpeedSamples) downloadingSpeeds.erase(downloadingSpeeds.begin());
    downloadingSpeeds.push_back(bytes);
}

void VXPDownloadTask::calculateDownloadSpeed() {
    addDownloadingSpeed(periodDownloadedFileSize.exchange(0));
    int64_t sum = 0;
    for (auto s : downloadingSpeeds) sum += s;
    downloadingSpeed = downloadingSpeeds.empty() ? 0 : sum / int64_t(downloadingSpeeds.size());
    if (uint64_t total = totalSize()) downloadedProgress = float(downloadedSize.load()) / float(total);
    auto me = self<VXPDownloadTask>();
    for (auto block : {downloadProgressBlock, internalDownloadProgressBlock})
        if (block) block(me, downloadedSize.load(), totalSize(), downloadedProgress, downloadingSpeed);
    if (!calculatingDownloadSpeedEnabled_) return;
    uint64_t generation = ++sampleGeneration_;
    Weak<VXPDownloadTask> weak = me;
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(), [weak, generation] {
        auto again = weak.lock();
        if (again && again->sampleGeneration_ == generation) again->calculateDownloadSpeed();
    });
}

// --- files

std::string VXPDownloadTask::downloadBasePath() {
    auto library = NSSearchPathForDirectoriesInDomains(NSLibraryDirectory, NSUserDomainMask, true);
    return directoryPathWithBasePath(library.empty() ? "" : library.front(), "PersonalDownload").value_or("");
}

std::optional<std::string> VXPDownloadTask::directoryPathWithBasePath(const std::string& base, const std::string& relative) {
    if (base.empty()) return std::nullopt;
    std::string path = (fs::path(base) / relative).string();
    auto fm = NSFileManager::defaultManager();
    bool isDirectory = false;
    std::error_code ec;
    bool present = fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
    if (present && fm->fileExistsAtPath(path, &isDirectory) && isDirectory) return path;
    if (present) fs::remove_all(path, ec);
    fm->createDirectoryAtPath(path, true);
    return path;
}

std::string VXPDownloadTask::fileStem() const {
    if (!privateLessonInfo_ || !privateLessonInfo_->hasValidSectionID()) return "";
    return std::to_string(privateLessonInfo_->courseNumber) + "_" + *privateLessonInfo_->sectionID;
}

std::string VXPDownloadTask::videoDirectoryPath() const {
    std::string stem = fileStem();
    if (stem.empty()) return "";
    return directoryPathWithBasePath(downloadBasePath(), stem + "_video").value_or("");
}

std::string VXPDownloadTask::videoDownloadingFilePath() const {
    std::string folder = videoDirectoryPath();
    return folder.empty() ? "" : folder + "/" + fileStem();
}

std::string VXPDownloadTask::videoCacheFilePath() const {
    std::string folder = videoDirectoryPath();
    return folder.empty() ? "" : folder + "/" + fileStem() + ".tmp";
}

std::optional<std::string> VXPDownloadTask::videoPlayingFilePath() const {
    std::string target = videoDownloadingFilePath();
    if (target.empty()) return std::nullopt;
    std::string link = target + ".mp4";
    if (!VXPPathIsUnderDownloadBase(link)) return std::nullopt;
    auto fm = NSFileManager::defaultManager();
    if (!fm->fileExistsAtPath(link)) {
        std::error_code ec;
        fs::remove(link, ec);  // a link whose target is gone
        if (!fm->createSymbolicLinkAtPath(link, target)) return std::nullopt;
    }
    return link;
}

void VXPDownloadTask::removeDownloadedData() {
    if (isExecuting()) cancel();
    std::string folder = videoDirectoryPath();
    if (folder.empty() || !VXPPathIsUnderDownloadBase(folder)) return;
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void VXPDownloadTask::removeVideoPlayingFile() const {
    std::string target = videoDownloadingFilePath();
    if (target.empty() || !VXPPathIsUnderDownloadBase(target + ".mp4")) return;
    std::error_code ec;
    fs::remove(target + ".mp4", ec);
}

bool VXPDownloadTask::isDownloadedFileValid() const {
    std::string target = videoDownloadingFilePath();
    if (target.empty()) return false;
    auto head = NSFileManager::defaultManager()->contentsAtPath(target, kValidFileBytes);
    return head && head->size() >= kValidFileBytes;
}

bool VXPDownloadTask::hasEnoughDiskSpace() const {
    int64_t needed = totalSize() != 0 ? int64_t(totalSize()) : kBytesNeededWithoutSize;
    int64_t spare = int64_t(VXPDiskHelper::freeDiskSpaceSize()) + int64_t(downloadedSize.load()) - needed;
    return spare > kBytesKeptFree;
}

// --- the task list's entries

Ref<VXPDownloadTask> VXPDownloadTask::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto task = make<VXPDownloadTask>();
    task->state = number<int64_t>(object, "state");
    task->errorCode = number<int64_t>(object, "errorCode");
    task->downloadedSize = number<uint64_t>(object, "downloadedSize");
    task->downloadedProgress = number<float>(object, "downloadedProgress");
    task->executingPhase = number<int64_t>(object, "executingPhase");
    if (object.contains("createdTime")) task->createdTime = number<double>(object, "createdTime");
    task->privateLessonInfo_ = VXPDownloadLessonInfo::fromJson(jsonValue(object, "lessonInfo"));
    return task;
}

Json VXPDownloadTask::toJson() const {
    Json j{{"state", state},
           {"errorCode", errorCode},
           {"downloadedSize", downloadedSize.load()},
           {"downloadedProgress", double(downloadedProgress)},
           {"executingPhase", executingPhase},
           {"createdTime", createdTime}};
    if (privateLessonInfo_) j["lessonInfo"] = privateLessonInfo_->toJson();
    return j;
}

// --- the volume

uint64_t VXPDiskHelper::totalDiskSpaceSize() {
    auto a = NSFileManager::defaultManager()->attributesOfFileSystemForPath(VXPDownloadTask::downloadBasePath());
    return a ? a->fileSystemSize : 0;
}

uint64_t VXPDiskHelper::freeDiskSpaceSize() {
    if (freeSpaceOverride()) return *freeSpaceOverride();
    auto a = NSFileManager::defaultManager()->attributesOfFileSystemForPath(VXPDownloadTask::downloadBasePath());
    return a ? a->fileSystemFreeSize : 0;
}

void VXPDiskHelper::setFreeDiskSpaceOverride(std::optional<uint64_t> bytes) { freeSpaceOverride() = bytes; }
std::optional<uint64_t> VXPDiskHelper::freeDiskSpaceOverride() { return freeSpaceOverride(); }

bool VXPPathIsUnderDownloadBase(const std::string& path) {
    std::error_code ec;
    auto base = fs::weakly_canonical(VXPDownloadTask::downloadBasePath(), ec);
    if (ec || base.empty()) return false;
    // The path's folder is resolved; its last entry may itself be a link, which stays.
    fs::path p(path);
    auto parent = fs::weakly_canonical(p.parent_path(), ec);
    if (ec) return false;
    auto resolved = parent / p.filename();
    auto rel = resolved.lexically_relative(base);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}
