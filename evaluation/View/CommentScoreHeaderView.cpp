/*
 * Builds the score summary once in didInit and refills it from JSON with each updateWithAdditional
 * call. The five bars are found again by tag and filled first, whatever the left column will show.
 * That column then takes one of three forms: a single notice when there are no evaluations, a
 * notice with the count when there is no average, or the average with stars and count. Each form
 * sets the visibility of the labels it depends on, so replies can follow one another in any order.
 */
#include "evaluation/View/CommentScoreHeaderView.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// A row's caption and the keys of its count and rate inside total_score.
struct ScoreBar {
    const char* text;
    const char* count;
    const char* rate;
};
// The order matters: entry i fills the bar tagged kFirstBarTag + i, so five stars are at the top.
constexpr ScoreBar kScoreBars[] = {{"5星", "five", "five_rate"},
                                   {"4星", "four", "four_rate"},
                                   {"3星", "three", "three_rate"},
                                   {"2星", "two", "two_rate"},
                                   {"1星", "one", "one_rate"}};

CGFloat scoreHeaderBottom(const Ref<UIView>& v) { return v->frame().origin.y + v->frame().size.height; }

// Accepts a number or a numeric string, so 4.5 and "4.5" give the same value. Other types, and
// text that does not start with a number, give 0.
double scoreNumber(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return std::atof(v.get<std::string>().c_str());
    return 0;
}

}  // namespace

bool CommentScoreHeaderView::smallScreen() {
    const CGFloat h = UIScreen::mainScreen()->bounds().size.height;
    return h == 480 || h == 568;
}

CGFloat CommentScoreHeaderView::widthFactor() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    // A 2× screen of 375 × 667 gives 375 / 320 = 1.171875.
    if ((screen->scale() == 2 && size.height == 667) || screen->scale() == 3) return size.width / 320;
    return 1;
}

void CommentScoreHeaderView::didInit() {
    UIView::didInit();
    const CGFloat V = frame().size.width, k = widthFactor();
    setBackgroundColor(UIColor::whiteColor());
    auto strip = make<UIView>(CGRect{0, 0, V, 10});
    strip->setBackgroundColor(vx_grey_100());
    addSubview(strip);

    goodRateLabel = make<UILabel>(CGRect{0, 25, 128 * k, 25});
    goodRateLabel->setFont(UIFont::boldSystemFontOfSize(24));
    goodRateLabel->textColor = vx_grey_500();
    goodRateLabel->setBackgroundColor(UIColor::clearColor());
    goodRateLabel->textAlignment = NSTextAlignmentCenter;
    addSubview(goodRateLabel);
    // 64 * k is the middle of the left column, and 35 is about half the stars' width of 67.
    rateImgView = make<StarImageView>(CGRect{64 * k - 35, scoreHeaderBottom(goodRateLabel) + 10, 67, 13}, true);
    rateImgView->setScore(0);
    rateImgView->setHidden(true);
    addSubview(rateImgView);
    rateLabel = make<UILabel>(CGRect{0, scoreHeaderBottom(rateImgView) + 10, 128 * k, 16});
    rateLabel->setFont(UIFont::systemFontOfSize(11 * k));
    rateLabel->textColor = vx_grey_500();
    rateLabel->setBackgroundColor(UIColor::clearColor());
    rateLabel->textAlignment = NSTextAlignmentCenter;
    rateLabel->setHidden(true);
    addSubview(rateLabel);
    auto divider = make<UILabel>(CGRect{128 * k, 20, 0.5, 100});
    divider->setBackgroundColor(vx_grey_200());
    addSubview(divider);

    // Both variants end at the same right edge, 320 * k - 14.5: with k = 1 the bars run from 148.5
    // for 157 points, or on a small screen from 143.5 for 162.
    const CGFloat barX = 128 * k + 0.5 + (smallScreen() ? 15 : 20) * k;
    const CGFloat barWidth = (smallScreen() ? 177 : 172) * k - 15;
    CGFloat y = 20;
    for (long i = 0; i < 5; ++i, y += 20) {
        auto bar = make<StarRateIProgressView>(CGRect{barX, y, barWidth, 20});
        bar->tag = kFirstBarTag + i;
        addSubview(bar);
    }
}

// Calling this creates the label and adds it to the view, so code that only wants to hide it
// should test noRateLabel_ instead.
Ref<UILabel> CommentScoreHeaderView::noRateLabel() {
    if (!noRateLabel_) {
        noRateLabel_ = make<UILabel>(CGRect{0, 10, 128 * widthFactor(), 120});
        noRateLabel_->setFont(UIFont::boldSystemFontOfSize(14));
        noRateLabel_->textColor = UIColor::colorWithRed(156 / 255.0, 156 / 255.0, 156 / 255.0, 1);
        noRateLabel_->setBackgroundColor(UIColor::clearColor());
        noRateLabel_->textAlignment = NSTextAlignmentCenter;
        addSubview(noRateLabel_);
    }
    return noRateLabel_;
}

// Null when no subview has the tag or the tagged view is of another type.
Ref<StarRateIProgressView> CommentScoreHeaderView::bar(long index) const {
    for (const auto& v : subviews())
        if (v->tag == kFirstBarTag + index) return std::dynamic_pointer_cast<StarRateIProgressView>(v);
    return nullptr;
}

void CommentScoreHeaderView::updateWithAdditional(const Json& additional) {
    const Json& score = jsonObject(additional, "total_score");
    // Without a total_score object the bars are set to zero, so no figures remain from an earlier
    // reply.
    const bool hasScore = score.is_object();
    for (long i = 0; i < 5; ++i) {
        auto row = bar(i);
        if (!row) continue;
        const ScoreBar& b = kScoreBars[i];
        row->setStarText(b.text, hasScore ? scoreNumber(jsonValue(score, b.rate)) : 0,
                         hasScore ? jsonText(score, b.count, "0") : "0");
    }
    const std::string total = jsonText(additional, "user_total_number", "0");
    // A total that is not numeric reads as 0 and also counts as no evaluations.
    if (std::atol(total.c_str()) == 0) {
        noRateLabel()->setText("暂无评分");
        noRateLabel()->setHidden(false);
        rateLabel->setHidden(true);
        goodRateLabel->setHidden(true);
        rateImgView->setHidden(true);
        return;
    }
    if (noRateLabel_) noRateLabel_->setHidden(true);
    rateLabel->setHidden(false);
    goodRateLabel->setHidden(false);
    rateImgView->setHidden(false);
    rateLabel->setText("来自" + total + "条学习评价");
    const double value = scoreNumber(jsonValue(additional, "average"));
    // There are evaluations but no usable average: the notice takes the place of the large figure,
    // and the count stays visible.
    if (value <= 0) {
        goodRateLabel->setText("暂无评分");
        rateImgView->setHidden(true);
        return;
    }
    rateImgView->setScore(float(value));
    auto text = make<NSMutableAttributedString>(jsonText(additional, "average", "0") + "分");
    TextAttributes unit;
    unit.font = UIFont::systemFontOfSize(14);
    // Shrinks only the unit, the last character: in "4.8分" the range is {3, 1}.
    text->addAttributes(unit, NSRange{text->length() - 1, 1});
    goodRateLabel->setAttributedText(text);
}
