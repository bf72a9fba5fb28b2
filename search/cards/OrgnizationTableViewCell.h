#pragma once
// A row of the institution results and of the map's institution list: the card 5 below the
// row's top, or under the other-city banner for the first institution of another city.

#include "platform/uikit/scrolling/UITableView.h"
#include "search/cards/SearchOrgnizationContentView.h"
#include "ui/base/BaseTableViewCell.h"

class OrgnizationTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "OrgnizationTableViewCell";
    static constexpr const char* kOtherCityNotice = "以下是其他城市可视频上课的机构";
    using BaseTableViewCell::BaseTableViewCell;

    Ref<SearchOrgnizationContentView> cellContentView;
    Ref<UIView> unLocalView();
    void setUpView() override;
    // A reused row of the table, or a new one with no selection look.
    static Ref<OrgnizationTableViewCell> dequeue(const Ref<UITableView>& table);
    // Nothing for a null institution.
    void setModel(const Ref<SearchOrgnizationModel>& org);
    // 110, or 164 with the banner.
    static CGFloat heightForModel(const Ref<SearchOrgnizationModel>& org);
    void setHighlighted(bool highlighted, bool animated) override;

private:
    Ref<UIView> unLocalView_;
};
