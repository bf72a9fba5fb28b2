#pragma once
// The pop-up in which a student picks the purchased course of a teacher to book from: a dimmed
// full-screen overlay, a panel with "选择课程" and "取消" sliding up from the bottom, one row per
// course with its remaining hours. A chosen row closes it and hands on the course's purchase.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"

class ChooseClassView;

class ChooseClassDelegate {
public:
    virtual ~ChooseClassDelegate() = default;
    virtual void pushToReserverCourseVC_withId(const Ref<ChooseClassView>& chooser, const std::string& purchaseId) = 0;
};

class ChooseClassView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr long kPanelTag = 1631, kTableTag = 1632;
    static constexpr double kSlide = 0.4;

    using UIView::UIView;
    void didInit() override;

    Weak<ChooseClassDelegate> chooseDelegate;
    Ref<UIView> chooseClassView;
    Ref<UITableView> classTableView;
    Json dataArray = Json::array();

    void setUpView();
    // The teacher's courses (its "course_list").
    void setData(const Json& courses);
    void setLayoutViews();
    // The table's height: 44 a course, five rows at most.
    CGFloat tableHeight() const;
    void cancel();

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return long(dataArray.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 44; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
};
