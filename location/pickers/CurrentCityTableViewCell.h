#pragma once
// The located-city row of the city picker: one button titled with the located city (or the
// locating state), disabled while locating.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "ui/base/BaseTableViewCell.h"

class CurrentCityTableViewCell;

class CurrentCityDelegate {
public:
    virtual ~CurrentCityDelegate() = default;
    virtual void clickedBtn(const Ref<CurrentCityTableViewCell>& cell) = 0;
};

inline constexpr const char* kCityLocatingText = "正在定位中...";

class CurrentCityTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    const std::string& data() const { return data_; }
    // Null keeps the previous text.
    void setData(const std::optional<std::string>& text);
    Weak<CurrentCityDelegate> currentDelegate;
    Ref<UIButton> button;

    void setUpView() override;
    void layoutSubviews() override;

private:
    void buttonTapped();
    std::string data_;
    Ref<UIView> container_;
};
