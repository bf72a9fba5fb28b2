#pragma once
// A teacher's week as a grid of seven days by morning, afternoon and evening: bookable day
// parts in blue, the others grey. The head pages the weeks ("上周", "下周", "本周" / "返回本周")
// by the cursors each week reply hands out. Made with teacher id -1 it loads nothing until a
// teacher is set.

#include <cstdint>

#include "platform/foundation/Json.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"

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
    void requestDataWithWeek(long week);

    Ref<UIButton> lastWeekBtn, nextWeekBtn, weekBtn;
    Ref<UILabel> titleLabel;
    Ref<UICollectionView> collectionView;
    Ref<UIView> footerView;
    long nextCursor() const { return nextCursor_; }
    long previousCursor() const { return previousCursor_; }

    void lastWeekAction();
    void nextWeekAction();
    void thisWeekAction();

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;

private:
    void updateHead();
    int64_t teacher_id_;
    long nextCursor_ = 0;
    long previousCursor_ = -1;
};
