#pragma once
// The row of a personalised course: a square cover, the name, one detail line that depends on
// the kind of item, and a line of small outlined tags. Always 90 high.

#include <vector>

#include "home/Model/PreferCourseModel.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class PreferCourseCell : public BaseTableViewCell {
public:
    // The style argument is ignored: the row always uses the subtitle style.
    PreferCourseCell(UITableViewCellStyle style = UITableViewCellStyleSubtitle,
                     std::optional<std::string> reuseIdentifier = std::nullopt)
        : BaseTableViewCell(UITableViewCellStyleSubtitle, std::move(reuseIdentifier)) {
        (void)style;
    }
    void setUpView() override;

    static CGFloat heightWithData(const Json&) { return 90; }
    static std::string reuseIdentifierWithData(const Json&) { return "PreferCourseCell"; }
    const Ref<PreferCourseModel>& data() const { return data_; }
    void setData(const Ref<PreferCourseModel>& data);
    static void setDetailTextWithData(const Ref<PreferCourseModel>& data, const Ref<UILabel>& label);
    void addTagViewWithName(const std::string& name, size_t index);
    Ref<UIView> customContentView;
    std::vector<Ref<UILabel>> tagViews;

    void prepareForReuse() override;
    void layoutSubviews() override;
    void setHighlighted(bool highlighted, bool animated) override;

private:
    Ref<PreferCourseModel> data_;
};
