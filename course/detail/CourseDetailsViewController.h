#pragma once
// The page of one class course, opened by course number: one load of the course, up to three
// paged tabs (course, details, evaluations) under the title switch, and the bottom bar whose
// buttons collect the course, consult, book a trial and enrol, also under a visitor account.

#include <optional>
#include <string>
#include <vector>

#include "course/detail/CourseDetailProtocol.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class ButtonPopControl;
class CourseDetailsBottomControl;
class CourseDetailViewModel;
class NavSwithControl;
class TeacherDetailsConsultationView;
class UIButton;
class UIWebView;
class VXCNNetRequestOperation;
class VXScrollContentView;

class CourseDetailsViewController : public BaseViewController,
                                    public UIScrollViewDelegate,
                                    public CourseDetailAVCDelegate,
                                    public CourseDetailBVCDelegate {
public:
    ~CourseDetailsViewController() override;

    std::optional<std::string> course_id;
    std::optional<long> course_type;
    void setCourse_id(const std::optional<std::string>& number) { course_id = number; }
    std::optional<std::string> sku() const override { return course_id; }

    std::vector<Ref<UIViewController>> viewControllers;
    Ref<VXScrollContentView> scrollView;
    unsigned long selectedIndex() const { return selectedIndex_; }
    Ref<UIViewController> currentVC() const;
    Weak<UIViewController> preVC;
    Ref<NavSwithControl> navSwithControl;
    Ref<CourseDetailsBottomControl> bottomView;
    Ref<UIButton> shareBtn;
    Json resultDic;
    Ref<CourseDetailViewModel> courseDetailViewModel;
    Ref<ButtonPopControl> fullPopControl;
    Ref<UIWebView> phoneWeb;
    bool isShowLoginAlert = false;
    Ref<TeacherDetailsConsultationView> consultationView;

    // The tab titles and the evaluations page a loaded course gets: "course" / "web" / none.
    struct TabPlan {
        std::vector<std::string> titles;
        const char* third;  // "web", "comments" or nullptr
    };
    static TabPlan tabPlanFor(const Ref<CourseDetailViewModel>& model);

    // Shows a tab; an index beyond the pages is ignored.
    void selectedIndex(unsigned long index, bool animated);

    // --- the bottom bar's actions
    enum class EnrolStep { OpenPurchase, LoginAndRepeat, VisitorPrompt };
    struct EnrolInputs {
        bool needLogin = true, payNormal = false, isAnonymous = false;
        long accountType = 0, way = 0;
        bool paid = false;
        long statusType = 0;
        bool isShowLoginAlert = false;
    };
    static EnrolStep enrolDecision(const EnrolInputs& in);
    // "tel:" with the dial characters of the number (digits, +, comma, #, *); none when nothing
    // is left to dial.
    static std::optional<std::string> telURL(const std::optional<std::string>& main, const std::optional<std::string>& extension);

    void collectedBtnAction(const Ref<NSObject>& sender);
    void contactBtnPressed(const Ref<NSObject>& sender);
    void preListenBtnPressed(const Ref<NSObject>& sender);
    void applicateBtnPressed(const Ref<NSObject>& sender);
    void gotoIMChat();
    void gotoTelPhone(const std::optional<std::string>& main, const std::optional<std::string>& extension);
    void showhadPreListeningAlert(const std::string& title, const std::string& message);
    void toPreListeningMode();
    void buyOnlineLesson();
    void registerVisitor();
    void openPurchaseAddress();
    // The login page's modes.
    static constexpr long kLoginTypePassword = 0, kLoginTypeCode = 1;
    void logActionWithLoginType(long loginType, std::function<void()> completion);

    // --- from the tabs
    void courseDetailAVC_didPull(const Ref<UIViewController>& tab, const Ref<UIScrollView>& scrollView) override;
    void courseDetailBVC_willPull(const Ref<UIViewController>& tab) override;
    void courseDetailBVC_didPull(const Ref<UIViewController>& tab, const Ref<UIScrollView>& table) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

    void requestServer() override;
    void backAction(const Ref<NSObject>& sender) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

protected:
    void setUpView() override;
    void viewDidAppealedFistHangdle() override;

private:
    void addTab(unsigned long index, const Ref<UIViewController>& page);
    void setInteraction(bool on);
    void showData();
    void placeBottomBar();
    void changeCurrentVC(const Ref<UIViewController>& target);
    void segmentControlChanged(const Ref<NSObject>& sender);
    void shareAction(const Ref<NSObject>& sender);
    void repeatAfterLogin(std::function<void()> action, long loginType = kLoginTypePassword);

    unsigned long selectedIndex_ = 0;
    Ref<VXCNNetRequestOperation> operation_;
};
