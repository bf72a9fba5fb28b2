#pragma once
// The index bar along the right edge of the city picker: its titles stacked in a column between
// the upper and lower margins, right-aligned with a right margin; a tap on a title reports its
// index. Touches outside the titles pass through to what lies below.

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"

class CityIndexView : public UIView {
public:
    using UIView::UIView;
    static constexpr CGFloat kUpperMargin = 22, kLowerMargin = 22, kRightMargin = 10, kItemWidth = 24;

    std::function<std::vector<std::string>()> titlesSource;
    std::function<void(long index)> onSelect;

    // Asks the titles again and rebuilds the column.
    void refreshIndexItems();
    const std::vector<Ref<UIButton>>& items() const { return items_; }

    void layoutSubviews() override;
    Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event) override;

private:
    void itemTapped(const Ref<UIButton>& sender);
    std::vector<Ref<UIButton>> items_;
};
