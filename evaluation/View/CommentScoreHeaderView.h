#pragma once
// The score summary over an evaluation list (a teacher's, the student's received ones): the
// average in large type with its stars and the number of evaluations on the left, a bar per star
// level on the right, "暂无评分" while there is no score. Filled from a reply's `additional`.

#include "evaluation/View/StarRateIProgressView.h"
#include "platform/foundation/coding/JsonFwd.h"
#include "ui/widgets/indicators/StarImageView.h"

class CommentScoreHeaderView : public UIView {
public:
    static constexpr long kFirstBarTag = 10;
    // The left column's width and the bars sit in the top 130 points.
    static constexpr CGFloat kSummaryHeight = 130;

    using UIView::UIView;
    void didInit() override;

    // Width factor of the score headers: screen width ÷ 320 on a 2× screen 667 high and on any
    // 3× screen, else 1.
    static CGFloat widthFactor();
    // A screen 480 or 568 points high.
    static bool smallScreen();

    Ref<UILabel> goodRateLabel, rateLabel;
    Ref<StarImageView> rateImgView;
    // Made on first use.
    Ref<UILabel> noRateLabel();
    Ref<StarRateIProgressView> bar(long index) const;
    void updateWithAdditional(const Json& additional);

private:
    Ref<UILabel> noRateLabel_;
};
