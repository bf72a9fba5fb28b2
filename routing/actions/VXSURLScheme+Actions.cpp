// The router's 42 actions: one table row each (name, login gate, method), and the methods,
// which read the link's parameters and make their screens through their keys.
#include "app/Base/UserDefaultTool.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/HTTPRequest.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "routing/VXSURLScheme.h"
#include "routing/VXSURLSchemeHost.h"
#include "routing/actions/RouterParams.h"
#include "platform/foundation/coding/Json.h"
#include "app/Base/Model/SubjectModel.h"
#include "ui/base/ScreenKeys.h"

using RouterParams::integer;
using RouterParams::integer64;
using RouterParams::text;

namespace {
// Positions in the tab bar. kPersonalTab also indexes the tab controller's viewControllers(), so
// both must keep the same order.
constexpr long kHomeTab = 0;
constexpr long kSubjectsTab = 1;
constexpr long kPersonalTab = 3;

using G = VXSURLScheme::Gate;
using S = VXSURLScheme;
}  // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// and pointers to its rows stay valid. A gate is only data in a row: the methods do not check the
// sign-in themselves, so code that calls one directly bypasses its gate. Names must equal the
// link's action text letter for letter, including unusual spellings such as
// "sutudent_comment_purchase"; changing one leaves existing links without a row.
const std::vector<VXSURLScheme::Action>& VXSURLScheme::actions() {
    static const std::vector<Action> table = {
        {"student_order_list", G::anonymous, &S::gotoOrderVC_toTarget},
        {"student_order", G::anonymous, &S::gotoOrderDetailVC_withTarget},
        {"student_course", G::accountType1, &S::gotoSchduleVCToTarget},
        {"student_rec_con", G::anonymous, &S::gotoMessageVCToTarget},
        {"student_con", G::anonymous, &S::gotoChatViewVC_ToTarget},
        {"student_se_me", G::anonymous, &S::gotoSysMessagesVCToTarget},
        {"student_mytec_detail", G::anonymous, &S::gotoMyTeacherDetailVC_ToTarget},
        {"student_tec_det", G::none, &S::gotoTeacherDetailVC_ToTarget},
        {"student_wallet", G::anonymous, &S::gotoMyAccountVCToTarget},
        {"student_org", G::none, &S::gotoOrgDetailVC_ToTarget},
        {"student_coupon", G::anonymous, &S::gotoMyCouponVC_ToTarget},
        {"student_index", G::none, &S::gotoHomeVCToTarget},
        {"student_mycr", G::anonymous, &S::gotoMyCreditVCToTarget},
        {"student_questionDetails", G::anonymous, &S::gotoQuestionDetailsVC_ToTarget},
        {"student_AnswerDetail", G::anonymous, &S::gotoAnswerDetailsWebVC_ToTarget},
        {"url", G::none, &S::gotoWebVC_ToTarget},
        {"lbs_teacher", G::none, &S::gotoLbsVC_toTarget},
        {"find_teacher", G::none, &S::gotoFindTeacherVC_toTarget},
        {"ask_question", G::anonymous, &S::gotoAskQuestion},
        {"teacher_search", G::none, &S::gotoTeacherSearch_toTarget},
        {"course_search", G::none, &S::gotoCourse_search_toTarget},
        {"lbs_organization", G::none, &S::gotoOrganization_search_toTarget},
        {"app_bell", G::anonymous, &S::gotoApp_bell_toTarget},
        {"course_prefer", G::none, &S::gotoCourse_prefer_toTarget},
        {"seek_teacher_history", G::anonymous, &S::gotoSeekTeacherHistory_ToTarget},
        {"seek_teacher", G::none, &S::gotoLookingFroTeacherVC_toTarget},
        {"article", G::none, &S::gotoNewsVC_toTarget},
        {"seek_teacher_apply", G::anonymous, &S::gotoSeekTeacherApplicant_ToTarget},
        {"video_course", G::none, &S::gotoVideoCourseVC_ToTarget},
        {"sutudent_comment_purchase", G::anonymous, &S::gotoCommentVC_toTarget},
        {"student_lessons_need_confirm", G::anonymous, &S::gotoScheduleVC_toTarget},
        {"add_interest", G::none, &S::gotoPreferSubjectVC_toTarget},
        {"bell_call", G::anonymous, &S::gotoThreeCallVC_toTarget},
        {"live_today", G::none, &S::gotoTodayLiveVC_toTarget},
        {"student_livehouse", G::none, &S::gotoLiveHallVC_toTarget},
        {"article_detail", G::none, &S::gotoNewsDetailVC_toTarget},
        {"video", G::none, &S::gotoVideoVC_toTarget},
        {"category", G::none, &S::gotoCategoryVC_toTarget},
        {"course_detail", G::none, &S::gotoCourseDetailVC_toTarget},
        {"teacher_detail_evaluate", G::none, &S::gotoTeacherCommentList_withTarget},
        {"course_no_evaluate", G::anonymous, &S::gotoCourseCanComment_withTarget},
        {"video_rank", G::none, &S::gotoVideoRank_withTarget},
    };
    return table;
}

