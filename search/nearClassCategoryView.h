#pragma once
// The two-column area picker: areas on the left, their sub-areas on the right; the chosen entry
// is handed over as a new option with its id and name.

#include <string>
#include <vector>

#include "search/CategoryColumnsView.h"
#include "search/SearchFilterOptionModel.h"

class nearClassCategoryViewDelegate {
public:
    virtual ~nearClassCategoryViewDelegate() = default;
    virtual void subjectPressed(const Ref<SearchFilterOptionModel>& option) = 0;
};

class nearClassCategoryView : public CategoryColumnsView {
public:
    using CategoryColumnsView::CategoryColumnsView;

    Weak<nearClassCategoryViewDelegate> delegate;
    const std::vector<Ref<SearchFilterOptionModel>>& dataArray() const { return dataArray_; }
    // A first area named "全部区域" gets a single sub-area of that name; starts at the first area.
    void setDataArray(std::vector<Ref<SearchFilterOptionModel>> areas);
    // Marks the area or sub-area of that name (else the first) and shows its area.
    void setSubject(const std::string& name);
    const std::string& markedName() const { return marked_; }

protected:
    long leftCount() const override { return static_cast<long>(dataArray_.size()); }
    std::string leftName(long index) const override;
    bool leftMarked(long index) const override;
    long rightCount() const override { return rightCountOf(selectedLeft()); }
    long rightCountOf(long left) const override;
    std::string rightName(long index) const override;
    bool rightMarked(long index) const override;
    void pickLeft(long index) override;
    void pickRight(long index) override;

private:
    Ref<SearchFilterOptionModel> right(long index) const;
    void hand(const Ref<SearchFilterOptionModel>& option);
    std::vector<Ref<SearchFilterOptionModel>> dataArray_;
    std::string marked_;
};
