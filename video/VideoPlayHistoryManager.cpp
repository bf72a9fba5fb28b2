/*
 * Keeps the play history as JSON arrays in the user defaults and mirrors changes to the server
 * while the user is not anonymous. A change is written locally first and then sent; if the server
 * refuses it, it is appended to a retry list. Signing in or out, a reachable network and the app
 * becoming active drive the synchronization. A retry pass sends the waiting lists, clears the
 * accepted ones and then fetches the server's list, which overwrites the local one. Callbacks that
 * need the manager hold it weakly, and they read a stored list again before adding to it.
 */
#include "video/VideoPlayHistoryManager.h"

#include <memory>

#include "app/Base/AppNotifications.h"
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+VideoCourse.h"
#include "network/core/NetTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSOperationQueue.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/UIApplication.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"

namespace {
using Field = std::optional<std::string> VideoPlayHistoryModel::*;
// Ties each JSON key to its member for both fromJson and toDictionary; a field missing from this
// table would be lost when a record is stored.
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

// A missing key or a value of another type reads as an empty array, so callers can iterate and
// append without a check.
Json storedList(const std::string& key) {
    Json list = NSUserDefaults::standardUserDefaults()->objectForKey(key);
    return list.is_array() ? list : Json::array();
}

void storeList(const Json& list, const std::string& key) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setObject(list, key);
    defaults->synchronize();
}

// A course number compared as text, so a number the server stored matches its decimal text.
std::optional<std::string> historyCourseNumber(const Json& entry) {
    // An entry without a number gives nullopt, which matches nothing here: the callers compare it
    // with a number that is set.
    if (!entry.is_object()) return std::nullopt;
    auto it = entry.find("video_course_number");
    if (it == entry.end() || it->is_null()) return std::nullopt;
    return VideoPlayerModel::text(*it);
}

// The reply's code 1 is the only success; a failed request is a refusal too.
void historyRequest(APIOperation (*send)(APIArg, NetToolSuccess, VXCNFailureHandler), const Json& list,
                    VideoPlayHistoryManager::Completion completion) {
    // Two callbacks need the one completion, so they share it, and either may find it empty.
    auto done = std::make_shared<VideoPlayHistoryManager::Completion>(std::move(completion));
    send(
        list,
        [done](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (*done) (*done)(reply && reply->code == 1);
        },
        [done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (*done) (*done)(false);
        });
}
}  // namespace

Ref<VideoPlayHistoryModel> VideoPlayHistoryModel::initWithVideoPlayerModel(const Ref<VideoPlayerModel>& model) {
    if (!model) return nullptr;
    auto record = make<VideoPlayHistoryModel>();
    // The order counts, because the loop stops at the first null: with a null cover,
    // section_number and index are filled, but the title is skipped as well.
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

std::vector<Ref<VideoPlayHistoryModel>> VideoPlayHistoryModel::initWithNSArrayDic(const Json& array) {
    std::vector<Ref<VideoPlayHistoryModel>> out;
    if (!array.is_array()) return out;
    for (auto& entry : array)
        if (auto r = fromJson(entry)) out.push_back(r);
    return out;
}

Ref<VideoPlayHistoryModel> VideoPlayHistoryModel::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto record = make<VideoPlayHistoryModel>();
    // An absent or null value leaves the field unset; others become text, so a number 12 is kept
    // as "12".
    for (auto& [key, field] : kHistoryFields)
        if (auto it = object.find(key); it != object.end() && !it->is_null()) (*record).*field = VideoPlayerModel::text(*it);
    return record;
}

Json VideoPlayHistoryModel::toDictionary() const {
    Json j = Json::object();
    // Unset fields are left out rather than written as null.
    for (auto& [key, field] : kHistoryFields)
        if ((*this).*field) j[key] = *((*this).*field);
    return j;
}

Ref<VideoPlayHistoryManager> VideoPlayHistoryManager::shareInstance() { return Singletons::shared<VideoPlayHistoryManager>(); }

