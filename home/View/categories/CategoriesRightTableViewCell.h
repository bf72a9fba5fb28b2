#pragma once
// A second-level subject's grid in the right pane of the subjects tab: its subjects three to a
// line; collapsed it shows eleven and an arrow in the twelfth place that expands it.

#include <functional>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CategoriesRightTableViewCell : public UITableViewCell {
public:
    static constexpr long kTagBase = 100;
    static constexpr long kCollapsedPlaces = 12;
    static constexpr CGFloat kLineHeight = 39;
    using UITableViewCell::UITableViewCell;

    std::vector<Ref<SubjectModel>> reloadArray;
    std::vector<Ref<UIButton>> btnArray;
    bool isSelect = false;
    void setIsSelect(bool expanded) { isSelect = expanded; }
    std::function<void(const Ref<SubjectModel>&)> sendDataBlock;
    std::function<void()> reloadMoreBlock;
    void setDataArray(const std::vector<Ref<SubjectModel>>& subjects);
    // Grid lines for n shown places.
    static long cellNumberForHeight(long places) { return (places + 2) / 3; }

private:
    void BtnClick(const Ref<UIButton>& button);
    void reloadMore(const Ref<UIButton>& button);
};
