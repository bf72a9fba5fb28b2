// Video courses and their play information, the play history on the server, live lessons and
// replays, evaluations given and received.
#include "network/api/APIClient+VideoCourse.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;

// Video courses and play history.
constexpr auto kVideoCourseDetail = endpoint<"number">("/video_course/detail");
constexpr auto kVideoItemList = endpoint<"number">("/video_course/videoItemList");
constexpr auto kAddFree = endpoint<"number">("/video_course/addFree");
constexpr auto kVideoItems = endpoint<"number">("/video_course/getVideoItems");
constexpr auto kFetchInfo = endpoint<"section_id, number, video_type, index">("/video/fetchInfo");
constexpr auto kDecodeInfo = endpoint<"playinfo">("/video/decodeInfo");
constexpr auto kVideoRecommend = endpoint<"[city_id]">("/video/recommend");
constexpr auto kVideoLessons = endpoint<"next_cursor">("/student_center/videoLessons");
constexpr auto kStudentVideoCourse = endpoint<"next_cursor">("/order/studentVideoCourse");
constexpr auto kGetHistory = endpoint<"">("/video_history/getHistory");
constexpr auto kSetHistory = endpoint<"data">("/video_history/setHistory");
constexpr auto kDelHistory = endpoint<"data">("/video_history/delHistory");

// Live lessons.
constexpr auto kBannerList = endpoint<"[date_time]">("/live/bannerList");
constexpr auto kLiveCategory = endpoint<"[page_type]">("/live/category");
constexpr auto kLiveDaily = endpoint<"next_cursor, date_time, price_type, [begin_time]">("/live/liveDaily");
constexpr auto kLiveRecommend = endpoint<"[city_id]">("/live/recommend");
constexpr auto kLiveReplay = endpoint<"[course_number]">("/live/getLiveReplay");
constexpr auto kLiveReplayInfo = endpoint<"[course_number], [media_id], [video_type]">("/live/getLiveReplayInfo");

// Evaluations.
constexpr auto kPurchaseInfo = endpoint<"[purchase_id]">("/comment/getPurchaseInfo", Toast);
constexpr auto kSupportComment = endpoint<"[comment_id]">("/comment/supportComment", Toast);
constexpr auto kCommentAddition = endpoint<"comment_id, info">("/comment/addCommentAddition", Toast);
constexpr auto kMyCommentList = endpoint<"next_cursor">("/comment/myCommentList");
constexpr auto kMoreComment = endpoint<"next_cursor, [user_id], [course_number], [anonymous]">("/comment/getMoreComment");
constexpr auto kCommentByCourse = endpoint<"next_cursor, course_number, [comment_tag]">("/comment/getTeacherCommentByCourse");
constexpr auto kMyTeacherComments = endpoint<"next_cursor, teacher_number">("/comment/getMyTeacherCommentList");

// The list as pretty-printed JSON text; a list that cannot be written (invalid UTF-8) goes as none.
Json historyData(const Json& list) {
    try {
        return list.dump(2);
    } catch (const Json::exception&) {
        return Json();
    }
}

}  // namespace

