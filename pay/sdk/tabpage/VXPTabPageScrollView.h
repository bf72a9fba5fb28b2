#pragma once
// The library's tabbed pager: equally wide tab titles with a sliding indicator under the chosen
// one, above a horizontally paging area holding one page per tab. A tap on a title scrolls to its
// page; scrolling the pages moves the choice to the nearest page.

#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class VXPTabPageScrollViewPageItem : public NSObject {
public:
    VXPTabPageScrollViewPageItem(std::string tabName, Ref<UIView> tabView)
        : tabName(std::move(tabName)),
          tabView(std::move(tabView)) {}
    std::string tabName;
    Ref<UIView> tabView;
};

class VXPTabPageScrollViewParameter : public NSObject {
public:
    long tabHeight = 40;
    Ref<UIColor> indicatorColor = UIColor::colorWithRed(9 / 255.0, 187 / 255.0, 7 / 255.0, 1);
    long indicatorHeight = 2;
    Ref<UIColor> separatorColor = UIColor::colorWithRed(199 / 255.0, 199 / 255.0, 199 / 255.0, 1);
    long separatorHeight = 1;
    double indicatorWidthFactor = 2.0 / 3.0;
    // None: RGB 85, 85, 85 / RGB 16, 187, 16 / the system font of 14.
    Ref<UIColor> titleColor;
    Ref<UIColor> selectTitleColor;
    Ref<UIFont> titleFont;
};

class VXPTabPageScrollView;

class VXPTabPageScrollViewDelegate {
public:
    virtual ~VXPTabPageScrollViewDelegate() = default;
    virtual void VXPTabPageScrollView_decorateTabButton(const Ref<VXPTabPageScrollView>&, const Ref<UIButton>&) {}
    virtual void VXPTabPageScrollView_didPageItemSelected_withTabIndex(const Ref<VXPTabPageScrollView>&,
                                                                       const Ref<VXPTabPageScrollViewPageItem>&, long) {}
};

class VXPTabPageScrollView : public UIView, public UIScrollViewDelegate {
public:
    VXPTabPageScrollView(std::vector<Ref<VXPTabPageScrollViewPageItem>> pageItems,
                         Ref<VXPTabPageScrollViewParameter> parameter = nullptr);
    void didInit() override;

    int32_t tabIndex = 0;
    Weak<VXPTabPageScrollViewDelegate> delegate;
    Ref<UIScrollView> contentView;
    std::vector<Ref<VXPTabPageScrollViewPageItem>> pageItems;
    std::vector<Ref<UIButton>> tabButtons;
    Ref<UIView> indicatorView;
    Ref<UIView> separatorView;
    Ref<VXPTabPageScrollViewParameter> parameter;

    void tabButtonTouchup(const Ref<UIButton>& button);
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void layoutSubviews() override;

private:
    // The indicator's frame under the chosen tab.
    CGRect indicatorFrame() const;
    Ref<UIView> header_;
    std::vector<Ref<UIView>> pages_;
};
