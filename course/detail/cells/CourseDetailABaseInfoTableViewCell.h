#pragma once
// The head row of the course tab: name, introduction, lesson-way and status tags, the price and
// the struck-through old price, the coupon button and the strip of guarantee badges. It reports
// the coupon tap and a tap on the "随时退" badge to its delegate.

#include <optional>
#include <string>
#include <vector>

#include "course/detail/CourseDetailViewModel.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class CertView;
class CourseDetailABaseInfoTableViewCell;

class CourseDetailABaseInfoTableViewCellDelegate {
public:
    virtual ~CourseDetailABaseInfoTableViewCellDelegate() = default;
    virtual void courseDetailABaseInfoTableViewCell_couponButtonSelected(const Ref<CourseDetailABaseInfoTableViewCell>& cell,
                                                                         const Ref<CourseInfoModel>& model) = 0;
    virtual void courseDetailABaseInfoTableViewCell_certViewTapAction(const Ref<CourseDetailABaseInfoTableViewCell>& cell,
                                                                      const std::string& url) = 0;
};

class CourseDetailABaseInfoTableViewCell : public UITableViewCell {
public:
    static constexpr double kMinimumHeight = 183;

    using UITableViewCell::UITableViewCell;
    void didInit() override;

    Weak<CourseDetailABaseInfoTableViewCellDelegate> delegate;
    Ref<CourseInfoModel> data() const { return data_; }
    void setData(const Ref<CourseInfoModel>& data);

    Ref<UILabel> nameLabel, introLabel, lessonWayLabel, statusLabel, priceLabel, originalPriceLabel;
    Ref<UIButton> couponButton;
    Ref<UIView> certView;
    std::vector<Ref<CertView>> certViews;

    static double heightWithData(const Ref<CourseInfoModel>& data);
    // "￥" and the amount: the sign 3 points smaller in the regular font, optionally struck through.
    static Ref<NSAttributedString> getPriceStr(const std::string& price, const Ref<UIFont>& font, const Ref<UIColor>& fontColor,
                                               bool hasLine);

    void loadViewData();
    void couponButtonAction();
    void certTapAction();
    void layoutSubviews() override;

private:
    Ref<CourseInfoModel> data_;
};