void VideoPlayHistoryManager::didInit() {
    maxHistoryCount_ = 50;
    registerNotifications();
}

// Asked anew at each use, since the answer can change while the manager lives.
bool VideoPlayHistoryManager::signedIn() { return !UserDefaultTool::shareInstance()->isAnonymous(); }

std::vector<Ref<VideoPlayHistoryModel>> VideoPlayHistoryManager::getLocalVideoPlayHistory() const {
    return VideoPlayHistoryModel::initWithNSArrayDic(storedList(kVideoPlayHistoryKey));
}

// Returns the first match in the local list, or null when the course is not there; the server is
// not asked.
Ref<VideoPlayHistoryModel> VideoPlayHistoryManager::getVideoPlayerModelWithVideoCourseId(const std::string& courseNumber) const {
    for (auto& entry : storedList(kVideoPlayHistoryKey))
        if (historyCourseNumber(entry) == courseNumber) return VideoPlayHistoryModel::fromJson(entry);
    return nullptr;
}

void VideoPlayHistoryManager::insertVideoPlayHistory(const Ref<VideoPlayHistoryModel>& record) {
    // A record made from a lesson without a video id ends here, neither stored nor sent. Only
    // unset fields are tested, so an empty text passes.
    if (!record || !record->section_number || !record->video_course_number) return;
    Json list = storedList(kVideoPlayHistoryKey);
    // The course moves to the front: its old entry goes, then the new one is put in at the start.
    // Replaying course 7 in [3, 7, 5] gives [7, 3, 5].
    for (auto it = list.begin(); it != list.end(); ++it)
        if (historyCourseNumber(*it) == record->video_course_number) {
            list.erase(it);  // only the first: a server's list may hold more
            break;
        }
    list.insert(list.begin(), record->toDictionary());
    // With 50 records and a new course, the 51st and last one is dropped. One insertion removes at
    // most one entry here, so a longer list taken from the server is not cut to the limit at once.
    if (list.size() > maxHistoryCount_) list.erase(list.end() - 1);
    storeList(list, kVideoPlayHistoryKey);
    if (!signedIn()) return;
    Weak<VideoPlayHistoryManager> weak = weakSelf<VideoPlayHistoryManager>();
    Json dictionary = record->toDictionary();
    uploadVideoPlayHistoryWithVideoCourses(Json::array({dictionary}), [weak, dictionary](bool ok) {
        auto me = weak.lock();
        if (ok || !me) return;
        // Read again at this point because other answers may have changed the list while the
        // request ran. Nothing is merged, so one course can wait here several times.
        Json retry = storedList(kVideoPlayHistoryUploadRetryKey);
        retry.push_back(dictionary);
        me->insertVideoPlayHistorys(retry, kVideoPlayHistoryUploadRetryKey);
    });
}

void VideoPlayHistoryManager::removeVideoPlayHistoryList(const std::vector<std::string>& courseNumbers) {
    if (courseNumbers.empty()) return;
    for (auto& number : courseNumbers) {
        // An empty text would match an entry whose stored number is empty.
        if (number.empty()) continue;
        Json list = storedList(kVideoPlayHistoryKey);
        for (auto it = list.begin(); it != list.end(); ++it)
            if (historyCourseNumber(*it) == number) {
                list.erase(it);
                break;
            }
        storeList(list, kVideoPlayHistoryKey);
    }
    if (!signedIn()) return;
    Json sent(courseNumbers);  // empty texts included: the server is told what was asked
    Weak<VideoPlayHistoryManager> weak = weakSelf<VideoPlayHistoryManager>();
    removeVideoPlayHistoryWithCourseNumbers(sent, [weak, sent](bool ok) {
        auto me = weak.lock();
        if (ok || !me) return;
        Json retry = storedList(kVideoPlayHistoryRemoveRetryKey);
        // Appended one by one to keep the retry list a flat array of numbers, the form in which it
        // is sent again; pushing the whole array would nest it.
        for (auto& n : sent) retry.push_back(n);
        me->insertVideoPlayHistorys(retry, kVideoPlayHistoryRemoveRetryKey);
    });
}

