#pragma once
// A "text" block of the home page: a title bar with a refresh icon over twelve subjects drawn
// at random from the block; the refresh draws again.

#include <cstdint>
#include <functional>

#include "home/Model/HomeThemeModel.h"
#include "home/View/home/HomeCellHeaderView.h"
#include "home/View/home/HomeInterestSubjectView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class HomeInterestSubjectCell;

class HomeInterestSubjectCellDelegate {
public:
    virtual ~HomeInterestSubjectCellDelegate() = default;
    virtual void homeInterestSubjectCell_didSelectWithModel(const Ref<HomeInterestSubjectCell>& cell,
                                                            const Ref<InterestSubjectModel>& model) {
        (void)cell, (void)model;
    }
};

class HomeInterestSubjectCell : public UITableViewCell, public HomeInterestSubjectViewDelegate {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    // The random source of the picks (arc4random by default); tests set their own.
    static std::function<uint32_t()>& random();
    static CGFloat hegihtForObject(const Json&) { return 43 + HomeInterestSubjectView::heightForView() + 10; }
    Weak<HomeInterestSubjectCellDelegate> delegate;
    Ref<HomeCellHeaderView> headerView;
    Ref<HomeInterestSubjectView> interestSubjectView;
    const Ref<HomeThemeModel>& themeModel() const { return themeModel_; }
    void setThemeModel(const Ref<HomeThemeModel>& theme);
    void refreshInterestSubjectViewAnimated(bool animated);
    void refreshAction();
    void prepareForReuse() override;
    void layoutSubviews() override;
    void homeInterestSubjectViewDidSelectAtIndex(unsigned long index) override;

private:
    Ref<HomeThemeModel> themeModel_;
};
