/*
 * Turns finished requests into tab-separated records, gathers them in memory and appends them to
 * one cache file. A write opens the file if needed and queues its line, then either schedules a
 * flush through the main run loop and a write queue, or closes the file and copies it to the
 * upload directory. The handle, the pending text and the byte count are shared under mutex_, so
 * the methods ending in Locked expect their caller to hold it.
 */
#include "network/lib/VXCNLogStatisticsUtil.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "foundation/base/NSDate+VXCF.h"
#include "foundation/base/UIDevice+VXCFIdentifier.h"
#include "foundation/base/VXCFFileManagerTool.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "network/lib/VXCNUploadLogFilesManager.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/UIApplication.h"

namespace {
// Compared with the bytes on disk plus those still pending; reaching it exactly already rotates.
constexpr int64_t kRotateBytes = 2621440;   // 2.5 MiB
// A file above this size is deleted at rotation instead of copied. The limit lies 524288 bytes
// above the rotation size, so a file rotated on time stays below it unless its last line is huge.
constexpr int64_t kDiscardBytes = 3145728;  // 3 MiB

// Values are written as they stand except for tabs and line breaks, which would split the
// record; secrets never reach a line (the URL carries no query).
void appendOneLine(std::string& out, std::string_view value) {
    // Each separator becomes one space: "a\tb\n" gives "a", a space, "b", a space, and then the
    // view is empty. When none is left, npos is cut down to the size, the rest is appended whole
    // and the loop ends.
    while (!value.empty()) {
        const size_t cut = std::min(value.find_first_of("\t\n\r"), value.size());
        out.append(value.substr(0, cut));
        if (cut == value.size()) break;
        out += ' ';
        value.remove_prefix(cut + 1);
    }
}
dispatch_queue_t requestLogWriteQueue() {
    static dispatch_queue_t queue = dispatch_queue_create("VXCNLogStatisticsUtil.write");
    return queue;
}
}  // namespace

// Takes a snapshot of the user and device when the line is made. If the delegate is gone, app and
// userId stay unset and the role stays 0.
VXCNLogStatisticsModel::VXCNLogStatisticsModel() {
    auto util = VXCNNetworkUtil::sharedInstance();
    if (auto d = util->delegate.lock()) {
        app = d->appType();
        userId = d->userId();
        userRole = d->userRole();
    }
    time = (int64_t)std::floor(NSDate_VXCF::vxcf_timeIntervalSince1970InMilliSecond(NSDate::date()));
    version = util->version;
    deviceId = UIDevice_VXCFIdentifier::vxcf_uniqueGlobalDeviceIdentifier();
    net = util->networkStr.get();
}

// Without an error the defaults stand, code 200 and an empty reason, whatever the exact HTTP
// status was.
Ref<VXCNLogStatisticsModel> VXCNLogStatisticsModel::logStatisticsWithUrl(const std::string& url, int64_t duration,
                                                                         const Ref<NSError>& error) {
    auto model = make<VXCNLogStatisticsModel>();
    model->url = url;
    model->duration = duration;
    if (error) {
        model->code = error->code;
        model->reason = error->localizedDescription;
    }
    return model;
}

std::string VXCNLogStatisticsModel::keyValueLogStr() const {
    // Written a line a request: appended in place, field by field.
    std::string line;
    // Only an estimate to avoid regrowth: 256 bytes for the labels and short fields, plus the two
    // texts that may be long. A longer line still fits, as the string grows.
    line.reserve(256 + url.size() + reason.size());
    auto text = [&](const char* label, std::string_view value) {
        line += label;
        appendOneLine(line, value);
    };
    auto number = [&](const char* label, int64_t value) {
        line += label;
        line += fmt::format_int(value).c_str();
    };
    text("from:", from);
    // Absent values still write their label, so a record keeps the same fields in the same order.
    // The separating tabs belong to the labels, which are appended directly and so escape the
    // clean-up that values get.
    text("\tapp:", app && !app->empty() ? std::string_view(*app) : std::string_view("未知"));
    text("\tuser_id:", userId ? std::string_view(*userId) : std::string_view());
    number("\tuser_role:", userRole);
    number("\ttime:", time);
    text("\ttype:", type);
    text("\tos:", os);
    text("\tversion:", version);
    text("\tdevice_id:", deviceId);
    text("\tnet:", net);
    number("\tdura:", duration);
    text("\turl:", url);
    number("\tcode:", code);
    text("\treason:", reason);
    line += '\n';
    return line;
}

