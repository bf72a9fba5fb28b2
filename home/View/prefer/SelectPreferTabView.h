#pragma once
// The section tabs of the interest intro page: 55-pt slots whose buttons grow and brighten as
// the pager nears their page, with an indicator line under the current one.

#include <limits>
#include <vector>

#include "home/View/prefer/SelectPreferTabItem.h"
#include "platform/uikit/controls/UIButton.h"

class SelectPreferTabView;

class SelectPreferTabViewDelegate {
public:
    virtual ~SelectPreferTabViewDelegate() = default;
    virtual void selectPreferTabView_didSelectButtonAtIndex(const Ref<SelectPreferTabView>& view, unsigned long index) {
        (void)view, (void)index;
    }
};

class SelectPreferTabView : public UIView {
public:
    static constexpr CGFloat kSlotWidth = 55;
    static constexpr CGFloat kSlotHeight = 25;
    static constexpr CGFloat kShrunk = 0.75;
    static constexpr CGFloat kDimmed = 0.5;
    static constexpr unsigned long kNoTab = std::numeric_limits<unsigned long>::max();

    using UIView::UIView;
    void didInit() override;

    const std::vector<Ref<SelectPreferTabItem>>& items() const { return items_; }
    // Builds the buttons and makes tab 0 current; the same list again does nothing.
    void setItems(const std::vector<Ref<SelectPreferTabItem>>& items);
    unsigned long selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(unsigned long index) { setSelectedIndex(index, false); }
    // A position past the last tab changes nothing.
    void setSelectedIndex(unsigned long index, bool animated);
    // Two tabs' in-between look while the pager moves; positions out of range are skipped.
    void updateIndex1(unsigned long index1, CGFloat scale1, unsigned long index2, CGFloat scale2);

    Weak<SelectPreferTabViewDelegate> delegate;
    std::vector<Ref<UIButton>> btns;
    Ref<UIView> indicatorView;

private:
    void tapped(const Ref<UIButton>& button);
    void setLook(const Ref<UIButton>& button, CGFloat closeness);
    std::vector<Ref<SelectPreferTabItem>> items_;
    unsigned long selectedIndex_ = kNoTab;
};
