#pragma once
// The play-history store: the records of the lessons last played, one per course, newest
// first, at most 50, under the user default "VideoPlayHistoryKey"; a new record of a signed-in
// user is uploaded too (a failed upload waits in the retry list).

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSObject.h"

class VideoPlayerModel;

// One record; every field is text.
class VideoPlayHistoryModel : public NSObject {
public:
    std::optional<std::string> video_course_number, section_number, index, cover, course_name, section_count,
        play_time, duration, update_time;
    // From the player's lesson: its video id, index, cover and title. The record ends at the
    // first missing value, so a lesson without a video id gives an empty record.
    static Ref<VideoPlayHistoryModel> initWithVideoPlayerModel(const Ref<VideoPlayerModel>& model);
    static Ref<VideoPlayHistoryModel> fromJson(const Json& object);
    Json toJson() const;
};

class VideoPlayHistoryManager : public NSObject {
public:
    static constexpr const char* kVideoPlayHistoryKey = "VideoPlayHistoryKey";
    static constexpr size_t kMaxRecords = 50;
    static Ref<VideoPlayHistoryManager> shareInstance();

    Ref<VideoPlayHistoryModel> getVideoPlayerModelWithVideoCourseId(const std::string& courseNumber) const;
    void insertVideoPlayHistory(const Ref<VideoPlayHistoryModel>& record);
    std::vector<Ref<VideoPlayHistoryModel>> records() const;
    // Records whose upload failed, for the next attempt.
    std::vector<Ref<VideoPlayHistoryModel>> retryList;
};