namespace {

// The online parameter's "<group>" → "base_detail_url", when it is a non-empty text.
std::optional<std::string> detailBase(const char* group) {
    // Asked for on each call, so a changed online parameter applies from the next link on. Callers
    // turn a missing base into a missing address instead of building one from the query alone.
    Json param = UserDefaultTool::shareInstance()->getOnLineParam();
    return text(jsonValue(param, group), "base_detail_url");
}

// The online parameter "host" → "m" without one trailing "/", else the environment's own.
std::string mobileBase() {
    Json param = UserDefaultTool::shareInstance()->getOnLineParam();
    if (auto m = text(jsonValue(param, "host"), "m")) {
        // back() is valid because text() never returns an empty string. The callers append paths
        // that begin with "/", so a slash left here would be doubled: "base/" becomes "base",
        // giving "base/wenda/...".
        if (m->back() == '/') m->pop_back();
        return *m;
    }
    return UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
}

// The parameters without the given keys and without absent values; null when none is left.
Json filtersWithout(const Json& params, std::initializer_list<const char*> dropped) {
    // With "a", "q" and "subject_id" dropped, the values a=course_search, q=piano, subject_id=5
    // and city=3 leave {"city": "3"}. The text check removes the null marker of a key without "=",
    // while an empty text passes it and stays as a filter.
    Json filters = Json::object();
    if (params.is_object())
        for (const auto& [key, value] : params.items())
            if (value.is_string() && std::find(dropped.begin(), dropped.end(), key) == dropped.end()) filters[key] = value;
    // An empty object is replaced by null, the search screen's sign for no filters.
    return filters.empty() ? Json() : filters;
}

Ref<SubjectModel> subjectFrom(const Json& params) {
    // The id decides whether there is a subject at all: a subject_name alone gives none. An id
    // that is not a number still makes a subject, with id 0, and the name may be absent.
    if (!text(params, "subject_id")) return nullptr;
    auto subject = make<SubjectModel>();
    subject->subject_id = integer64(params, "subject_id");
    subject->name = text(params, "subject_name");
    return subject;
}

// Runs the step once on the main queue, where screens may be changed. The delay is converted to
// nanoseconds, so 0.25 becomes 250000000. The step outlives the caller's stack frame, so it must
// own or weakly hold whatever it captures, never refer to locals.
void later(double seconds, std::function<void()> step) {
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(seconds * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   std::move(step));
}

}  // namespace

// --- orders, schedule and evaluations

void VXSURLScheme::gotoOrderVC_toTarget(const Params& params, const Ref<NSObject>& target) {
    // The first argument is fixed at 0; only the type comes from the link, and a link without one
    // reads as 0.
    pushHidingBottomBar(target, kMyOrdersViewController.make(0, static_cast<unsigned long>(integer(params, "type"))));
}

