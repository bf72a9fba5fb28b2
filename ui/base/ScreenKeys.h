#pragma once
// The key of every screen that one library opens and another builds, declared once: class name,
// owning folder, whether the owner has landed, and the argument types of its one maker. The
// owner registers the maker in its register…Screens(), called from registerAllScreens(); the
// census test checks the list against the app's registrations. Kept light: forward
// declarations and argument types only.
//
// To add a screen: add its row here (built or not), register its maker in the owner's
// register…Screens() through the key, and run the census test (label app), which names what is
// missing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/location/CLLocation.h"
#include "platform/uikit/CGGeometry.h"
#include "ui/base/ScreenKey.h"

class ClassCategoryViewControllerDelegate;
class EditPhotoViewControllerDelegate;
class FilterItem;
class LbsSelectAddressSaveDelegate;
class PECropViewControllerDelegate;
class SearchFilterOptionModel;
class SetPasswordViewControllerDelegate;
class NearTeacherViewController;
class SubjectModel;
class TeacherBaseModel;
class TeacherDetailCourseListModel;
class TeacherModel;
class UINavigationController;
class UIImage;
class UIView;
class VXPictureBrowserDelegate;
class VXPError;
class VXChatInfo;
class UserModel;

namespace ScreenArgs {

// A text that may be absent (a link or page without the value).
using Text = std::optional<std::string>;
// The closure a screen reports a JSON result through (a picked place, an upload's answer).
using Report = std::function<void(const Json&)>;
// The number the free call-back screen hands back when the user chooses to chat instead.
using ChatWith = std::function<void(const std::string&)>;
// The pay library's result closure: type (0 paid, 1 failed, 2 cancelled), error, action.
using PayResult = std::function<void(long type, const Ref<VXPError>& error, const std::optional<std::string>& action)>;
// The schedule's first type and group index, when an opener gives them.
using ScheduleStart = std::optional<std::pair<long, long>>;

// The evaluation writing screen is made with init and these properties, each opener setting its
// own few.
struct NewCommentProperties {
    Text purchase_id;
    Text serial_number;
    Text teacherNumber;
    Text notice;
    bool isCloseWebView = false;
    bool isShowSuccessShareView = false;
    std::function<void()> reloadWenViewBlock;
};

// The fields an opener may set on the screen it makes; an opener that sets none leaves them out.

// The search entry: the opener's conditions for the search it opens, and whether the entry puts
// itself on the opener's stack (show) instead of being pushed by the opener.
struct SearchEntryFields {
    std::shared_ptr<Json> defaultFilterConditions;  // nil: none
    bool showsItself = false;
};
// The login screen: the mode it opens in (0 password, 1 code, others: no mode set-up).
struct LoginFields {
    int loginType = 0;
};
// The single-choice list of a filter pop-up: the bar's item a choice writes into and who hears
// the change. The list made gives its height in its preferredContentSize.
struct OptionFilterFields {
    Ref<FilterItem> filterItem;
    std::function<void(const Ref<FilterItem>&)> didFilterChangeBlock;
};
// The video player a page embeds: whether it writes the play history.
struct PlayerFields {
    bool needVideoPlayHistory = true;
};
// The chat: the text it sends first.
struct ChatFields {
    Text textMessage;
};
// The subject picker: who hears the subject picked.
struct CategoryPickerFields {
    Weak<ClassCategoryViewControllerDelegate> delegate;
};
// The crop screen: who hears the crop, the first crop rectangle and whether its toolbar is hidden.
struct CropFields {
    Weak<PECropViewControllerDelegate> delegate;
    std::optional<CGRect> imageCropRect;
    bool toolbarHidden = false;
};
// The photo editor: who hears each change.
struct PhotoEditFields {
    Weak<EditPhotoViewControllerDelegate> delegate;
};
// The picture browser over a delegate that answers its pictures (the addresses are then not
// used), presented over `presentIn` with its zoom from the picture tapped.
struct PictureBrowserFields {
    Weak<VXPictureBrowserDelegate> delegate;
    Ref<UIViewController> presentIn;
};
// The password screen: who hears its outcome.
struct SetPasswordFields {
    Weak<SetPasswordViewControllerDelegate> delegate;
};

}  // namespace ScreenArgs

template <> inline constexpr bool kOpenerFields<ScreenArgs::SearchEntryFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::LoginFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::OptionFilterFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::PlayerFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::ChatFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::SetPasswordFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::CategoryPickerFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::CropFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::PhotoEditFields> = true;
template <> inline constexpr bool kOpenerFields<ScreenArgs::PictureBrowserFields> = true;