APIOperation APIClient::networkVideoCourseDetail_videoCourseId(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kVideoCourseDetail, {number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkVideoCourseItemList_videoCourseId(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kVideoItemList, {number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkVideoCourseAddFree_videoCourseId(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kAddFree, {number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkgetVideoLessonListWithCoueseNumber(APIArg number, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kVideoItems, {number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkRecordVideo_fetchSectionId(APIArg section_id, APIArg numberId, APIArg video_type, APIArg index,
                                                          NetToolSuccess s, VXCNFailureHandler f) {
    return send(kFetchInfo, {section_id, numberId, video_type, index}, std::move(s), std::move(f));
}
APIOperation APIClient::networkRecordVideo_decodeVideoPlayinfo(APIArg playinfo, APIArg sectionId, APIArg numberId,
                                                               NetToolSuccess s, VXCNFailureHandler f) {
    (void)sectionId, (void)numberId;  // not sent
    return send(kDecodeInfo, {playinfo}, std::move(s), std::move(f));
}
APIOperation APIClient::networkVideoCourseRecommendWithCityID(APIArg city_id, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kVideoRecommend, {city_id}, std::move(s), std::move(f));
}
void APIClient::networkMyVideoClassListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
    send(kVideoLessons, {next_cursor}, std::move(s), std::move(f));
}
void APIClient::networkStudentVideoClassListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
    send(kStudentVideoCourse, {next_cursor}, std::move(s), std::move(f));
}
APIOperation APIClient::networkGetVideoPlayHistorySuccess(NetToolSuccess s, VXCNFailureHandler f) {
    return send(kGetHistory, NoArguments{}, std::move(s), std::move(f));
}
APIOperation APIClient::networkUploadVideoPlayHistory_courseNumbers(APIArg list, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kSetHistory, {historyData(list)}, std::move(s), std::move(f));
}
APIOperation APIClient::networkRemoveVideoPlayHistory_courseNumbers(APIArg list, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kDelHistory, {historyData(list)}, std::move(s), std::move(f));
}

APIOperation APIClient::networkApi_liveCourseBannerList(APIArg date_time, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kBannerList, {date_time}, std::move(s), std::move(f));
}
APIOperation APIClient::networkLiveCategoryWithPage_type(APIArg page_type, NetToolSuccess s, VXCNFailureHandler f) {
    if (!f) f = errorToast(nullptr);
    return send(kLiveCategory, {page_type}, std::move(s), std::move(f));
}
APIOperation APIClient::networkApi_liveCourseDaily(APIArg date_time, APIArg price_type, APIArg begin_time, APIArg next_cursor,
                                                   NetToolSuccess s, VXCNFailureHandler f) {
    return send(kLiveDaily, {next_cursor, date_time, isEmptyValue(price_type) ? Json("1") : price_type, begin_time}, std::move(s),
                std::move(f));
}
APIOperation APIClient::networkLiveCourseRecommendWithCityID(APIArg city_id, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kLiveRecommend, {city_id}, std::move(s), std::move(f));
}
APIOperation APIClient::networkLiveCoursePlayBackListWithCourseNum(APIArg course_number, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kLiveReplay, {course_number}, std::move(s), std::move(f));
}
APIOperation APIClient::networkLiveCoursePlayBackPlayInfoWithCourseNum(APIArg course_number, APIArg media_id, APIArg video_type,
                                                                       NetToolSuccess s, VXCNFailureHandler f) {
    return send(kLiveReplayInfo, {course_number, media_id, video_type}, std::move(s), std::move(f));
}

void APIClient::networkOrderCommentWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPurchaseInfo, {purchase_id}, std::move(s), std::move(f));
}
void APIClient::networkSupportCommentWithComment_id(APIArg comment_id, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSupportComment, {comment_id}, std::move(s), std::move(f));
}
void APIClient::networkStudentAddCommentAddition(APIArg comment_id, APIArg info, NetToolSuccess s, VXCNFailureHandler f) {
    send(kCommentAddition, {comment_id, info}, std::move(s), std::move(f));
}
APIOperation APIClient::networkMyGiveCommentListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kMyCommentList, {next_cursor}, std::move(s), std::move(f));
}
APIOperation APIClient::networkMyGiveCommentListWithUser_id(APIArg user_id, APIArg course_number, long anonymous,
                                                            APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f) {
    return send(kMoreComment, {next_cursor, user_id, course_number, anonymous < 0 ? Json() : Json(anonymous)}, std::move(s),
                std::move(f));
}
APIOperation APIClient::networkVideoCommentListWithCourseNumber(APIArg course_number, APIArg comment_tag, APIArg next_cursor,
                                                                NetToolSuccess s, VXCNFailureHandler f) {
    return send(kCommentByCourse, {next_cursor, course_number, comment_tag}, std::move(s), std::move(f));
}
void APIClient::networkMyTeacherCommentListWithTeacher_number(APIArg teacher_number, APIArg next_cursor, NetToolSuccess s,
                                                              VXCNFailureHandler f) {
    send(kMyTeacherComments, {next_cursor, teacher_number}, std::move(s), std::move(f));
}
