#pragma once
// A one-line row of equal text items that scrolls sideways, the selected one underlined, with a
// forward arrow at the right end while the items do not fit; a new selection is reported as
// the value-changed event.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class SelectItemControl : public UIControl {
public:
    static constexpr long kItemTagBase = 1000, kLineTagBase = 2000;

    explicit SelectItemControl(CGRect frame);
    void didInit() override;

    const std::optional<std::vector<std::string>>& titleArray() const { return titleArray_; }
    // Nothing is ignored; a new list starts again from its first item.
    void setTitleArray(const std::optional<std::vector<std::string>>& titles);
    CGFloat spaceOffset = 10;
    unsigned long selectedIndex = 0;
    unsigned long visiableItems = 4;
    CGFloat itemWidth = 0;
    Ref<UIScrollView> scrollView();
    Ref<UIButton> leftBtn();
    Ref<UIButton> rightBtn();

    void layoutSubviews() override;
    void loadViewData();
    void setSelectedIndex(unsigned long index, bool animated);
    void itemlBtnAction(const Ref<UIButton>& sender);
    void leftBtnAction();
    void rightBtnAction();

private:
    void setUpView();
    void shadowRightBth(const Ref<UIButton>& fade);
    void markSelected(long index);
    std::optional<std::vector<std::string>> titleArray_;
    Ref<UIScrollView> scrollView_;
    Ref<UIButton> leftBtn_, rightBtn_, fadeBtn_;
};
