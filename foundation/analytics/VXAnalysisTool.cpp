#include "foundation/analytics/VXAnalysisTool.h"

#include "foundation/common/VXFileManagerTool.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/uikit/UIApplication.h"

namespace {
constexpr const char* kPushKey = "PushKey";

Json readPlist() {
    auto plist = NSPropertyListSerialization::propertyListWithContentsOfFile(VXAnalysisTool::plistPath());
    return plist && plist->is_object() ? *plist : Json::object();  // unreadable counts as empty
}
}  // namespace

Ref<VXAnalysisTool> VXAnalysisTool::shareInstance() { return Singletons::shared<VXAnalysisTool>(); }

VXAnalysisTool::~VXAnalysisTool() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

std::string VXAnalysisTool::plistPath() { return VXFileManagerTool::cachesDir() + "/analysis/analy.plist"; }

dispatch_queue_t VXAnalysisTool::fileQueue() {
    if (!queue_) queue_ = dispatch_queue_create("VXAnalysisTool", DISPATCH_QUEUE_SERIAL);
    return queue_;
}

void VXAnalysisTool::startWithAppkey(const std::optional<std::string>& appkey, unsigned long reportPolicy) {
    auto tool = shareInstance();
    tool->appkey = appkey;
    tool->reportPolicy = reportPolicy;
    if (reportPolicy == 1)
        NSNotificationCenter::defaultCenter()->addObserver(tool, &VXAnalysisTool::applicationDidFinishLaunching,
                                                           UIApplicationDidFinishLaunchingNotification);
}

void VXAnalysisTool::pushAnalysis(const std::optional<std::string>& pushId) {
    if (!pushId || pushId->empty()) return;
    auto tool = shareInstance();
    if (tool->reportPolicy == 0) {
        if (tool->pushOpenReporter) tool->pushOpenReporter("open", *pushId);
    } else if (tool->reportPolicy == 1) {
        std::string id = *pushId;
        // Read, append and write as one step on the file queue.
        dispatch_async(tool->fileQueue(), [id] {
            Json plist = readPlist();
            Json ids = jsonArray(plist, kPushKey);
            if (!ids.is_array()) ids = Json::array();
            if (std::find(ids.begin(), ids.end(), Json(id)) == ids.end()) ids.push_back(id);
            plist[kPushKey] = ids;
            NSFileManager::defaultManager()->createDirectoryAtPath(VXFileManagerTool::cachesDir() + "/analysis", true);
            if (!NSPropertyListSerialization::writePropertyList(plist, plistPath(), true))
                NSLog("push open id not saved to {}", plistPath());
        });
    }
}

void VXAnalysisTool::saveDataToFileWithKey(const std::string& key, const Json& value) {
    dispatch_async(fileQueue(), [key, value] {
        Json plist = readPlist();
        plist[key] = value;
        NSFileManager::defaultManager()->createDirectoryAtPath(VXFileManagerTool::cachesDir() + "/analysis", true);
        if (!NSPropertyListSerialization::writePropertyList(plist, plistPath(), true))
            NSLog("{} not saved to {}", key, plistPath());
    });
}

std::optional<Json> VXAnalysisTool::getValueFormFileWithKey(const std::string& key) {
    std::optional<Json> value;
    dispatch_sync(fileQueue(), [&] {
        Json plist = readPlist();
        if (plist.contains(key)) value = plist[key];
    });
    return value;
}
