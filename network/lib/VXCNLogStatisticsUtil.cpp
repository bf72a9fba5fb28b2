#include "network/lib/VXCNLogStatisticsUtil.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "foundation/foundation/NSDate+VXCF.h"
#include "foundation/foundation/UIDevice+VXCFIdentifier.h"
#include "foundation/foundation/VXCFFileManagerTool.h"
#include "network/lib/VXCNNetworkUtil.h"
#include "network/lib/VXCNUploadLogFilesManager.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSFileManager.h"
#include "platform/foundation/NSLog.h"

namespace {
constexpr int64_t kRotateBytes = 2621440;   // 2.5 MiB
constexpr int64_t kDiscardBytes = 3145728;  // 3 MiB

// Values are written as they stand except for tabs and line breaks, which would split the
// record; secrets never reach a line (the URL carries no query).
std::string oneLine(const std::string& value) {
    std::string out = value;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}
}  // namespace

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
    std::string appText = app && !app->empty() ? *app : "未知";
    return fmt::format(
        "from:{}\tapp:{}\tuser_id:{}\tuser_role:{}\ttime:{}\ttype:{}\tos:{}\tversion:{}\tdevice_id:{}\tnet:{}"
        "\tdura:{}\turl:{}\tcode:{}\treason:{}\n",
        oneLine(from), oneLine(appText), oneLine(userId.value_or("")), userRole, time, oneLine(type), oneLine(os),
        oneLine(version), oneLine(deviceId), oneLine(net), duration, oneLine(url), code, oneLine(reason));
}

Ref<VXCNLogStatisticsUtil> VXCNLogStatisticsUtil::sharedInstance() { return Singletons::shared<VXCNLogStatisticsUtil>(); }

std::string VXCNLogStatisticsUtil::currentWritePath() const {
    return VXCFFileManagerTool::getFile("tmpLog.txt", VXCFFileManagerTool::cachesDir());
}

std::string VXCNLogStatisticsUtil::txtFileNameFromCurrentDate() const {
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("yyyy-MM-ddHH:mm:ssSSS");
    return formatter->stringFromDate(NSDate::date()) + ".txt";
}

bool VXCNLogStatisticsUtil::writeLogWithModel(const Ref<VXCNLogStatisticsModel>& model) {
    std::string line = model->keyValueLogStr();
    std::string path = currentWritePath();
    auto fm = NSFileManager::defaultManager();
    if (!fm->fileExistsAtPath(path)) {
        if (!fm->createFileAtPath(path, Bytes())) NSLog("request log {} cannot be created", path);
        date = NSDate::date();
    }
    {
        std::ofstream out(path, std::ios::app | std::ios::binary);
        if (!out) {
            NSLog("打开文件失败");
            return false;
        }
        out << line;
    }
    std::error_code ec;
    auto size = (int64_t)std::filesystem::file_size(path, ec);
    if (ec) size = 0;
    if (size >= kRotateBytes || !date || !NSDate_VXCF::vxcf_isToday(*date)) copyToUploadWithSourcePath(path);
    return true;
}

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
        if (!std::filesystem::create_directories(dir, ec) && ec) NSLog("Create log statistics Directory Failed.");
        NSLog("{}", dir);
    }
    return dir;
}

std::optional<std::string> VXCNLogCacheManager::getLogStatisticsWithFileName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::string path = VXCFFileManagerTool::getFile(name, logStatisticsDirPath());
    NSLog("log statistics Path:{}", path);
    return path;
}