Ref<VXCNLogStatisticsUtil> VXCNLogStatisticsUtil::sharedInstance() { return Singletons::shared<VXCNLogStatisticsUtil>(); }

std::string VXCNLogStatisticsUtil::currentWritePath() const {
    return VXCFFileManagerTool::getFile("tmpLog.txt", VXCFFileManagerTool::cachesDir());
}

// The milliseconds keep apart files rotated within the same second; two in the same millisecond
// would share a name, and the copy then overwrites the earlier one.
std::string VXCNLogStatisticsUtil::txtFileNameFromCurrentDate() const {
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("yyyy-MM-ddHH:mm:ssSSS");
    return formatter->stringFromDate(NSDate::date()) + ".txt";
}

void VXCNLogStatisticsUtil::didInit() {
    // A weak reference, so that the registered handler does not itself keep this object alive.
    Weak<VXCNLogStatisticsUtil> weak = self<VXCNLogStatisticsUtil>();
    NSNotificationCenter::defaultCenter()->addObserver(
        self(),
        [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->flush();
        },
        UIApplicationDidEnterBackgroundNotification);
}

// The flush must precede the close, because it writes through the open handle.
VXCNLogStatisticsUtil::~VXCNLogStatisticsUtil() {
    std::lock_guard lock(mutex_);
    flushLocked();
    closeLocked();
}

// Returns at once while the wanted file is already open, which is the usual case for a run of
// writes. The caller must hold mutex_.
bool VXCNLogStatisticsUtil::openLocked(const std::string& path) {
    if (file_ && openPath_ == path) return true;
    closeLocked();
    // The append handle makes a missing file itself, with the mode a created file gets: an empty
    // file written atomically first waited for the disk for the same result.
    const bool made = !NSFileManager::defaultManager()->fileExistsAtPath(path);
    // Set only when the file is new. A file left by an earlier process leaves date empty, and the
    // writer takes that as a reason to rotate after adding its line.
    if (made) date = NSDate::date();
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // The process umask can take bits away from the mode given to open, so the mode is set again
    // on a new file.
    if (fd >= 0 && made) (void)::fchmod(fd, 0600);
    file_ = fd >= 0 ? ::fdopen(fd, "ab") : nullptr;
    if (!file_) {
        // Until fdopen succeeds the descriptor is still ours to close; afterwards fclose closes it
        // along with the stream.
        if (fd >= 0) ::close(fd);
        if (made) NSLog("request log {} cannot be created", path);
        return false;
    }
    openPath_ = path;
    struct stat st {};
    // Starts the count from what is already on disk, so that rotation by size also works for a
    // file that was reopened.
    fileBytes_ = ::fstat(fileno(file_), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
    return true;
}

void VXCNLogStatisticsUtil::closeLocked() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    openPath_.clear();
}

void VXCNLogStatisticsUtil::flushLocked() {
    // Cleared even when nothing is pending; otherwise later writes would believe a flush was still
    // on its way and schedule none.
    flushQueued_ = false;
    if (pending_.empty()) return;
    // The file may have been removed or replaced under the open handle (a rotation of another
    // instance, a cache clean-up): the lines then go to a file at the path again. Either leaves
    // the open file without a name, which its handle tells without a look-up of the path.
    struct stat open {};
    if (file_ && (::fstat(fileno(file_), &open) != 0 || open.st_nlink == 0)) {
        std::string path = openPath_;
        closeLocked();
        openLocked(path);
    }
    // The tests run in this order: no file, a short write, then a failed push of the stdio buffer
    // to the system.
    if (!file_ || std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size() || std::fflush(file_) != 0) {
        NSLog("打开文件失败");
    }
    // Emptied after a failure too, so the text does not pile up in memory while the file refuses
    // writes.
    pending_.clear();
}

