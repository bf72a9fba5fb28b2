#pragma once
// The tab bar the client draws over the platform's: one button per tab (tag 10000 + index),
// red dots on buttons (tag 20000 + index), and the switch of the tab controller's tabs.
// Tabs: 0 home, 1 subjects, 2 discover, 3 my.
#include <functional>
#include <vector>

#include "app/TabBar/RQItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "app/Base/AppNotifications.h"

inline constexpr const char* kSelectedTabBarIndexKey = "SelectedTabBarIndex";
// Any part of the client shows or hides a tab's red dot with these (user info "index").

class RQCustomTabBar : public NSObject {
public:
    static constexpr long kButtonTagBase = 10000;
    static constexpr long kBadgeTagBase = 20000;

    Ref<UITabBarController> tabBarController;
    std::vector<Ref<RQItem>> items;
    std::vector<Ref<UIButton>> tabbarItems;
    Ref<UIImage> tabBarBgImage;
    Ref<UIView> customTabBar;
    long nowSelected = 0;   // tag of the selected button
    long lastSelected = 0;  // tag of the previously selected button
    // Told of every tab tap: (index, whether the tab was already selected).
    std::function<void(long index, bool reselected)> customTabBarSelectedTabBlock;

    // The index last chosen through setSelectedIndex (or the building).
    long selectedIndex() const { return selectedIndex_; }
    // A switch by code: no block, no statistics, no stored index.
    void setSelectedIndex(long index);

    // configTabBar then createTabBar, once a tab controller is set.
    void custom();
    void configTabBar();
    void createTabBar();
    void tabBarButtonClicked(const Ref<UIButton>& button);

    void setbadgeIndex(long index);
    void hidebadgeViewAtIndex(long index);
    void hideRealTabBar();
    void hideLine(const Ref<UIView>& view, bool hidden);

private:
    Ref<UIButton> buttonWithTag(long tag) const;
    long selectedIndex_ = 0;
};
