#pragma once
// The course page's decisions on its data alone: where a course resumes from its play record,
// and what the join button says.

#include <string>

class VideoPlayHistoryModel;

struct VideoCourseResumePoint {
    long index = 0;          // 0-based lesson
    double startTime = 0;    // seconds into it
    bool autoPlay = false;
    std::string message;     // shown over the player; empty without a record
};

// Without a record the first lesson waits for the user.
VideoCourseResumePoint videoCourseResumePoint(const VideoPlayHistoryModel* record, long lessonCount);

enum class VideoJoinStyle { A, B, C, D };
struct VideoJoinButton {
    std::string title;
    VideoJoinStyle style = VideoJoinStyle::A;
    bool enabled = true;
};

VideoJoinButton videoCourseJoinButton(bool available, bool isFree, bool joined, bool bought, bool withinExpire,
                                      bool hasHistory);