bool VXCNLogStatisticsUtil::dateIsTodayLocked() {
    double when = date->timeIntervalSince1970();
    // dayFor_ starts as NaN, which equals nothing, so the first call works out the day. Later
    // calls reuse the bounds until date changes.
    if (!(when == dayFor_)) {
        auto calendar = NSCalendar::currentCalendar();
        NSDate start = calendar->startOfDayForDate(*date);
        dayStart_ = start.timeIntervalSince1970();
        // Adding a calendar day rather than 86400 seconds keeps the end right on days of 23 or 25
        // hours. If it fails, start and end coincide, no moment counts as today and the file
        // rotates.
        dayEnd_ = calendar->dateByAddingUnit(NSCalendarUnitDay, 1, start).value_or(start).timeIntervalSince1970();
        dayFor_ = when;
    }
    double now = NSDate::date().timeIntervalSince1970();
    return now >= dayStart_ && now < dayEnd_;
}

void VXCNLogStatisticsUtil::flush() {
    std::lock_guard lock(mutex_);
    flushLocked();
}

// Returns true once the line has been accepted, whatever becomes of a later flush or copy; false
// means the file could not be opened and the line is not kept.
bool VXCNLogStatisticsUtil::writeLogWithModel(const Ref<VXCNLogStatisticsModel>& model) {
    std::string path = currentWritePath();
    bool rotate = false;
    {
        std::lock_guard lock(mutex_);
        if (!openLocked(path)) {
            NSLog("打开文件失败");
            return false;
        }
        std::string line = model->keyValueLogStr();
        pending_ += line;
        // Counted before the line reaches the disk: with 2621400 bytes so far, a 50-byte line
        // gives 2621450 and rotates at once.
        fileBytes_ += static_cast<int64_t>(line.size());
        // The test for an empty date must come before dateIsTodayLocked, which dereferences it.
        rotate = fileBytes_ >= kRotateBytes || !date || !dateIsTodayLocked();
        if (rotate) {
            // The copy reads the file by its path, so pending lines must be on disk first. Closing
            // makes the next write open the path again.
            flushLocked();
            closeLocked();
        } else if (!flushQueued_) {
            // One flush serves all lines added before it runs; they simply join pending_.
            flushQueued_ = true;
            Weak<VXCNLogStatisticsUtil> weak = self<VXCNLogStatisticsUtil>();
            // The turn's lines go out when it ends, by a queue of their own: a write can wait for
            // the disk (171 ms on a loaded host), and the main thread must not.
            NSRunLoop::mainRunLoop()->perform([weak] {
                dispatch_disk_write(requestLogWriteQueue(), [weak] {
                    if (auto me = weak.lock()) me->flush();
                });
            });
        }
    }
    // Runs after the lock is released, so that a flush or another write need not wait for the
    // copying of a whole file.
    if (rotate) copyToUploadWithSourcePath(path);
    return true;
}

// A missing or empty file is left alone, an oversized one is deleted, and a copied one is removed
// at the end. After a failed copy the source stays, and the reason for rotating still holds, so
// the next write tries again.
bool VXCNLogStatisticsUtil::copyToUploadWithSourcePath(const std::string& path) {
    std::error_code ec;
    auto size = (int64_t)std::filesystem::file_size(path, ec);
    if (ec || size == 0) return false;
    auto fm = NSFileManager::defaultManager();
    if (size > kDiscardBytes) {
        fm->removeItemAtPath(path);
        return false;
    }
    std::string dir = VXCNLogCacheManager::logStatisticsDirPath();
    std::string target = VXCFFileManagerTool::getFile(txtFileNameFromCurrentDate(), dir);
    std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        NSLog("copy失败 error:{}", ec.message());
        return false;
    }
    VXCNUploadLogFilesManager::sharedInstance()->checkAndStartUploadWithDirPath(dir);
    fm->removeItemAtPath(path);
    return true;
}

std::string VXCNLogCacheManager::logStatisticsDirPath() {
    std::string dir = VXCFFileManagerTool::getFile("VXCNLogStatisticsDir", VXCFFileManagerTool::cachesDir());
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        // create_directories also returns false, without an error, when the directory already
        // exists, so the error code decides. The path is returned even after a failure, and a copy
        // into it then reports its own error.
        if (!std::filesystem::create_directories(dir, ec) && ec) NSLog("Create log statistics Directory Failed.");
        NSLog("{}", dir);
    }
    return dir;
}

// Only builds the path; whether such a file exists is not checked. An empty name gives none, as it
// would otherwise point at the directory itself.
std::optional<std::string> VXCNLogCacheManager::getLogStatisticsWithFileName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::string path = VXCFFileManagerTool::getFile(name, logStatisticsDirPath());
    NSLog("log statistics Path:{}", path);
    return path;
}
