#pragma once
// A fixed one-week summary: "本周<title>", the weekday names, a 7 × 3 grid of morning,
// afternoon and evening slots coloured bookable or not, a legend and a "查看详细授课时间" button.

#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/text/UILabel.h"

class TeacherScheduleCell : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static constexpr long kSlots = 21;

    explicit TeacherScheduleCell(CGRect frame) : UIView(frame) {}
    void didInit() override;

    Ref<UICollectionView> collectView;
    Ref<UILabel> dateLabel;
    Ref<UIButton> checkMoreBtn;
    std::vector<bool> dates = std::vector<bool>(kSlots, false);  // index = day × 3 + slot
    Ref<UIView> footerView;

    const Json& dic() const { return dic_; }
    void setDic(const Json& dic);
    void setupFooterView();
    void getDatesArray();
    // The side margin of the grid: 5.5 on the two larger screen classes, else 6.
    static CGFloat sideMargin();

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;

private:
    Json dic_ = Json::object();
};
