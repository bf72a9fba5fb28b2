#pragma once
// Five stars showing a score: whole stars up to the score, a half star for a fraction of one
// half or more, empty stars for the rest. The star views carry the tags 3454 to 3458.

#include <string>

#include "platform/uikit/images/UIImageView.h"

class StarImageView : public UIImageView {
public:
    static constexpr long kFirstStarTag = 3454;

    // The form every caller uses: distance 3 and the client's three star pictures.
    StarImageView(CGRect frame, bool isSeparateStar);
    // No picture names: the caller sets them and the distance.
    explicit StarImageView(CGRect frame = CGRectZero);
    void didInit() override;

    float score() const { return score_; }
    void setScore(float score);
    float disance = 0;
    std::string paddingImageWholeName;
    std::string starImagehalfName;
    std::string backgroundImageWholeName;
    bool isSeparateStar = false;  // kept for callers; the drawing does not consult it

    void layoutSubviews() override;

private:
    bool named_ = false;
    float score_ = 0;
};
