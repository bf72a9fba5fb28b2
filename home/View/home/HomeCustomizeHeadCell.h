#pragma once
// The head row of the personalised courses: "为你定制", the time of the shown reply and the
// link "选择兴趣" with an arrow.

#include <optional>

#include "home/Model/HomeThemeModel.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/BaseTableViewCell.h"

class HomeCustomizeHeadCell;

class HomeCustomizeHeadCellDelegate {
public:
    virtual ~HomeCustomizeHeadCellDelegate() = default;
    virtual void homeCustomizeHeadCellClickMoreButton(const Ref<HomeCustomizeHeadCell>& cell) = 0;
};

class HomeCustomizeHeadView : public UIButton {
public:
    using UIButton::UIButton;
    void didInit() override;
    Ref<UILabel> textLabel, updateTimeLabel;
    void setTitle(const std::optional<std::string>& title, UIControlState state);
};

class HomeCustomizeHeadCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    static CGFloat heightWithData(const Json&) { return 48; }
    Weak<HomeCustomizeHeadCellDelegate> delegate;
    Ref<HomeCustomizeHeadView> headView;
    const Ref<HomeThemeModel>& data() const { return data_; }
    void setData(const Ref<HomeThemeModel>& data);
    void setUpdateDate(const std::optional<NSDate>& date);
    // "HH:mm已更新" for the date, in the device time zone.
    static std::string updateText(const NSDate& date);

private:
    void headTapped();
    Ref<HomeThemeModel> data_;
    std::optional<NSDate> updateDate_;
};

// The last row of the personalised courses: one fixed line.
class HomeCustomizeFootCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    void setUpView() override;
    static CGFloat heightWithData(const Json&) { return 37; }
    Ref<UIView> footerView;
    Ref<UILabel> footerLabel;
};
