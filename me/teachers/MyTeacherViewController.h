#pragma once
// The page "我的老师": one card per teacher the student bought lessons from in a cover flow, a
// strip of avatars below it (four a page) that jumps the flow, the course chooser for a teacher
// with several courses, the empty state without teachers and a login placeholder for a visitor.
// The last list is kept in the cache and shown at once; the list is fetched on the first
// appearance after loading or a login and by the refresh icon; a booking reloads the current
// teacher alone.

#include <vector>

#include "me/teachers/ChooseClassView.h"
#include "me/teachers/MyTeacherListModel.h"
#include "me/teachers/NoMyteacherShowView.h"
#include "me/teachers/SLCoverFlowView.h"
#include "me/teachers/SLCoverView.h"
#include "me/teachers/TeacherPhotoCoverView.h"
#include "ui/base/screens/BaseViewController.h"

class RefreshAnimateView;
struct NSNotification;
class UIWindow;

class MyTeacherViewController : public BaseViewController,
                                public SLCoverViewDelegate,
                                public VXCoverFlowViewDataSource,
                                public TeacherPhotoCoverViewDelegate,
                                public NoMyteacherDelegate,
                                public ChooseClassDelegate {
public:
    static constexpr const char* kCacheKey = "MyTeacherCache";
    ~MyTeacherViewController() override;

    Json resultDic;  // null: nothing loaded
    std::vector<Ref<MyTeacherListModel>> myTeacherListArray;
    Json teacherInfoDic;
    bool isFirstLoad = true;
    unsigned long currentIndex = 0;
    Ref<SLCoverView> currentCoverView;
    Ref<ChooseClassView> chooseClassView;
    Weak<UIWindow> window;
    Ref<SLCoverFlowView> coverFlowView;
    Ref<TeacherPhotoCoverView> teacherPhotoCoverView;
    Ref<NoMyteacherShowView> noTeacherView;
    Ref<RefreshAnimateView> refreshBtn;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setUpView() override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void refreshAction();
    void showNoRecordView();
    void checkLogin();
    void showLoginView();
    void showNonLoginView();
    void requestServerTheViewWithTeacherId(const std::string& teacherId);
    void handleToUpdateView();
    void refreashTheView();

    long numberOfCovers(const Ref<VXCoverFlowView>& flow) override;
    Ref<VXCoverCell> coverFlowView_coverViewAtIndex(const Ref<VXCoverFlowView>& flow, long index) override;
    void presentTheChooseClassView(const Ref<SLCoverView>& card) override;
    void changeTheView_withIndex(const Ref<TeacherPhotoCoverView>& strip, unsigned long index) override;
    void pushToSearchTeacherVC(const Ref<NoMyteacherShowView>& view) override;
    void pushToFindTeacherVC(const Ref<NoMyteacherShowView>& view) override;
    void pushToReserverCourseVC_withId(const Ref<ChooseClassView>& chooser, const std::string& purchaseId) override;

private:
    void handleLoginOutEvent(const NSNotification& note);
    void handleLoginInEvent(const NSNotification& note);
    void refreashTheViewNote(const NSNotification& note);
    void push(const Ref<UIViewController>& screen);
    void removeListViews();
    void stopRefreshing();
    CGFloat top() const { return kNavBarHeight; }
};
