/*
 * Keeps a city beside the label showing its name and changes the background on highlight;
 * setUpView has to run before setData, which writes into nameLabel.
 */
#pragma once
// One city of a letter section of the city picker.

#include "app/Base/Model/CityModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class CityTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    Ref<CityModel> data() const { return data_; }
    void setData(const Ref<CityModel>& city);
    Ref<UILabel> nameLabel;

    void setUpView() override;
    void setHighlighted(bool highlighted, bool animated) override;

private:
    Ref<CityModel> data_;
    Ref<UIView> background_;
};