void VXSURLScheme::gotoOrderDetailVC_withTarget(const Params& params, const Ref<NSObject>& target) {
    // Without a configured "order" base no address is passed on. A missing purchase_id does not
    // stop the page: the address then ends in "?purchase_id=". The id is escaped so that a
    // character such as "&" in it cannot start another query parameter.
    auto base = detailBase("order");
    openWebPage(target, base
                            ? std::optional(*base + "?purchase_id=" + HTTPPercentEscape(text(params, "purchase_id").value_or("")))
                            : std::nullopt);
}

void VXSURLScheme::gotoSchduleVCToTarget(const Params&, const Ref<NSObject>& target) {
    // Any target that is not a navigation controller, including none, takes the direct push. A
    // navigation controller takes the longer way through the personal tab below.
    if (!std::dynamic_pointer_cast<UINavigationController>(target)) {
        pushHidingBottomBar(target, kMyScheduleViewController.make(std::nullopt));
        return;
    }
    // From a push payload or another app: the personal tab first, the timetable on it after.
    auto shell = host();
    // The detour needs the shell for the tab change, so without one nothing happens.
    if (!shell) return;
    shell->selectTabBarIndex(kPersonalTab);
    auto me = self<VXSURLScheme>();
    // The pause gives the tab change time to take effect before the push. The block holds the
    // router strongly, so it is still there when the step runs.
    later(0.25, [me] {
        // The shell is held weakly and may have gone during the pause, so it is fetched again.
        auto shell = me->host();
        auto tabs = shell ? shell->rootTabBarController() : nullptr;
        // Guards the index below: position 3 exists only with at least four controllers.
        if (!tabs || tabs->viewControllers().size() <= static_cast<size_t>(kPersonalTab)) return;
        // The timetable goes onto the personal tab's controller, not onto the target the link came
        // with.
        me->pushHidingBottomBar(tabs->viewControllers()[kPersonalTab], kMyScheduleViewController.make(std::nullopt));
    });
}

void VXSURLScheme::gotoCommentVC_toTarget(const Params& params, const Ref<NSObject>& target) {
    auto purchase = text(params, "purchase_id");
    // Without a purchase there is nothing to comment on: neither the event nor the page follows.
    // The serial number, by contrast, may be absent and is passed on as such.
    if (!purchase) return;
    AnalyticsSDK::shared()->event("commentClick", std::string("系统通知"));
    ScreenArgs::NewCommentProperties properties;
    properties.purchase_id = purchase;
    properties.serial_number = text(params, "serial_number");
    pushHidingBottomBar(target, kNewCommentViewController.make(properties));
}

void VXSURLScheme::gotoScheduleVC_toTarget(const Params& params, const Ref<NSObject>& target) {
    auto serial = text(params, "serial_number");
    auto screen = std::dynamic_pointer_cast<UIViewController>(target);
    // The lesson card needs a serial number and a target that is not a navigation controller; a
    // null target qualifies, with a null parent screen. All other cases fall through to the
    // message list, so serial_number=8 shows the card from a page but the list from a navigation
    // controller.
    if (serial && !std::dynamic_pointer_cast<UINavigationController>(target)) {
        kSysScheduleContentView.make(nullptr, serial, screen);
        return;
    }
    gotoSysMessagesVCToTarget(params, target);
}

void VXSURLScheme::gotoTeacherCommentList_withTarget(const Params& params, const Ref<NSObject>& target) {
    // The key here is teacher_number, while the teacher pages read tid and the answer page
    // teacher_id; links must use the one its action reads.
    pushHidingBottomBar(target, kTeacherCommentListViewController.make(text(params, "teacher_number")));
}

void VXSURLScheme::gotoCourseCanComment_withTarget(const Params&, const Ref<NSObject>& target) {
    // The same screen as gotoSchduleVCToTarget, but opened at type index 0 and group index 1, and
    // pushed on the target without the change of tab.
    pushHidingBottomBar(target, kMyScheduleViewController.make(std::pair<long, long>(0, 1)));
}

