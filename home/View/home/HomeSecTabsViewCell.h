#pragma once
// The home page's tab band: two picture tiles side by side; a tap reports the tile's tab.

#include <vector>

#include "home/Model/HomeTabModel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class HomeSecTabsViewCell;

class HomeSecTabsViewCellDelegate {
public:
    virtual ~HomeSecTabsViewCellDelegate() = default;
    virtual void homeSecTabsViewCell_didSelectWithModel(const Ref<HomeSecTabsViewCell>& cell, const Ref<HomeTabModel>& tab) {
        (void)cell, (void)tab;
    }
};

// One tile: the tab's picture only.
class HomeSecTabItemView : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    Ref<HomeTabModel> tab;
    Ref<AsynImageView> imageView;
    void setTab(const Ref<HomeTabModel>& tab);
};

class HomeSecTabsViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    // The tile height, growing with wide screens.
    static CGFloat tileHeight();
    static CGFloat hegihtForObject(const Json& object);
    Weak<HomeSecTabsViewCellDelegate> delegate;
    const std::vector<Ref<HomeTabModel>>& tabs() const { return tabs_; }
    // Shows the first two tabs; with fewer, the tiles without a tab stay empty and report nothing.
    void setTabs(const std::vector<Ref<HomeTabModel>>& tabs);
    Ref<UIView> contentConstain, verticalLine;
    Ref<HomeSecTabItemView> leftTopItemView, rightTopItemView;

private:
    void tileTapped(const Ref<HomeSecTabItemView>& tile);
    std::vector<Ref<HomeTabModel>> tabs_;
};
