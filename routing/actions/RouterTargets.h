#pragma once
// The screens the router's actions open, each by its class name with the arguments its maker
// takes, in one place: the subsystem that owns a screen registers a maker of exactly these
// argument types (ScreenRegistry matches types exactly), and the router and its tests make the
// screen through the same entry. A text argument is absent when the link had no value.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/Base/Model/SubjectModel.h"
#include "platform/foundation/Json.h"
#include "ui/base/ScreenRegistry.h"

class UIView;

namespace RouterTargets {

using Text = std::optional<std::string>;

template <class... Args> struct Target {
    const char* name;
    Ref<UIViewController> make(Args... args) const {
        return ScreenRegistry::makeScreen<Args...>(name, std::move(args)...);
    }
    void registerMaker(ScreenRegistry::Maker<Args...> maker) const {
        ScreenRegistry::registerMaker<Args...>(name, std::move(maker));
    }
};

// Web pages. BaseWebViewController: url, name, hideBackgroundTitle.
inline constexpr Target<Text, Text, bool> BaseWebViewController{"BaseWebViewController"};
// The live-classroom page: url.
inline constexpr Target<Text> OnlineWebViewController{"OnlineWebViewController"};
// url, teacherNum, quesitonId.
inline constexpr Target<Text, Text, Text> AnswerDetailWebViewController{"AnswerDetailWebViewController"};
// url.
inline constexpr Target<Text> NewsDetailViewController{"NewsDetailViewController"};

// Orders, schedule, evaluations. segmentIndex, type.
inline constexpr Target<unsigned long, unsigned long> MyOrdersViewController{"MyOrdersViewController"};
// setInitTypeIndex:groupIndex: with the pair when one is given.
inline constexpr Target<std::optional<std::pair<long, long>>> MyScheduleViewController{"MyScheduleViewController"};
// Not a screen: the maker shows the lesson card in the view (the whole window when none), with
// scheduleId and parentViewController set, and returns nothing.
inline constexpr Target<Ref<UIView>, Text, Ref<UIViewController>> SysScheduleContentView{"SysScheduleContentView"};
// purchase_id, serial_number.
inline constexpr Target<Text, Text> NewCommentViewController{"NewCommentViewController"};
// teacher_id.
inline constexpr Target<Text> TeacherCommentListViewController{"TeacherCommentListViewController"};

// Chat. userId, userRole, groupId: a groupId above 0 makes the group chat (initWithGroupId:),
// any other the one-to-one chat (initWithUserId:userRole:).
inline constexpr Target<int64_t, int64_t, int64_t> ChatViewController{"ChatViewController"};
// initWithName:avatarUrl:number:, then chatBlock (called with the screen's number).
inline constexpr Target<Text, Text, Text, std::function<void(const std::string&)>> ThreeSideCallViewController{
    "ThreeSideCallViewController"};
inline constexpr Target<> MessageTableViewController{"MessageTableViewController"};

// Teachers, courses, search. teacher_number.
inline constexpr Target<Text> MyTeacherDetailViewController{"MyTeacherDetailViewController"};
// teacher_id.
inline constexpr Target<Text> TeacherDetailsAViewController{"TeacherDetailsAViewController"};
// course_id.
inline constexpr Target<Text> CourseDetailsViewController{"CourseDetailsViewController"};
// searchStyle, keyword, source, subjectModel, defaultFilterConditions (an object of texts, or
// null for none).
inline constexpr Target<unsigned long, Text, Text, Ref<SubjectModel>, Json> SearchViewController{"SearchViewController"};
inline constexpr Target<> RecommendTeacherViewController{"RecommendTeacherViewController"};
inline constexpr Target<> FindTeacherListViewController{"FindTeacherListViewController"};
inline constexpr Target<> LookingForTeacherViewController{"LookingForTeacherViewController"};
// orderNumber.
inline constexpr Target<Text> ApplicantTeacherViewController{"ApplicantTeacherViewController"};
// isHideLocate.
inline constexpr Target<bool> NearTeacherViewController{"NearTeacherViewController"};

// Wallet and personal centre.
inline constexpr Target<> MyAccountViewController{"MyAccountViewController"};
// type.
inline constexpr Target<unsigned long> MyCouponViewController{"MyCouponViewController"};
inline constexpr Target<> MyCreditViewController{"MyCreditViewController"};

// Home. changePreferSuccessBlock (may be empty).
inline constexpr Target<std::function<void()>> PreferSubjectViewController{"PreferSubjectViewController"};
inline constexpr Target<> PreferCourseViewController{"PreferCourseViewController"};
inline constexpr Target<> NewsViewController{"NewsViewController"};

// Questions and answers.
inline constexpr Target<> AskQuestionViewController{"AskQuestionViewController"};

// Live and video. name.
inline constexpr Target<Text> BellVideoCoursesViewController{"BellVideoCoursesViewController"};
// initWithPriceType:.
inline constexpr Target<unsigned long> QVLTodayLiveViewController{"QVLTodayLiveViewController"};
inline constexpr Target<> VXLiveHallViewController{"VXLiveHallViewController"};
// initWithVideoCourseId:.
inline constexpr Target<Text> VideoCourseViewController{"VideoCourseViewController"};
inline constexpr Target<> QVLVideoChannelViewController{"QVLVideoChannelViewController"};
// type.
inline constexpr Target<unsigned long> QVLHotVideoCourseViewController{"QVLHotVideoCourseViewController"};

}  // namespace RouterTargets
