#pragma once
// A grid of city buttons, three to a line: the stored city and the hot cities of the picker.

#include <vector>

#include "app/Base/Model/CityModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/BaseTableViewCell.h"

class HotCityTableViewCell;

class HotCityCellDelgate {
public:
    virtual ~HotCityCellDelgate() = default;
    virtual void hotCityTableViewCell_didSelectData(const Ref<HotCityTableViewCell>& cell, const Ref<CityModel>& city) = 0;
};

class HotCityTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    const std::vector<Ref<CityModel>>& data() const { return data_; }
    // Null keeps the previous cities.
    void setData(const std::vector<Ref<CityModel>>* cities);
    Weak<HotCityCellDelgate> delegate;

    // The grid's height for `count` cities.
    static CGFloat cellHeight(size_t count);
    // The frame of button i in a cell of that width.
    static CGRect buttonFrame(size_t index, CGFloat cellWidth);
    static CGSize buttonSize();
    const std::vector<Ref<UIButton>>& buttons() const { return buttons_; }

    void setUpView() override;
    void layoutSubviews() override;

private:
    void buttonTapped(const Ref<UIButton>& sender);
    std::vector<Ref<CityModel>> data_;
    std::vector<Ref<UIButton>> buttons_;
    Ref<UIView> container_;
};
