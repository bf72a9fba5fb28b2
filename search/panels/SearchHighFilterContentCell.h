#pragma once
// A row of the advanced filter panel: the filter's title and its options as buttons, single or
// multiple choice by the filter's key. A choice is written straight into the row's item.

#include <string>
#include <vector>

#include "platform/uikit/text/UILabel.h"
#include "search/filters/FilterItem.h"
#include "ui/base/BaseTableViewCell.h"

class HighFilterButton;

class SearchHighFilterContentCellDelegate {
public:
    virtual ~SearchHighFilterContentCellDelegate() = default;
    // After a choice in the "授课方" row, also when it was already chosen.
    virtual void searchHighFilteContentCellDidSelectClass(const Ref<FilterItem>& item) = 0;
};

// One option of a row: its button title and the value it stores (nothing for "不限").
struct HighFilterOption {
    std::string name;
    FilterValue value;
};

class SearchHighFilterContentCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr long kFirstTag = 100;

    Ref<FilterItem> filterItem;
    std::vector<HighFilterOption> dataArray;
    Ref<UILabel> titleLabel;
    Weak<SearchHighFilterContentCellDelegate> delegate;

    // The options of a key, in order; none for a key the panel does not know.
    static const std::vector<HighFilterOption>& optionsForKey(const std::string& key);
    static bool isMultipleChoice(const std::string& key);
    static CGFloat heightForCellWithData(const Ref<FilterItem>& item);

    void cellForData(const Ref<FilterItem>& item);
    void updateView();
    void btnclick(const Ref<NSObject>& sender);
    std::vector<Ref<HighFilterButton>> buttons() const;

    void setUpView() override;

private:
    bool optionSelected(size_t index) const;
};