// When the request itself fails, neither handler runs, so a caller cannot wait for one of them.
void VideoPlayHistoryManager::getCloudVideoPlayHistorySuccess(RecordsHandler success, MessageHandler failure) {
    if (!signedIn()) {
        if (success) success(getLocalVideoPlayHistory());
        return;
    }
    APIClient::networkGetVideoPlayHistorySuccess(
        [success, failure](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            // The local list is overwritten only by an accepted reply holding an array. A refusal,
            // or a result of another type, leaves it intact and passes on the reply's message.
            if (reply && reply->code == 1 && reply->result.is_array()) {
                // Stored before the handler runs, so a handler that reads the local history
                // already finds the new list.
                storeList(reply->result, kVideoPlayHistoryKey);
                if (success) success(VideoPlayHistoryModel::initWithNSArrayDic(reply->result));
            } else if (failure) {
                failure(reply ? reply->message : std::string());
            }
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});  // a failed request changes nothing
}

void VideoPlayHistoryManager::uploadVideoPlayHistoryWithVideoCourses(const Json& records, Completion completion) {
    historyRequest(&APIClient::networkUploadVideoPlayHistory_courseNumbers, records, std::move(completion));
}

void VideoPlayHistoryManager::removeVideoPlayHistoryWithCourseNumbers(const Json& courseNumbers, Completion completion) {
    historyRequest(&APIClient::networkRemoveVideoPlayHistory_courseNumbers, courseNumbers, std::move(completion));
}

void VideoPlayHistoryManager::retryToCloudSynchronization() {
    if (!signedIn()) return;
    // The refresh replaces the local list with the server's, so it waits for the retried
    // changes to be answered as well as for its delay; else it could fetch the list the
    // retries were about to change.
    struct Pass {
        // Retry requests sent but not yet answered, from 0 to 2.
        int pending = 0;
        // True once the delay is over; cleared when the refresh starts, so that a pass refreshes
        // once.
        bool due = false;
    };
    // Shared because the callbacks outlive this call.
    auto pass = std::make_shared<Pass>();
    Weak<VideoPlayHistoryManager> weak = weakSelf<VideoPlayHistoryManager>();
    // Called after each answer and after the delay; the last of them finds both conditions met.
    // Answers after 1 and 6 seconds start the refresh at 6, while two answers after 1 second start
    // it at 4.
    auto refreshWhenSettled = [weak, pass] {
        if (!pass->due || pass->pending > 0) return;
        pass->due = false;
        if (auto me = weak.lock()) me->getCloudVideoPlayHistorySuccess(nullptr, nullptr);
    };
    auto retry = [&](const char* key, void (VideoPlayHistoryManager::*send)(const Json&, Completion)) {
        Json list = storedList(key);
        // An empty list sends nothing and is not counted; with both empty, the refresh waits for
        // the delay alone.
        if (list.empty()) return;
        // Counted before sending, so that even an immediate answer finds the request in the count.
        ++pass->pending;
        std::string stored = key;
        (this->*send)(list, [weak, pass, stored, refreshWhenSettled](bool ok) {
            // Lowered for a refusal too; otherwise one refused list would hold back the refresh
            // for good. The refused list itself stays stored for the next pass.
            --pass->pending;
            if (auto me = weak.lock(); me && ok) me->clearLocalHistoryWithKey(stored);
            refreshWhenSettled();
        });
    };
    retry(kVideoPlayHistoryUploadRetryKey, &VideoPlayHistoryManager::uploadVideoPlayHistoryWithVideoCourses);
    retry(kVideoPlayHistoryRemoveRetryKey, &VideoPlayHistoryManager::removeVideoPlayHistoryWithCourseNumbers);
    // The offset is in nanoseconds: 4 seconds become 4,000,000,000.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(kRetryRefreshDelay * 1e9)), dispatch_get_main_queue(),
                   [pass, refreshWhenSettled] {
                       pass->due = true;
                       refreshWhenSettled();
                   });
}

