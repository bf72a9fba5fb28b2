#pragma once
// The bar above the nearby teachers' list and map: the chosen subject on the left (a tap asks
// the host for the subject choice), "筛选" on the right, which drops the filter panel down over
// the pages. "确定" closes the panel and hands the confirmed request fields to the delegate
// under "filter".

#include "location/nearby/filters/FilterLbsButton.h"
#include "location/nearby/filters/LbsFilters.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/scrolling/UITableView.h"

class LbsFilterView;
class UIViewController;

class LbsFilterViewDelegate {
public:
    virtual ~LbsFilterViewDelegate() = default;
    virtual void lbsFilterView_data(const Ref<LbsFilterView>& view, const Json& data) { (void)view, (void)data; }
};

class LbsFilterView : public UIControl, public UITableViewDataSource, public UITableViewDelegate, public CAAnimationDelegate {
public:
    static constexpr long kSubjectTag = 10, kFilterTag = 22;
    static constexpr CGFloat kRowHeight = 44, kHeaderHeight = 28, kFooterHeight = 44;

    LbsFilterView(CGRect frame, const Weak<UIViewController>& parentVC);
    void didInit() override;

    Ref<UITableView> tableView;
    Ref<UIView> filtContentView, filtBgContentView;
    bool isShow = false;
    Ref<LbsFilters> filters;
    Json actionDic = Json::object();
    Weak<UIViewController> parentVC;
    Weak<LbsFilterViewDelegate> delegate;

    Ref<FilterLbsButton> subjectButton();
    Ref<FilterLbsButton> filterButton();
    void setResultStr(const std::string& text);
    void showFilterList();
    void hideFilterList(bool animated);
    void reset();
    void resetFilter() { filters->reset(); }
    void reloadDataView();
    void checkFilter() { reloadDataView(); }
    void filtBtnRefresh();
    void btnSelectChangedAction(const Ref<NSObject>& sender);
    void sureBtnAction(const Ref<NSObject>& sender);
    // The panel list's height for a superview of height H under a bar ending at B.
    static CGFloat panelHeight(CGFloat H, CGFloat B);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    // The fade-out ("diss") took the panel away: the list and the overlay go.
    void animationDidStop_finished(const Ref<CAAnimation>& animation, bool finished) override;

private:
    void setUpView();
    void makePanel();
    void backdropTapped() { hideFilterList(true); }
    void fadeBackdrop(double from, double to, const Ref<CAAnimationDelegate>& delegate);
    Ref<CAAnimation> dissAnimation_;  // the running fade-out, "diss"
};
