/*
 * Turns plain values into the course page's decisions: where to resume, what the join button says
 * and does, whether downloads are open and why an evaluation is refused. No function keeps state,
 * so the caller must ask again when a value changes. The button's label and its step are decided
 * separately, and a new case has to be considered in both.
 */
#include "video/course/VideoCourseRules.h"

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/text/NSString.h"
#include "video/VideoPlayHistoryManager.h"

namespace {
// Missing text and text that is no number both count as 0.
long wholeNumber(const std::optional<std::string>& text) { return text ? jsonAsLong(Json(*text)).value_or(0) : 0; }
}  // namespace

VideoCourseResumePoint videoCourseResumePoint(const VideoPlayHistoryModel* record, long lessonCount) {
    VideoCourseResumePoint point;
    if (!record) return point;
    point.autoPlay = true;
    long recordIndex = wholeNumber(record->index);
    // Records count lessons from 1, the resume point from 0.
    point.index = recordIndex - 1;
    // Two seconds or less remaining counts as finished. For lesson 3 of 5 with 598 of 600 seconds
    // played, index goes from 2 to 3 and the next lesson starts at 0; were it the last lesson, it
    // would replay from 0.
    long remaining = wholeNumber(record->duration) - wholeNumber(record->play_time);
    if (remaining > 2) {
        point.startTime = double(wholeNumber(record->play_time));
        point.message = "从上次学习的位置续播";
    } else if (recordIndex >= lessonCount) {
        point.message = "上节学习完成，重新播放";
    } else {
        point.index += 1;
        point.message = "上节学习完成，自动播放下节";
    }
    return point;
}

VideoJoinButton videoCourseJoinButton(bool available, bool isFree, bool joined, bool bought, bool withinExpire, bool hasHistory) {
    using S = VideoJoinStyle;
    if (!available) return {"已经下架", S::D, false};
    if (isFree) {
        if (!joined) return {"加入课程", S::A, true};
        return hasHistory ? VideoJoinButton{"继续学习", S::B, true} : VideoJoinButton{"开始学习", S::A, true};
    }
    if (!bought) return {"购买课程", S::C, true};
    if (!withinExpire) return {"重新购买", S::B, true};
    return hasHistory ? VideoJoinButton{"继续学习", S::B, true} : VideoJoinButton{"开始学习", S::A, true};
}

VideoJoinStep videoCourseJoinStep(long accountType, double price, bool joined, bool bought, bool withinExpire) {
    using J = VideoJoinStep;
    const bool owned = bought && withinExpire;
    if (accountType == 1 || accountType == 2) {
        if (price <= 0) return J::LoginThenReload;
        return owned ? J::PlaySelected : J::VisitorAlert;
    }
    // From here on the account is neither anonymous nor a visitor.
    if (price != 0) return owned ? J::PlayWhenIdle : J::Buy;
    return joined ? J::PlayWhenIdle : J::AddFree;
}

std::optional<VideoJoinStep> videoCourseVisitorStep(long accountType, double price, bool joined, bool bought, bool withinExpire) {
    if (accountType != 2) return std::nullopt;
    if (price != 0 && !(bought && withinExpire)) return VideoJoinStep::Buy;
    if (price == 0 && !joined) return VideoJoinStep::AddFree;
    return VideoJoinStep::PlaySelected;
}

VideoDownloadRight videoCourseDownloadRight(bool isFree, bool joined, bool bought, bool withinExpire) {
    if (isFree) return joined ? VideoDownloadRight::Open : VideoDownloadRight::JoinFirst;
    return bought && withinExpire ? VideoDownloadRight::Open : VideoDownloadRight::BuyFirst;
}

std::string videoEvaluationRefusal(long stars, const std::string& text) {
    if (stars < 1) return "星星不能空着哦~给老师打个分吧~";
    bool blank = NSString_stringByTrimmingCharactersInSet(text, NSCharacterSet::whitespaceAndNewlineCharacterSet()).empty();
    // The length is that of the untrimmed text, so 14 characters are refused and 15 pass,
    // surrounding spaces included.
    if (blank || NSString_length(text) <= 14) return "评价内容没到15字哦~写一些上课感受吧~";
    return {};
}