// Replaces the list under the key instead of adding to it, so callers pass the stored entries with
// the new ones appended. Another key, or a value that is no array, changes nothing.
void VideoPlayHistoryManager::insertVideoPlayHistorys(const Json& array, const std::string& key) {
    if (!array.is_array()) return;
    if (key == kVideoPlayHistoryUploadRetryKey || key == kVideoPlayHistoryRemoveRetryKey || key == kVideoPlayHistoryKey)
        storeList(array, key);
}

void VideoPlayHistoryManager::clearLocalHistoryWithKey(const std::string& key) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(key);
    defaults->synchronize();
}

// The retry lists go as well; left behind, they would be sent under the next user who signs in.
void VideoPlayHistoryManager::clearLocalAllHistory() {
    for (const char* key : {kVideoPlayHistoryKey, kVideoPlayHistoryUploadRetryKey, kVideoPlayHistoryRemoveRetryKey})
        clearLocalHistoryWithKey(key);
}

void VideoPlayHistoryManager::signedIn_uploadLocalList() {
    Json local = storedList(kVideoPlayHistoryKey);
    // With no local records there is nothing to upload, and the server's list can be fetched at
    // once.
    if (local.empty()) {
        getCloudVideoPlayHistorySuccess(nullptr, nullptr);
        return;
    }
    Weak<VideoPlayHistoryManager> weak = weakSelf<VideoPlayHistoryManager>();
    uploadVideoPlayHistoryWithVideoCourses(local, [weak, local](bool ok) {
        auto me = weak.lock();
        if (!me) return;
        if (ok) {
            // The removals still waiting were not part of this upload: they stay queued.
            me->clearLocalHistoryWithKey(kVideoPlayHistoryKey);
            me->clearLocalHistoryWithKey(kVideoPlayHistoryUploadRetryKey);
            // Fetched only after the upload was accepted, because the fetch overwrites the local
            // list and would drop records the server does not have yet.
            me->getCloudVideoPlayHistorySuccess(nullptr, nullptr);
            return;
        }
        // Kept for the next retry pass, so the records watched before signing in reach the server.
        Json retry = storedList(kVideoPlayHistoryUploadRetryKey);
        for (auto& r : local) retry.push_back(r);
        me->insertVideoPlayHistorys(retry, kVideoPlayHistoryUploadRetryKey);
    });
}

void VideoPlayHistoryManager::registerNotifications() {
    auto center = NSNotificationCenter::defaultCenter();
    auto queue = NSOperationQueue::mainQueue();
    Weak<VideoPlayHistoryManager> weak = weakSelf<VideoPlayHistoryManager>();
    observers_.push_back(center->addObserverForName(kAppLoginInNotification, nullptr, queue, [weak](const NSNotification&) {
        if (auto me = weak.lock()) me->signedIn_uploadLocalList();
    }));
    observers_.push_back(center->addObserverForName(kAppLoginOutNotification, nullptr, queue, [weak](const NSNotification&) {
        if (auto me = weak.lock()) me->clearLocalAllHistory();
    }));
    observers_.push_back(center->addObserverForName(
        QVLNetworkingReachabilityDidChangeNotification, nullptr, queue, [weak](const NSNotification& note) {
            if (!note.userInfo.is_object() || !note.userInfo.contains(QVLNetworkingReachabilityNotificationKeyStatus)) return;
            // Status 0 starts no retry pass; other values do, negative ones included.
            if (jsonLong(note.userInfo, QVLNetworkingReachabilityNotificationKeyStatus, 0) == 0) return;
            if (auto me = weak.lock()) me->retryToCloudSynchronization();
        }));
    // Lists left over from an earlier run are sent again this way even if the network never
    // changes.
    observers_.push_back(
        center->addObserverForName(UIApplicationDidBecomeActiveNotification, nullptr, queue, [weak](const NSNotification&) {
            if (auto me = weak.lock()) me->retryToCloudSynchronization();
        }));
}
