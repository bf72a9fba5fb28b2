#pragma once
// The play-history store: the records of the lessons last played, one per course, newest
// first, under the user default "VideoPlayHistoryKey". While a user is signed in every change
// goes to the server too; a change the server did not take waits in one of two retry lists,
// sent again when the network comes back or the app becomes active. The user defaults are the
// only state, so the lists survive restarts.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VideoPlayerModel;

// One record; every field is text.
class VideoPlayHistoryModel : public NSObject {
public:
    std::optional<std::string> video_course_number, section_number, index, cover, course_name, section_count, play_time, duration,
        update_time;
    // From the player's lesson: its video id, index, cover and title. The record ends at the
    // first missing value, so a lesson without a video id gives an empty record.
    static Ref<VideoPlayHistoryModel> initWithVideoPlayerModel(const Ref<VideoPlayerModel>& model);
    // One record per element that is a dictionary, in order.
    static std::vector<Ref<VideoPlayHistoryModel>> initWithNSArrayDic(const Json& array);
    static Ref<VideoPlayHistoryModel> fromJson(const Json& object);
    Json toDictionary() const;
};

class VideoPlayHistoryManager : public NSObject {
public:
    static constexpr const char* kVideoPlayHistoryKey = "VideoPlayHistoryKey";
    static constexpr const char* kVideoPlayHistoryUploadRetryKey = "VideoPlayHistoryUploadRetryKey";
    static constexpr const char* kVideoPlayHistoryRemoveRetryKey = "VideoPlayHistoryRemoveRetryKey";
    // How long a retry pass waits before it refreshes from the server.
    static constexpr double kRetryRefreshDelay = 4;

    using Completion = std::function<void(bool)>;
    using RecordsHandler = std::function<void(const std::vector<Ref<VideoPlayHistoryModel>>&)>;
    using MessageHandler = std::function<void(const std::string&)>;

    static Ref<VideoPlayHistoryManager> shareInstance();
    unsigned long maxHistoryCount() const { return maxHistoryCount_; }

    void insertVideoPlayHistory(const Ref<VideoPlayHistoryModel>& record);
    Ref<VideoPlayHistoryModel> getVideoPlayerModelWithVideoCourseId(const std::string& courseNumber) const;
    std::vector<Ref<VideoPlayHistoryModel>> getLocalVideoPlayHistory() const;
    void removeVideoPlayHistoryList(const std::vector<std::string>& courseNumbers);
    // The server's list replaces the local one; anonymous, the local list is handed back.
    void getCloudVideoPlayHistorySuccess(RecordsHandler success, MessageHandler failure);
    void uploadVideoPlayHistoryWithVideoCourses(const Json& records, Completion completion);
    void removeVideoPlayHistoryWithCourseNumbers(const Json& courseNumbers, Completion completion);
    void retryToCloudSynchronization();
    void insertVideoPlayHistorys(const Json& array, const std::string& key);
    void clearLocalHistoryWithKey(const std::string& key);
    void clearLocalAllHistory();
    void registerNotifications();
    void didInit() override;

private:
    static bool signedIn();
    void signedIn_uploadLocalList();
    unsigned long maxHistoryCount_ = 50;
    std::vector<Ref<NSObject>> observers_;
};
