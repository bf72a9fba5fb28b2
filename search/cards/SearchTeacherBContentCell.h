#pragma once
// A course row under a found teacher: a small box with the course type (type 0) or the
// teaching way (type 1), the course name, the price ("￥%g", "起/时" for one-to-one, "免费"
// when not above 0) and the sales. A folded row (height 0) shows nothing.

#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class SearchTeacherBContentCell : public BaseTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SearchTeacherBContentCell";
    using BaseTableViewCell::BaseTableViewCell;

    Ref<UIView> backView;
    Ref<UILabel> typeLable, courseNameLable, priceLable, detailLable;
    Ref<UIView> sepView;

    void setUpView() override;
    long type() const { return type_; }
    void setType(long type) { type_ = type; }
    const Json& dic() const;
    void setDic(const Json& course);
    static CGFloat heightWithData(const Json&) { return 55; }
    // "1对1", "线下班课", "直播课", "视频课"; any other type gives "".
    static std::string courseTypeName(long type);
    void courseType(long type);

    void setHighlighted(bool highlighted, bool animated) override;
    void layoutSubviews() override;

private:
    void placeTypeBox(const std::string& text);
    long type_ = 0;
    std::shared_ptr<Json> dic_;
};