// --- messages and chat

void VXSURLScheme::gotoMessageVCToTarget(const Params&, const Ref<NSObject>&) {}

void VXSURLScheme::gotoChatViewVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    // Ids are read on 64 bits, since integer() would cap a large one at 2147483647 and so address
    // a different chat. A group id above 0 selects the group chat; a missing, zero or negative one
    // is passed as 0. So c_id=15 with c_role=2 gives (15, 2, 0), and adding group_id=9 gives (15,
    // 2, 9).
    int64_t group = integer64(params, "group_id");
    pushHidingBottomBar(target,
                        kChatViewController.make(integer64(params, "c_id"), integer(params, "c_role"), group > 0 ? group : 0));
}

void VXSURLScheme::gotoSysMessagesVCToTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kMessageTableViewController.make());
}

// The call screen's chat button: the call screen goes, the chat with that number comes. The
// call screen and the router are held weakly, the target strongly.
void VXSURLScheme::gotoThreeCallVC_toTarget(const Params& params, const Ref<NSObject>& target) {
    auto screen = std::dynamic_pointer_cast<UIViewController>(target);
    // The block is an argument of the call screen's maker, so it has to exist before the screen
    // does. It therefore captures a shared cell that is filled once the screen is made. The cell's
    // reference is weak because a strong one would close a ring, screen to block to cell to
    // screen, and none of them would be freed.
    auto callCell = std::make_shared<Weak<UIViewController>>();
    Weak<VXSURLScheme> weakMe = self<VXSURLScheme>();
    auto chatBlock = [callCell, weakMe, target](const std::string& number) {
        // The call screen is dismissed even when the router is gone; only the chat is then left
        // out.
        if (auto call = callCell->lock()) call->dismissViewControllerAnimated(true);
        auto me = weakMe.lock();
        if (!me) return;
        // The number arrives as text and becomes the user id: "88" opens the chat (88, 0, 0),
        // where the last 0 means one-to-one.
        me->pushHidingBottomBar(target, kChatViewController.make(RouterParams::leadingInteger64(number), 0, 0));
    };
    auto call = kThreeSideCallViewController.make(text(params, "display_name"), text(params, "avatar"), text(params, "to_number"),
                                                  0, false, chatBlock);
    // With no screen made there is nothing to fill the cell with or to present.
    if (!call) return;
    *callCell = call;
    call->modalTransitionStyle = UIModalTransitionStyleCrossDissolve;
    // Presenting needs a view controller, so a null target or another kind of object shows no call
    // screen. A navigation controller is one as well and can present it.
    if (screen) screen->presentViewController(call, true, nullptr);
}

// --- teachers, courses, institutions

void VXSURLScheme::gotoMyTeacherDetailVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    // The id stays a text, and an absent one is passed on as absent.
    pushHidingBottomBar(target, kMyTeacherDetailViewController.make(text(params, "tid")));
}

void VXSURLScheme::gotoTeacherDetailVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kTeacherDetailsAViewController.make(text(params, "tid"), 0));
}

void VXSURLScheme::gotoOrgDetailVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    // Built like the order page's address: no "org" base means no address, while a missing org_id
    // leaves its value empty.
    auto base = detailBase("org");
    openWebPage(target,
                base ? std::optional(*base + "?org_id=" + HTTPPercentEscape(text(params, "org_id").value_or(""))) : std::nullopt);
}

void VXSURLScheme::gotoCourseDetailVC_toTarget(const Params& params, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kCourseDetailsViewController.make(text(params, "cid")));
}

void VXSURLScheme::gotoLbsVC_toTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kNearTeacherViewController.make(false));
}

void VXSURLScheme::gotoFindTeacherVC_toTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kRecommendTeacherViewController.make());
}

void VXSURLScheme::gotoSeekTeacherHistory_ToTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kFindTeacherListViewController.make());
}

