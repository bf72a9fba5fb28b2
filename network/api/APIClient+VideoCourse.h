#pragma once
// Video courses and their play information, the play history on the server, live lessons and

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Video courses and the play history.
APIOperation networkVideoCourseDetail_videoCourseId(APIArg number, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkVideoCourseItemList_videoCourseId(APIArg number, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkVideoCourseAddFree_videoCourseId(APIArg number, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkgetVideoLessonListWithCoueseNumber(APIArg number, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkRecordVideo_fetchSectionId(APIArg section_id, APIArg numberId, APIArg video_type, APIArg index,
                                               NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkRecordVideo_decodeVideoPlayinfo(APIArg playinfo, APIArg sectionId, APIArg numberId, NetToolSuccess s,
                                                    VXCNFailureHandler f);
APIOperation networkVideoCourseRecommendWithCityID(APIArg city_id, NetToolSuccess s, VXCNFailureHandler f);
void networkMyVideoClassListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
void networkStudentVideoClassListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkGetVideoPlayHistorySuccess(NetToolSuccess s, VXCNFailureHandler f);

// The list goes as pretty-printed JSON text in the one field `data`.
APIOperation networkUploadVideoPlayHistory_courseNumbers(APIArg list, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkRemoveVideoPlayHistory_courseNumbers(APIArg list, NetToolSuccess s, VXCNFailureHandler f);

// Live lessons and replays.
APIOperation networkApi_liveCourseBannerList(APIArg date_time, NetToolSuccess s, VXCNFailureHandler f);

// Without a failure handler the error toast alone.
APIOperation networkLiveCategoryWithPage_type(APIArg page_type, NetToolSuccess s, VXCNFailureHandler f);

// A missing or empty price type goes as "1".
APIOperation networkApi_liveCourseDaily(APIArg date_time, APIArg price_type, APIArg begin_time, APIArg next_cursor,
                                        NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkLiveCourseRecommendWithCityID(APIArg city_id, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkLiveCoursePlayBackListWithCourseNum(APIArg course_number, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkLiveCoursePlayBackPlayInfoWithCourseNum(APIArg course_number, APIArg media_id, APIArg video_type,
                                                            NetToolSuccess s, VXCNFailureHandler f);

// Evaluations given and received.
void networkOrderCommentWithPurchase_id(APIArg purchase_id, NetToolSuccess s, VXCNFailureHandler f);
void networkSupportCommentWithComment_id(APIArg comment_id, NetToolSuccess s, VXCNFailureHandler f);
void networkStudentAddCommentAddition(APIArg comment_id, APIArg info, NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkMyGiveCommentListWithNext_cursor(APIArg next_cursor, NetToolSuccess s, VXCNFailureHandler f);

// A negative `anonymous` is left out.
APIOperation networkMyGiveCommentListWithUser_id(APIArg user_id, APIArg course_number, long anonymous, APIArg next_cursor,
                                                 NetToolSuccess s, VXCNFailureHandler f);
APIOperation networkVideoCommentListWithCourseNumber(APIArg course_number, APIArg comment_tag, APIArg next_cursor,
                                                     NetToolSuccess s, VXCNFailureHandler f);
void networkMyTeacherCommentListWithTeacher_number(APIArg teacher_number, APIArg next_cursor, NetToolSuccess s,
                                                   VXCNFailureHandler f);
}  // namespace APIClient
