#pragma once
// A teacher's week as a grid of seven days by morning, afternoon and evening: bookable day
// parts in blue, the others grey. The head pages the weeks ("上周", "下周", "本周" / "返回本周")
// by the cursors each week reply hands out. Made with teacher id -1 it loads nothing until a
// teacher is set. Tapping a day part that holds lessons lists them under the grid, and the view
// grows to show the list (hosts follow its frame); the delegate hears of every selection.

#include <cstdint>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/text/UILabel.h"

class ScheduleView;

// Every call is optional: a host that only shows the week answers none.
class ScheduleViewDelegate {
public:
    virtual ~ScheduleViewDelegate() = default;
    // A bookable day part was selected: its entry of "usabletime" and the reply's "week_info".
    virtual void scheduleView_didSelected_weekInfo(const Ref<ScheduleView>& view, const Json& dayPart, const Json& weekInfo) {
        (void)view, (void)dayPart, (void)weekInfo;
    }
    virtual void scheduleView_didDeselected_weekInfo(const Ref<ScheduleView>& view, const Json& dayPart, const Json& weekInfo) {
        (void)view, (void)dayPart, (void)weekInfo;
    }
    // "下周" was tapped; the next week has been asked for, its reply has not come yet.
    virtual void scheduleViewDidSelectNextButton(const Ref<ScheduleView>& view) { (void)view; }
};

class ScheduleView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static constexpr long kSlots = 21;
    static constexpr long kLastWeek = 8;  // a next-week cursor of 8: no later week

    ScheduleView(CGRect frame, int64_t teacherId) : UIView(frame), teacher_id_(teacherId) {}
    void didInit() override;

    int64_t teacher_id() const { return teacher_id_; }
    void setTeacher_id(int64_t teacherId);
    // The result of the last successful week reply.
    Json dates = Json::object();
    Weak<ScheduleViewDelegate> delegate;
    void requestDataWithWeek(long week);
    // Several day parts selected at once, or one at a time.
    void setMutableSelected(bool mutableSelected);

    Ref<UIButton> lastWeekBtn, nextWeekBtn, weekBtn;
    Ref<UILabel> titleLabel;
    Ref<UICollectionView> collectionView;
    // The footer holds the lesson list of a tapped day part (while open) above the legend.
    Ref<UIView> footerView, legendView, detailView;
    Ref<UILabel> detailTitleLabel, detailLessonsLabel;
    static constexpr CGFloat kLessonLineHeight = 20;
    void setupDetailView_WithTimeStr(const Json& lessons, const std::string& dayPartName);
    void hideDetailDetailView();
    long nextCursor() const { return nextCursor_; }
    long previousCursor() const { return previousCursor_; }

    void lastWeekAction();
    void nextWeekAction();
    void thisWeekAction();

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    // Only bookable day parts react to a tap.
    bool collectionView_shouldHighlightItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) override;
    void collectionView_didDeselectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& p) override;

private:
    void updateHead();
    // Puts the legend under the open list (or at the footer's top) and sizes footer and view.
    void layoutFooter();
    Json dayPart(long index) const;
    int64_t teacher_id_;
    long nextCursor_ = 0;
    long previousCursor_ = -1;
};