void VXSURLScheme::gotoLookingFroTeacherVC_toTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kLookingForTeacherViewController.make());
}

// The one page the actions push with the bottom bar left as it is.
void VXSURLScheme::gotoSeekTeacherApplicant_ToTarget(const Params& params, const Ref<NSObject>& target) {
    gotoVCForm_pushVC_animated(target, kApplicantTeacherViewController.make(text(params, "order_num")), true);
}

// --- search

void VXSURLScheme::gotoTeacherSearch_toTarget(const Params& params, const Ref<NSObject>& target) {
    // The three searches share one screen; the first argument tells them apart: 0 here, 1 for
    // courses, 2 for organizations. Keys handed over as arguments of their own are dropped from
    // the filters, along with the action name "a", so they do not reach the screen twice. With
    // q=piano, source=home and city=3 the keyword is "piano", the source "home" and the filters
    // {"city": "3"}. A subject_name stays among the filters as well.
    pushHidingBottomBar(target, kSearchViewController.make(0, text(params, "q"), text(params, "source"), subjectFrom(params),
                                                           filtersWithout(params, {"a", "q", "subject_id", "source"})));
}

void VXSURLScheme::gotoCourse_search_toTarget(const Params& params, const Ref<NSObject>& target) {
    // A missing q becomes an empty keyword here, where the teacher search passes none. The source
    // argument is left absent and "source" is not in the dropped list, so a link's source travels
    // as a filter.
    pushHidingBottomBar(target, kSearchViewController.make(1, text(params, "q").value_or(""), std::nullopt, subjectFrom(params),
                                                           filtersWithout(params, {"a", "q", "subject_id"})));
}

void VXSURLScheme::gotoOrganization_search_toTarget(const Params& params, const Ref<NSObject>& target) {
    // No subject is made for this search, so a subject_id in the link stays among the filters.
    pushHidingBottomBar(target, kSearchViewController.make(2, text(params, "q").value_or(""), std::nullopt, nullptr,
                                                           filtersWithout(params, {"a", "q"})));
}

// --- wallet and personal centre

void VXSURLScheme::gotoMyAccountVCToTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kMyAccountViewController.make());
}

void VXSURLScheme::gotoMyCouponVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    // A missing or non-numeric type reads as 0.
    pushHidingBottomBar(target, kMyCouponViewController.make(static_cast<unsigned long>(integer(params, "type"))));
}

void VXSURLScheme::gotoMyCreditVCToTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kMyCreditViewController.make());
}

// --- tabs

// Back to the first page of the target's navigation, then the home tab.
void VXSURLScheme::gotoHomeVCToTarget(const Params&, const Ref<NSObject>& target) {
    auto screen = std::dynamic_pointer_cast<UIViewController>(target);
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Popping makes sense only with pages above the first one; a target without a navigation
    // controller skips it, and the tab change below still follows.
    if (navigation && navigation->viewControllers().size() > 1) navigation->popToRootViewControllerAnimated(true);
    auto me = self<VXSURLScheme>();
    // The tab changes 0.2 seconds later, so that the pop can get under way first. The router is
    // kept alive until then, and the shell is looked up when the step runs, as it may have gone.
    later(0.2, [me] {
        if (auto shell = me->host()) shell->selectTabBarIndex(kHomeTab);
    });
}

void VXSURLScheme::gotoCategoryVC_toTarget(const Params&, const Ref<NSObject>&) {
    // The page is already a tab, so nothing is pushed and the target plays no part; without a
    // shell the link has no effect.
    if (auto shell = host()) shell->selectTabBarIndex(kSubjectsTab);
}

// --- web pages

void VXSURLScheme::gotoQuestionDetailsVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    // With the base "base" and number=5 the address is "base/wenda/questionDetail?number=5"; a
    // missing number leaves the value empty. The title is fixed, and the last argument turns on
    // hideBackgroundTitle, which is off by default.
    openWebPage(target, mobileBase() + "/wenda/questionDetail?number=" + HTTPPercentEscape(text(params, "number").value_or("")),
                std::string("问题详情"), true);
}

