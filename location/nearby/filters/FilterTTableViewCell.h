#pragma once
// A tick-box row of the panel ("有视频", "有班课"). A touch on the card flips the item between
// "1" and no value as it lands; the touch still goes on to the list as a row touch.

#include "location/nearby/filters/FilterOptionCell.h"
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "search/filters/FilterItem.h"

class FilterTTableViewCell : public FilterOptionCell, public UIGestureRecognizerDelegate {
public:
    using FilterOptionCell::FilterOptionCell;
    Ref<FilterItem> filterItem;
    // A non-null item shows its name, and the box ticked while it holds a text.
    void setFilterItem(const Ref<FilterItem>& item);

    void setUpView() override;
    void layoutSubviews() override;
    bool gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer, const Ref<UITouch>& touch) override;

private:
    void showBox(bool ticked);
    Ref<UIGestureRecognizer> cardTap_;
};
