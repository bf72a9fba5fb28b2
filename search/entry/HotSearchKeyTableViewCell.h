#pragma once
// The grid of hot words at the top of the search history list: three buttons a row, a
// highlighted word in orange; a tap hands the word's dictionary to the delegate.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class HotSearchKeyTableViewCell;

class HotSearchCellDelgate {
public:
    virtual ~HotSearchCellDelgate() = default;
    virtual void hotSearchKeyTableViewCell_didSelectData(const Ref<HotSearchKeyTableViewCell>& cell, const Json& data) = 0;
};

class HotSearchKeyTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    void didInit() override;

    const Json& data() const { return data_; }
    // An array of {"name", "flag", "source"}; anything else is ignored. Lays out again either way.
    void setData(const Json& data);
    Weak<HotSearchCellDelgate> delegate;
    Ref<UIView> containerView;

    // Shuffles the words.
    void randomArray();
    // The height for a list of hot words.
    static CGFloat cellHeight(const Json& data);
    void btnClicked(const Ref<UIButton>& sender);

    void layoutSubviews() override;

private:
    Json data_ = Json::array();
};
