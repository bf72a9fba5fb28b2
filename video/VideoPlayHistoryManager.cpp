#include "video/VideoPlayHistoryManager.h"

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/NSUserDefaults.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"

namespace {
using Field = std::optional<std::string> VideoPlayHistoryModel::*;
const std::pair<const char*, Field> kHistoryFields[] = {
    {"video_course_number", &VideoPlayHistoryModel::video_course_number},
    {"section_number", &VideoPlayHistoryModel::section_number},
    {"index", &VideoPlayHistoryModel::index},
    {"cover", &VideoPlayHistoryModel::cover},
    {"course_name", &VideoPlayHistoryModel::course_name},
    {"section_count", &VideoPlayHistoryModel::section_count},
    {"play_time", &VideoPlayHistoryModel::play_time},
    {"duration", &VideoPlayHistoryModel::duration},
    {"update_time", &VideoPlayHistoryModel::update_time},
};
}  // namespace

Ref<VideoPlayHistoryModel> VideoPlayHistoryModel::initWithVideoPlayerModel(const Ref<VideoPlayerModel>& model) {
    if (!model) return nullptr;
    auto record = make<VideoPlayHistoryModel>();
    const std::pair<const Json*, Field> ordered[] = {{&model->vid, &VideoPlayHistoryModel::section_number},
                                                     {&model->index, &VideoPlayHistoryModel::index},
                                                     {&model->screenShotUrlString, &VideoPlayHistoryModel::cover},
                                                     {&model->title, &VideoPlayHistoryModel::course_name}};
    for (auto& [value, field] : ordered) {
        if (value->is_null()) break;
        (*record).*field = VideoPlayerModel::text(*value);
    }
    return record;
}

Ref<VideoPlayHistoryModel> VideoPlayHistoryModel::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto record = make<VideoPlayHistoryModel>();
    for (auto& [key, field] : kHistoryFields)
        if (auto it = object.find(key); it != object.end() && !it->is_null())
            (*record).*field = VideoPlayerModel::text(*it);
    return record;
}

Json VideoPlayHistoryModel::toJson() const {
    Json j = Json::object();
    for (auto& [key, field] : kHistoryFields)
        if ((*this).*field) j[key] = *((*this).*field);
    return j;
}

Ref<VideoPlayHistoryManager> VideoPlayHistoryManager::shareInstance() {
    return Singletons::shared<VideoPlayHistoryManager>();
}

std::vector<Ref<VideoPlayHistoryModel>> VideoPlayHistoryManager::records() const {
    std::vector<Ref<VideoPlayHistoryModel>> out;
    Json list = NSUserDefaults::standardUserDefaults()->objectForKey(kVideoPlayHistoryKey);
    if (list.is_array())
        for (auto& entry : list)
            if (auto r = VideoPlayHistoryModel::fromJson(entry)) out.push_back(r);
    return out;
}

Ref<VideoPlayHistoryModel> VideoPlayHistoryManager::getVideoPlayerModelWithVideoCourseId(const std::string& courseNumber) const {
    for (auto& r : records())
        if (r->video_course_number == courseNumber) return r;
    return nullptr;
}

void VideoPlayHistoryManager::insertVideoPlayHistory(const Ref<VideoPlayHistoryModel>& record) {
    if (!record || !record->section_number || !record->video_course_number) return;
    Json list = Json::array();
    list.push_back(record->toJson());
    for (auto& r : records())
        if (r->video_course_number != record->video_course_number) list.push_back(r->toJson());
    if (list.size() > kMaxRecords) list.erase(list.end() - 1);
    NSUserDefaults::standardUserDefaults()->setObject(list, kVideoPlayHistoryKey);
    if (UserDefaultTool::shareInstance()->isAnonymous()) return;
    Weak<VideoPlayHistoryManager> weak = weakSelf<VideoPlayHistoryManager>();
    APIClient::networkUploadVideoPlayHistory_courseNumbers(
        Json::array({record->toJson()}), [](auto&, auto&, auto&) {},
        [weak, record](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) me->retryList.push_back(record);
        });
}