// KEY(class name, owning folder, built, argument types...)
// clang-format off
#define QUORVEL_SCREEN_KEYS(KEY)                                                                                   \
    /* web pages */                                                                                                \
    KEY(BaseWebViewController, "routing", true, ScreenArgs::Text, ScreenArgs::Text, bool) /* url, name, hideBackgroundTitle */ \
    KEY(OnlineWebViewController, "live", true, ScreenArgs::Text) /* url */                                        \
    KEY(AnswerDetailWebViewController, "qa", true, ScreenArgs::Text, ScreenArgs::Text, ScreenArgs::Text) /* url, teacherNum, quesitonId */ \
    KEY(QuestionWebViewController, "qa", true, ScreenArgs::Text) /* url */                                         \
    KEY(AskQuestionViewController, "qa", true)                                                                     \
    KEY(MyQuestionViewController, "qa", true)                                                                      \
    /* account */                                                                                                  \
    KEY(NewLoginViewController, "account", true, ScreenArgs::LoginFields)                                          \
    KEY(NewInputPhoneNumberViewController, "account", true, Json) /* the social credential */                      \
    KEY(BindingThirdViewController, "account", true, std::shared_ptr<Json>) /* the opener's sns_list */            \
    KEY(ShareViewController, "account", true)                                                                      \
    KEY(ForgetCodeViewController, "account", true)                                                                 \
    KEY(RegisterViewController, "account", true)                                                                   \
    KEY(NewRegisterViewController, "account", true)                                                                \
    /* home and the interest picker */                                                                             \
    KEY(NewsViewController, "home", true)                                                                          \
    KEY(NewsDetailViewController, "home", true, ScreenArgs::Text) /* url */                                        \
    KEY(PreferCourseViewController, "home", true)                                                                  \
    KEY(PreferSubjectViewController, "home", true, std::function<void()>) /* changePreferSuccessBlock */           \
    KEY(personalCustomizationViewController, "app/Prefer", true, long) /* type */                                  \
    KEY(PreferIntroductionViewController, "app/Prefer", true)                                                      \
    /* search */                                                                                                   \
    KEY(SearchTipViewController, "search", true, Ref<UINavigationController>, unsigned long, ScreenArgs::SearchEntryFields) /* root, searchStyle */ \
    /* searchStyle, keyword, source, subjectModel, defaultFilterConditions (an object of texts, or null) */        \
    KEY(SearchViewController, "search", true, unsigned long, ScreenArgs::Text, ScreenArgs::Text, Ref<SubjectModel>, Json) \
    KEY(SearchOptionFilterContentViewController, "search", true, std::vector<Ref<SearchFilterOptionModel>>, ScreenArgs::OptionFilterFields) /* options */ \
    /* teachers */                                                                                                 \
    KEY(TeacherDetailsAViewController, "teacher", true, ScreenArgs::Text, long) /* teacher_id, segment */          \
    KEY(TeacherGraphicDetailsViewController, "teacher", true, Ref<TeacherBaseModel>, ScreenArgs::Text) /* teacher, url */ \
    KEY(RecommendTeacherViewController, "findteacher", true)                                                       \
    KEY(FindTeacherListViewController, "findteacher", true)                                                        \
    KEY(LookingForTeacherViewController, "findteacher", true)                                                      \
    KEY(ApplicantTeacherViewController, "findteacher", true, ScreenArgs::Text) /* orderNumber */                   \
    KEY(WaitingResultViewController, "findteacher", true, int64_t) /* type */                                      \
    KEY(TeacherQRViewController, "findteacher", true, Json, ScreenArgs::Text, ScreenArgs::Text) /* share, name, avatar */ \
    KEY(TeacherHistoryCourseViewController, "findteacher", true, ScreenArgs::Text) /* teacher_id */                \
    KEY(TeacherArticlesViewController, "findteacher", true, ScreenArgs::Text) /* teacherNum */                     \
    KEY(TeachingTimeViewController, "findteacher", true, ScreenArgs::Text) /* teacher_id */                        \
    /* courses and orders */                                                                                       \
    KEY(CourseDetailsViewController, "course", true, ScreenArgs::Text) /* course_id */                             \
    KEY(CourseDetailCommentViewController, "course", true, Json, bool) /* courseNumber, needShowTeacherList */     \
    KEY(ClassCategoryViewController, "course", true, long, long, bool, ScreenArgs::CategoryPickerFields) /* type, subject_id, isOnlySelectThirdCategory */ \
    KEY(ClassCourseViewController, "course", true, ScreenArgs::Text, ScreenArgs::Text) /* teacher_number, teacher_name */ \
    KEY(ReserveClassCourseViewController, "course", true, Ref<TeacherModel>, bool) /* teacherModel, isTwoType */  \
    KEY(LocalCourseViewController, "course", true)                                                                 \
    KEY(MyOrdersViewController, "order", true, unsigned long, unsigned long) /* segmentIndex, type */              \
    KEY(OrderDetailsWebViewController, "order", true, ScreenArgs::Text, bool, std::string) /* url, isHideBuy, teacherNumber */ \
    KEY(BuyOne2OneLessonViewController, "order", true, Ref<TeacherDetailCourseListModel>, long) /* group, row */   \
    KEY(ReserveCourseSelectDateViewController, "schedule", true, ScreenArgs::Text, long) /* purchase_id, state */    \
    /* location and maps */                                                                                        \
    KEY(SelectCityViewController, "location", true, Weak<UIViewController>) /* parent */                           \
    KEY(NearTeacherViewController, "location", true, bool) /* isHideLocate */                                      \
    /* destination, address, isFromTeacherDetail: by the coordinate when both parts are above 0 */                 \
    KEY(VXMapViewController, "location", true, CLLocationCoordinate2D, std::string, bool)                          \
    KEY(LbsSelectAddressViewController, "location", true, long, CLLocationCoordinate2D, Weak<LbsSelectAddressSaveDelegate>) \
    KEY(LbsViewController, "location", true, Weak<NearTeacherViewController>, long) /* parentVC, viewCategory */   \
    KEY(SelectLocationCoordinateViewController, "location", true, ScreenArgs::Text, Json, ScreenArgs::Report) /* editTitle, addressData, addressSelectedBlock */ \
    KEY(TeacherCrowdFilterViewController, "location", true, Ref<FilterItem>)                                       \
    KEY(TeacherTeachMethodViewController, "location", true, Ref<FilterItem>)                                       \
    KEY(TeacherTeachTimesViewController, "location", true, Ref<FilterItem>)                                        \
    KEY(TeacherTeachRangeViewController, "location", true, Ref<FilterItem>)                                        \
    KEY(TeacherSexFilterViewController, "location", true, Ref<Json>) /* the filter dictionary it writes */         \
    /* media */                                                                                                    \
    KEY(ScanQRViewController, "media", true)                                                                       \
    KEY(MyImagePickerViewController, "media", true)                                                                \
    KEY(PECropViewController, "media", true, Ref<UIImage>, ScreenArgs::CropFields) /* image */                    \
    KEY(EditPhotoViewController, "media", true, Ref<UIImage>, ScreenArgs::PhotoEditFields) /* originImage */      \
    KEY(RecordAudioController, "media", true, std::optional<long>, ScreenArgs::Report) /* max_time, the upload's result */ \
    KEY(VXPictueBrowser, "media", true, std::vector<std::string>, std::vector<std::string>, unsigned long, ScreenArgs::PictureBrowserFields) /* pictures, thumbnails, index */ \
    /* evaluations */                                                                                              \
    KEY(TeacherCommentListViewController, "evaluation", true, ScreenArgs::Text) /* teacher_id */                   \
    KEY(NewCommentViewController, "evaluation", true, ScreenArgs::NewCommentProperties)                            \
    KEY(StudentCommentManageViewController, "evaluation", true)                                                   \
    KEY(VideoCourseCommentViewController, "evaluation", true, ScreenArgs::Text) /* videoNumber */              \
    /* chat and contacts: a groupId above 0 makes the group chat (initWithGroupId:), any other the */              \
    /* one-to-one chat (initWithUserId:userRole:) */                                                               \
    KEY(ChatViewController, "chat", true, int64_t, int64_t, int64_t, ScreenArgs::ChatFields) /* userId, userRole, groupId */ \
    /* initWithName:avatarUrl:number:call_type:greenChannel:, then chatBlock */                                    \
    KEY(ThreeSideCallViewController, "chat", true, ScreenArgs::Text, ScreenArgs::Text, ScreenArgs::Text, unsigned long, bool, ScreenArgs::ChatWith) \
    KEY(MessageTableViewController, "contacts", true)                                                              \
    KEY(ContactViewController, "contacts", true)                                                                   \
    KEY(MyContactorsDetailViewController, "contacts", true, Ref<VXChatInfo>) /* its vxChatInfo */                   \
    KEY(GroupDetailViewController, "contacts", true, std::string) /* the group id as decimal text */              \
    KEY(CustomerServiceViewController, "contacts", true)                                                           \
    KEY(LastestContactViewController, "contacts", true)                                                            \
    KEY(ContanctorBlackListViewController, "contacts", true) /* the privacy page's 黑名单 */                         \
    KEY(MyGroupViewController, "contacts", true)                                                                   \
    /* schedule */                                                                                                 \
    KEY(MyScheduleViewController, "schedule", true, ScreenArgs::ScheduleStart) /* setInitTypeIndex:groupIndex: */ \
    /* Not a screen: the maker shows the lesson card in the view (the whole window when none) with */              \
    /* scheduleId and parentViewController set, and returns nothing. */                                            \
    KEY(SysScheduleContentView, "schedule", true, Ref<UIView>, ScreenArgs::Text, Ref<UIViewController>)           \
    /* wallet and personal centre */                                                                               \
    KEY(MyAccountViewController, "wallet", true)                                                                   \
    KEY(MyCouponViewController, "wallet", true, unsigned long)  /* type */                                         \
    KEY(SelectBankViewController, "wallet", true) /* the bank list: no screen of the client opens it */           \
    KEY(MyCardViewController, "wallet", true) /* a page of fixed content: no screen of the client opens it */     \
    KEY(MyCreditViewController, "me", true)                                                                       \
    KEY(MyTeacherViewController, "me", true)                                                                       \
    KEY(MyTeacherDetailViewController, "me", true, ScreenArgs::Text)  /* teacher_number */                         \
    KEY(FeedBackViewController, "me", true)                                                                        \
    KEY(AboutViewController, "me", true, long) /* type */                                                          \
    KEY(MyIntegarelListViewController, "me", true, bool) /* has_checkin */                                         \
    KEY(MyInfoViewController, "me", true, Ref<UserModel>, Json) /* userModel, snsDic */                           \
    KEY(MySettingViewController, "me", true, ScreenArgs::Text, Json) /* mobileNum, snsDic */                      \
    KEY(MyCollectionViewController, "me", true)                                                                    \
    KEY(MyAttentionAndFansViewController, "me", true, long) /* selfType */                                         \
    KEY(NotificationSettingViewController, "me", true)                                                             \
    KEY(SecuritySettingViewController, "me", true) /* the signed-in user's own: no screen of the client opens it */ \
    KEY(PrivacyViewController, "me", true)                                                                         \
    KEY(SetPasswordViewController, "wallet", true, long, ScreenArgs::Text, ScreenArgs::SetPasswordFields) /* action, mobileNum */ \
    KEY(VXPOrderViewController, "pay", true, std::string, bool, bool, ScreenArgs::PayResult) /* orderId, notShowResultSuc, tryStudyCoin */ \
    KEY(VXPPwdSettingViewController, "pay", true, ScreenArgs::PayResult) /* the set-pay-password page */          \
    /* forum */                                                                                                    \
    KEY(MyBBSViewController, "forum", true, bool)                                                                  \
    KEY(MyAtAndFansNoScreenedViewController, "me", true, ScreenArgs::Text, ScreenArgs::Text, long) /* userNumber, userRole, type */ \
    /* live and video */                                                                                           \
    KEY(BellVideoCoursesViewController, "live", true, ScreenArgs::Text) /* name */                                \
    KEY(QVLTodayLiveViewController, "live", true, unsigned long) /* initWithPriceType: */                         \
    KEY(VXLiveHallViewController, "live", true)                                                                   \
    KEY(LiveCourseViewController, "live", true) /* the live channel: no screen opens it */                   \
    KEY(LivePlayBackViewController, "live", true, ScreenArgs::Text) /* initWithVideoCourseNum: */                 \
    KEY(VideoCourseViewController, "video", true, ScreenArgs::Text) /* initWithVideoCourseId: */                  \
    KEY(VXPlayerViewController, "video", true, unsigned long, ScreenArgs::PlayerFields) /* the player a page embeds: playerType */ \
    KEY(QVLVideoChannelViewController, "video", true)                                                              \
    KEY(QVLHotVideoCourseViewController, "video", true, unsigned long) /* type */                                  \
    KEY(MyVideoClassListViewController, "video", true)                                                             \
    KEY(AllVideoCourseViewController, "video", true, std::string, std::string, bool) /* teacher number, source, isTwoType */ \
    KEY(VideoCourseBViewController, "video", true) /* the video course catalogue */                              \
    KEY(VXCacheVideoViewController, "video", true) /* the offline cache tab */                                   \
    KEY(CacheSettingViewController, "video", true)                                                                 \
    KEY(NBDownloadTestViewController, "video", true) /* a developer screen, reached by its key alone */          \
    /* contacts, the group information page: no screen of the client opens it */                                   \
    KEY(ChatGroupDetailViewController, "contacts", true, long) /* the IM group id */
// clang-format on

#define QUORVEL_DECLARE_SCREEN_KEY(screen, owner, built, ...) \
    inline constexpr ScreenKey<__VA_ARGS__> k##screen{#screen, owner, built};
QUORVEL_SCREEN_KEYS(QUORVEL_DECLARE_SCREEN_KEY)
#undef QUORVEL_DECLARE_SCREEN_KEY

// Every key above, in its order.
const std::vector<ScreenKeyInfo>& allScreenKeys();
// The key of that class name, or nil.
const ScreenKeyInfo* screenKeyNamed(const std::string& name);
// What the registry holds against `keys`, one line per fault: a built key without a maker of
// exactly its types, a key not built that has a maker (its flag must flip), a maker without a
// key. Empty when they agree.
std::vector<std::string> screenCensus(const std::vector<ScreenKeyInfo>& keys);
