#pragma once
// The course page's decisions on its data alone: where a course resumes from its play record,
// and what the join button says.

#include <optional>
#include <string>

class VideoPlayHistoryModel;

struct VideoCourseResumePoint {
    long index = 0;        // 0-based lesson
    double startTime = 0;  // seconds into it
    bool autoPlay = false;
    std::string message;  // shown over the player; empty without a record
};

// Without a record the first lesson waits for the user.
VideoCourseResumePoint videoCourseResumePoint(const VideoPlayHistoryModel* record, long lessonCount);

enum class VideoJoinStyle { A, B, C, D };
struct VideoJoinButton {
    std::string title;
    VideoJoinStyle style = VideoJoinStyle::A;
    bool enabled = true;
};

VideoJoinButton videoCourseJoinButton(bool available, bool isFree, bool joined, bool bought, bool withinExpire, bool hasHistory);

// What the join button (and the player's buy button) leads to, by the account type of the
// login store (0 signed in, 1 anonymous, 2 visitor), the price and what the user owns.
enum class VideoJoinStep {
    VisitorAlert,     // offer the visitor purchase
    PlaySelected,     // play the selected lesson at once
    LoginThenReload,  // sign in, then load the detail again and decide anew
    Buy,              // the pay page, or the open order
    AddFree,          // join the free course
    PlayWhenIdle,     // play the selected lesson unless one is being fetched or played
};
VideoJoinStep videoCourseJoinStep(long accountType, double price, bool joined, bool bought, bool withinExpire);
// The visitor's purchase after the visitor account was made; nothing for another account.
std::optional<VideoJoinStep> videoCourseVisitorStep(long accountType, double price, bool joined, bool bought, bool withinExpire);

// Whether the lessons may be downloaded: a free course once joined, a paid one while its
// purchase is valid.
enum class VideoDownloadRight { Open, JoinFirst, BuyFirst };
VideoDownloadRight videoCourseDownloadRight(bool isFree, bool joined, bool bought, bool withinExpire);

// Why an evaluation is not sent (stars first, then the text); empty when it may go.
std::string videoEvaluationRefusal(long stars, const std::string& text);
