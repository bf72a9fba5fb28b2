#pragma once
// The area picker: areas on the left, their sub-areas on the right in 40-point rows. A chosen
// sub-area goes to the delegate as a new option with its id and a display name; the first
// sub-area of an area ("全部…") reports the area's name. A first area "全部区域" stands for no
// limit: its one sub-area of that name carries no id.

#include <cstdint>
#include <string>
#include <vector>

#include "search/pickers/CategoryColumnsView.h"
#include "search/filterbar/SearchFilterOptionModel.h"

class nearClassCategoryViewDelegate {
public:
    virtual ~nearClassCategoryViewDelegate() = default;
    virtual void subjectPressed(const Ref<SearchFilterOptionModel>& option) = 0;
};

class nearClassCategoryView : public CategoryColumnsView {
public:
    static constexpr const char* kRightCellId = "rightCell";
    static constexpr const char* kAllAreas = "全部区域";
    static constexpr CGFloat kRightRowHeight = 40;
    using CategoryColumnsView::CategoryColumnsView;
    void didInit() override;

    Weak<nearClassCategoryViewDelegate> delegate;
    void setDelegate(const Weak<nearClassCategoryViewDelegate>& d) { delegate = d; }
    const std::vector<Ref<SearchFilterOptionModel>>& dataArray() const { return dataArray_; }
    void setDataArray(std::vector<Ref<SearchFilterOptionModel>> areas);
    // Selects the area or sub-area of that name (a later sub-area match wins), else the first.
    void setSubject(const std::string& name);
    // Shows leftIndex and rightIndex as selected.
    void reloadTableView();
    int64_t leftIndex = 0;
    int64_t rightIndex = 0;

protected:
    long leftCount() const override { return static_cast<long>(dataArray_.size()); }
    std::string leftName(long row) const override;
    void leftTapped(long row) override;
    long rightRowCount(long section) const override;
    Ref<UITableViewCell> rightCell(const NSIndexPath& indexPath) override;
    CGFloat rightRowHeight(const NSIndexPath&) const override { return kRightRowHeight; }
    void rightTapped(const NSIndexPath& indexPath) override;

private:
    Ref<SearchFilterOptionModel> area(int64_t index) const;
    void selectChosenChild(bool always);
    std::vector<Ref<SearchFilterOptionModel>> dataArray_;
    int64_t selectIndex_ = -1;
    bool isSelect_ = false;
};
