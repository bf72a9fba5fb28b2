#pragma once
// The first row of the home page: the category entries, eight to a page in two rows of four,
// paged sideways; a tap reports the entry's index across pages.

#include <vector>

#include "home/Model/HomeCategoryModel.h"
#include "platform/uikit/controls/UIPageControl.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class HomeCategoryCell;

class HomeCategoryCellDelegate {
public:
    virtual ~HomeCategoryCellDelegate() = default;
    virtual void homeCategoryCell_didSelectBtnIndex(const Ref<HomeCategoryCell>& cell, long index) { (void)cell, (void)index; }
};

class HomeCategoryCell : public UITableViewCell, public UIScrollViewDelegate {
public:
    static constexpr long kPerPage = 8;
    static constexpr long kTagBase = 1000;
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    static CGFloat hegihtForObject(const Json& object);
    Weak<HomeCategoryCellDelegate> delegate;
    const std::vector<Ref<HomeCategoryModel>>& categoryModels() const { return categoryModels_; }
    void setCategoryModels(const std::vector<Ref<HomeCategoryModel>>& models);
    Ref<UIScrollView> contentScrollView;
    Ref<UIPageControl> pageControl();

    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

private:
    void entryTapped(const Ref<UIControl>& entry);
    std::vector<Ref<HomeCategoryModel>> categoryModels_;
    bool hasModels_ = false;
    Ref<UIPageControl> pageControl_;
};
