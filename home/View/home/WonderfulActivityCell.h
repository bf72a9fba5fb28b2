/*
 * Declares the cell, its picture item and the delegate through which a tapped item's model leaves
 * the cell; the theme given to setThemeModel determines the rows.
 */
#pragma once
// An "activity" block of the home page: activity pictures two to a row, at most two rows.

#include "home/Model/HomeActivityModel.h"
#include "home/Model/HomeThemeModel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class WonderfulActivityCell;

class WonderfulActivityCellDelegate {
public:
    virtual ~WonderfulActivityCellDelegate() = default;
    virtual void wonderfulActivityCell_didSelectWithModel(const Ref<WonderfulActivityCell>& cell,
                                                          const Ref<HomeActivityModel>& model) {
        (void)cell, (void)model;
    }
};

class WonderfulActivityItemView : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    // Design height before scaling; itemHeight turns it into the height used on screen.
    static CGFloat height() { return 80; }
    Ref<HomeActivityModel> data;
    Ref<AsynImageView> imageView;
    void setData(const Ref<HomeActivityModel>& model);
};

class WonderfulActivityCell : public UITableViewCell {
public:
    // Items are tagged from here upwards and must stay below 1000, where the line tags begin.
    static constexpr long kItemTagBase = 100;
    using UITableViewCell::UITableViewCell;
    void didInit() override;
    static CGFloat itemHeight();
    // Integer division drops an unpaired activity: 1 gives 0 rows, 3 gives 1, and 4 or more give
    // 2.
    static long rowsFor(size_t count) { return std::min<long>(2, static_cast<long>(count / 2)); }
    static CGFloat hegihtForObject(const Ref<HomeThemeModel>& theme);
    // Weak, so the cell does not keep its delegate alive; a delegate that is gone is skipped.
    Weak<WonderfulActivityCellDelegate> delegate;
    const Ref<HomeThemeModel>& themeModel() const { return themeModel_; }
    void setThemeModel(const Ref<HomeThemeModel>& theme);

private:
    void itemTapped(const Ref<WonderfulActivityItemView>& item);
    Ref<HomeThemeModel> themeModel_;
};