void VXSURLScheme::gotoAnswerDetailsWebVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    std::string teacher = text(params, "teacher_id").value_or("");
    std::string number = text(params, "number").value_or("");
    std::string url =
        mobileBase() + "/wenda/questionAnswer?number=" + HTTPPercentEscape(number) + "&teacher_id=" + HTTPPercentEscape(teacher);
    // The page gets both values unescaped beside the address that contains them escaped, so the
    // escaping must stay inside the building of the address. Missing values arrive as empty texts,
    // not as absent ones.
    pushHidingBottomBar(target, kAnswerDetailWebViewController.make(url, teacher, number));
}

void VXSURLScheme::gotoWebVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    // The parameters are already decoded once; this resolves a second layer, for an address that
    // was encoded before being put into the link. "%2520" in the link is "%20" after the first
    // pass and a blank after this one. A plus meant to survive has to be written "%252B". A
    // missing url is passed as an empty text.
    openWebPage(target, RouterParams::decodedAgain(text(params, "url").value_or("")));
}

void VXSURLScheme::gotoNewsDetailVC_toTarget(const Params& params, const Ref<NSObject>& target) {
    // Unlike the url action, this one passes the address on as decoded once, so escapes that
    // remain in it are kept.
    pushHidingBottomBar(target, kNewsDetailViewController.make(text(params, "url")));
}

// --- home, questions, live and video

void VXSURLScheme::gotoAskQuestion(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kAskQuestionViewController.make());
}

void VXSURLScheme::gotoCourse_prefer_toTarget(const Params&, const Ref<NSObject>& target) {
    // Sent before the page is made, so it counts the click whether or not a page follows.
    AnalyticsSDK::shared()->event("DiscoveryContentClick", std::string("课程推荐"));
    pushHidingBottomBar(target, kPreferCourseViewController.make());
}

void VXSURLScheme::gotoNewsVC_toTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kNewsViewController.make());
}

void VXSURLScheme::gotoPreferSubjectVC_toTarget(const Params&, const Ref<NSObject>& target) {
    // The argument is the block to run after a successful change; a link has nothing to do then,
    // so it is left empty.
    pushHidingBottomBar(target, kPreferSubjectViewController.make(nullptr));
}

void VXSURLScheme::gotoApp_bell_toTarget(const Params& params, const Ref<NSObject>& target) {
    auto status = text(params, "status_text");
    // Only a text from the link gets the second decoding; the default, used for a missing or empty
    // status, is already plain text.
    pushHidingBottomBar(
        target, kBellVideoCoursesViewController.make(status ? RouterParams::decodedAgain(*status) : std::string("上课中")));
}

void VXSURLScheme::gotoTodayLiveVC_toTarget(const Params& params, const Ref<NSObject>& target) {
    // Reads the digits at the start, so "2x" gives 2; a link without price_type gives 0.
    pushHidingBottomBar(target, kQVLTodayLiveViewController.make(static_cast<unsigned long>(integer(params, "price_type"))));
}

void VXSURLScheme::gotoLiveHallVC_toTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kVXLiveHallViewController.make());
}

void VXSURLScheme::gotoVideoCourseVC_ToTarget(const Params& params, const Ref<NSObject>& target) {
    // The number is passed as text, so leading zeros as in "007" are preserved.
    pushHidingBottomBar(target, kVideoCourseViewController.make(text(params, "number")));
}

void VXSURLScheme::gotoVideoVC_toTarget(const Params&, const Ref<NSObject>& target) {
    pushHidingBottomBar(target, kQVLVideoChannelViewController.make());
}

void VXSURLScheme::gotoVideoRank_withTarget(const Params& params, const Ref<NSObject>& target) {
    // As with the order list, an absent type selects 0.
    pushHidingBottomBar(target, kQVLHotVideoCourseViewController.make(static_cast<unsigned long>(integer(params, "type"))));
}
