#pragma once
// A "card" block of the home page: a title bar over a row of four teachers.

#include "home/Model/HomeLocalTeacherModel.h"
#include "home/Model/HomeThemeModel.h"
#include "home/View/home/HomeCellHeaderView.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class HomeLocalGoodTeacherCell;

class LocalGoodTeacherCellDelegate {
public:
    virtual ~LocalGoodTeacherCellDelegate() = default;
    virtual void homeLocalGoodTeacherCell_didSelectBtnIndex(const Ref<HomeLocalGoodTeacherCell>& cell, long index) {
        (void)cell, (void)index;
    }
    virtual void homeLocalGoodTeacherCellClickMoreButton(const Ref<HomeLocalGoodTeacherCell>& cell) { (void)cell; }
};

// One teacher: photo with the first tag on a dark strip, the name and the second tag.
class TeacherBtn : public UIControl {
public:
    using UIControl::UIControl;
    void didInit() override;
    Ref<AsynImageView> iconImageView;
    Ref<UILabel> nameLabel, yearLabel, classlabel;
    Ref<HomeLocalTeacherModel> teacherModel;
    void setTeacherModel(const Ref<HomeLocalTeacherModel>& model);
    void setHighlighted(bool highlighted) override;
};

class HomeLocalGoodTeacherCell : public BaseTableViewCell {
public:
    static constexpr long kTagBase = 432;
    using BaseTableViewCell::BaseTableViewCell;
    void didInit() override;
    static CGFloat hegihtForObject(const Json& object);
    Weak<LocalGoodTeacherCellDelegate> delegate;
    Ref<HomeCellHeaderView> headerView;
    const Ref<HomeThemeModel>& themeModel() const { return themeModel_; }
    void setThemeModel(const Ref<HomeThemeModel>& theme);

private:
    void teacherTapped(const Ref<TeacherBtn>& button);
    void moreTapped();
    Ref<UIView> card_;
    Ref<HomeThemeModel> themeModel_;
};
