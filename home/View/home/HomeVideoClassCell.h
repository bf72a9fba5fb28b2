#pragma once
// A "rich" block of the home page: a title bar and four video-course tiles in two rows.

#include "home/Model/HomeThemeModel.h"
#include "home/Model/VideoClassModel.h"
#include "home/View/home/HomeCellHeaderView.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class HomeVideoClassCell;

class HomeVideoClassCellDelegate {
public:
    virtual ~HomeVideoClassCellDelegate() = default;
    virtual void homeVideoClassCell_didSelectWithModel(const Ref<HomeVideoClassCell>& cell, const Ref<VideoClassModel>& model) {
        (void)cell, (void)model;
    }
    virtual void homeVideoClassCellClickMoreButton(const Ref<HomeVideoClassCell>& cell) { (void)cell; }
};

// One video tile: cover with the title over it, badge, avatar, play mark and two tag lines.
class HomePageBtn : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    Ref<VideoClassModel> data;
    Ref<AsynImageView> iconImageView, hotImageView, avatarImageView, playButton;
    Ref<UILabel> textLabel, primaryLabel, secondLabel;
    void setData(const Ref<VideoClassModel>& model);
    void layoutSubviews() override;
    void setHighlighted(bool highlighted) override;
};

class HomeVideoClassCell : public BaseTableViewCell {
public:
    static constexpr long kTileTagBase = 537;
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    void didInit() override;

    // The tile height f and the cover height c of the current screen.
    static CGFloat tileHeight();
    static CGFloat coverHeight();
    static CGFloat hegihtForObject(const Json& object);
    Weak<HomeVideoClassCellDelegate> delegate;
    Ref<HomeCellHeaderView> headerView;
    const Ref<HomeThemeModel>& themeModel() const { return themeModel_; }
    void setThemeModel(const Ref<HomeThemeModel>& theme);

private:
    void tileTapped(const Ref<HomePageBtn>& tile);
    void moreTapped();
    Ref<HomeThemeModel> themeModel_;
};
