#pragma once
// A second form of the home tab band: one large tile on the left (picture over a title and a
// subtitle) and two small tiles stacked on the right (picture beside a title and a subtitle).

#include <vector>

#include "home/Model/HomeTabModel.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class HomeTabsViewCell;

class HomeTabsViewCellDelegate {
public:
    virtual ~HomeTabsViewCellDelegate() = default;
    virtual void homeTabsViewCell_didSelectWithModel(const Ref<HomeTabsViewCell>& cell, const Ref<HomeTabModel>& tab) {
        (void)cell, (void)tab;
    }
};

// The common part of both tiles: the tab, its picture and two texts; grey while highlighted.
class HomeTabItemBase : public UIControl {
public:
    using UIControl::UIControl;
    Ref<HomeTabModel> tab;
    Ref<AsynImageView> imageView;
    Ref<UILabel> titleLabel;
    Ref<UILabel> subTitleLabel;
    void setTab(const Ref<HomeTabModel>& tab);
    void setHighlighted(bool highlighted) override;

protected:
    void makeViews();
};

// The large tile: picture centred above the title and the subtitle.
class _HomeTabItemBigView : public HomeTabItemBase {
public:
    using HomeTabItemBase::HomeTabItemBase;
    void didInit() override;
};

// A small tile: picture at the left, title and subtitle beside it.
class _HomeTabItemView : public HomeTabItemBase {
public:
    using HomeTabItemBase::HomeTabItemBase;
    void didInit() override;
};

class HomeTabsViewCell : public UITableViewCell {
public:
    static constexpr CGFloat kBandHeight = 105;
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    static CGFloat hegihtForObject(const Json& object);
    Weak<HomeTabsViewCellDelegate> delegate;
    const std::vector<Ref<HomeTabModel>>& tabs() const { return tabs_; }
    // The large tile shows the first tab, the upper small tile the second, the lower one the
    // last; a tile without a tab stays empty and reports nothing.
    void setTabs(const std::vector<Ref<HomeTabModel>>& tabs);
    Ref<UIView> contentConstain, verticalLine;
    Ref<_HomeTabItemBigView> leftItemView;
    Ref<_HomeTabItemView> rightTopItemView, rightBottomItemView;

private:
    void tileTapped(const Ref<HomeTabItemBase>& tile);
    std::vector<Ref<HomeTabModel>> tabs_;
};
