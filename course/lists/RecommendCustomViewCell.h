#pragma once
// One recommended course in a list of 110-point rows: picture, type tag, title, price and the
// facts its course type shows (good rating share and address, enrolment, learners).

#include <string>

#include "app/Base/Model/RecommendCustomViewModel.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class AsynImageView;

class RecommendCustomViewCell : public UITableViewCell {
public:
    static constexpr double kHeight = 110;

    RecommendCustomViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
    void didInit() override;

    Ref<RecommendCustomViewModel> model() const { return model_; }
    void setModel(const Ref<RecommendCustomViewModel>& model);

    Ref<AsynImageView> pictureView;
    Ref<UILabel> typeLabel, titleLabel, detailLabel, priceLabel, factLabel;
    Ref<UIView> separatorView;

    // The tag text of a course type; fills the detail and fact lines as it goes.
    std::string stringWithCourseType(long courseType);
    struct Rating {
        long percent, count;
    };
    // Good share (truncated) and number of ratings from the comment counts; 0 % without ratings.
    static Rating rating(const Json& comment);

private:
    Ref<RecommendCustomViewModel> model_;
};
