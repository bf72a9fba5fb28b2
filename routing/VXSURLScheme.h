#pragma once
// The app's URL router: made once, it registers the app's 42 in-app link actions on the shared
// VXAction ("diziruzeziv://o.c?a=<action>&<parameters>"); any other link opens as a web page.
// Login-gated actions ask for a sign-in first and run after a successful one.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class BaseWebViewController;
class UIViewController;
class VXSURLSchemeHost;

class VXSURLScheme : public NSObject {
public:
    static Ref<VXSURLScheme> shareInstance();
    // init: the scheme, host and action key on the shared VXAction, then addURLScheme.
    void didInit() override;
    void addURLScheme();

    // The application shell the actions reach (login, root controllers, tab bar).
    static void setHost(const Weak<VXSURLSchemeHost>& host);

    // Runs the URL's action on the target; otherwise opens the text as a web page pushed onto
    // the target (a navigation controller) or the target's navigation controller, or presented
    // from a target outside any. Returns that page, or nothing.
    static Ref<BaseWebViewController> sendTotarget_handleWithUrl(const Ref<NSObject>& target, const std::string& url);

    // Pushes the page on the target (a navigation controller), on the target's navigation
    // controller, or with no target on the root navigation controller; nothing otherwise.
    void gotoVCForm_pushVC_animated(const Ref<NSObject>& target, const Ref<UIViewController>& page, bool animated);

    // --- the action methods, one per action (the link's decoded parameters, the target)
    using Params = Json;
    void gotoOrderVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoOrderDetailVC_withTarget(const Params& params, const Ref<NSObject>& target);
    void gotoSchduleVCToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoMessageVCToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoChatViewVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoSysMessagesVCToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoMyTeacherDetailVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoTeacherDetailVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoMyAccountVCToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoOrgDetailVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoMyCouponVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoHomeVCToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoMyCreditVCToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoQuestionDetailsVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoAnswerDetailsWebVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoWebVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoLbsVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoFindTeacherVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoAskQuestion(const Params& params, const Ref<NSObject>& target);
    void gotoTeacherSearch_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoCourse_search_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoOrganization_search_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoApp_bell_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoCourse_prefer_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoSeekTeacherHistory_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoLookingFroTeacherVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoNewsVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoSeekTeacherApplicant_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoVideoCourseVC_ToTarget(const Params& params, const Ref<NSObject>& target);
    void gotoCommentVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoScheduleVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoPreferSubjectVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoThreeCallVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoTodayLiveVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoLiveHallVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoNewsDetailVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoVideoVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoCategoryVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoCourseDetailVC_toTarget(const Params& params, const Ref<NSObject>& target);
    void gotoTeacherCommentList_withTarget(const Params& params, const Ref<NSObject>& target);
    void gotoCourseCanComment_withTarget(const Params& params, const Ref<NSObject>& target);
    void gotoVideoRank_withTarget(const Params& params, const Ref<NSObject>& target);

    using ActionMethod = void (VXSURLScheme::*)(const Params&, const Ref<NSObject>&);
    enum class Gate { none, anonymous, accountType1 };
    struct Action {
        const char* name;
        Gate gate;
        ActionMethod method;
    };
    // The 42 actions in registration order.
    static const std::vector<Action>& actions();

private:
    void perform(const Action& action, const Params& params, const Ref<NSObject>& target);
    // Pushes a page set to hide the bottom bar (every page the actions push but one).
    void pushHidingBottomBar(const Ref<NSObject>& target, const Ref<UIViewController>& page);
    void openWebPage(const Ref<NSObject>& target, const std::optional<std::string>& url,
                     const std::optional<std::string>& name = std::nullopt, bool hideBackgroundTitle = false);
    Ref<VXSURLSchemeHost> host() const;
    Weak<VXSURLSchemeHost> host_;
};
