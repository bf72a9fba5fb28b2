// Progress and rating: good-review rings of three teachers (one with no rating yet, one with
// arcs), the evaluation form's three rating bars, star scores of teacher rows, the rating
// distribution bars and the loading spinner.
#include <string>

#include "demo/widget-sheet/SheetPage.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/indicators/CustomProgressView.h"
#include "ui/widgets/indicators/HYCircleLoadingView.h"
#include "ui/widgets/indicators/MDRadialProgressView.h"
#include "ui/widgets/indicators/RatingBar.h"
#include "ui/widgets/indicators/StarImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UILabel> text(const Ref<UIView>& canvas, CGRect frame, const std::string& value, CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>(frame);
    label->setText(value);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    canvas->addSubview(label);
    return label;
}

// The title is added to the canvas after the band, so it is drawn over it. Both take the same y
// and height, which centres the text in the band.
void section(const Ref<UIView>& canvas, CGFloat y, const std::string& title) {
    auto band = make<UIView>(CGRectMake(0, y, 375, 30));
    band->setBackgroundColor(vx_grey_100());
    canvas->addSubview(band);
    text(canvas, CGRectMake(15, y, 345, 30), title, 13, vx_grey_500());
}
}  // namespace

SHEET_PAGE("rings", [](SheetContext& sheet) {
    const Ref<UIView>& canvas = sheet.canvas;
    section(canvas, 0, "老师好评率");

    // Three rings: 48 of 50 good reviews, none yet, and 7 of 10 drawn as arcs.
    const struct {
        const char* teacher;
        unsigned long total, counter;
        bool arcs;
    } rings[] = {{"王老师 · 初中数学", 50, 48, false}, {"李老师 · 少儿英语", 4, 0, false}, {"张老师 · 钢琴", 10, 7, true}};
    for (int i = 0; i < 3; ++i) {
        auto theme = MDRadialProgressTheme::standardTheme();
        theme->completedColor = vx_orange();
        theme->incompletedColor = vx_grey_200();
        theme->setThickness(10);
        // Dividers go when the ring is drawn as arcs or has more than 12 slices: 50 hides them, 4
        // shows them, and 10 hides them only because arcs is set. The padding below repeats this
        // test, so change both together; its 7 is half the thickness of 10 plus the plain padding
        // of 2.
        theme->sliceDividerHidden = rings[i].arcs || rings[i].total > 12;
        auto ring = make<MDRadialProgressView>(CGRectMake(25 + i * 120, 45, 84, 84), theme);
        // Arcs are stroked on the slice radius: pad them in by half their thickness.
        ring->setInternalPadding(rings[i].arcs || rings[i].total > 12 ? 7 : 2);
        ring->setProgressTotal(rings[i].total);
        ring->setProgressCounter(rings[i].counter);
        canvas->addSubview(ring);
        // The label is 125 wide from 5 and the ring 84 wide from 25, so their centres, 67.5 and
        // 67, line up; both move by 120 per teacher.
        auto name = text(canvas, CGRectMake(5 + i * 120, 135, 125, 20), rings[i].teacher, 12, vx_grey_600());
        name->textAlignment = NSTextAlignmentCenter;
    }

    section(canvas, 170, "评价老师");
    const char* criteria[] = {"教学态度", "专业水平", "沟通能力"};
    for (int i = 0; i < 3; ++i) {
        // Rows of 40 every 44 points leave a gap of 4; the last ends at 333, just above the next
        // band at 340.
        const CGFloat y = 205 + i * 44;
        text(canvas, CGRectMake(15, y, 80, 40), criteria[i], 14, vx_grey_600());
        auto bar = make<RatingBar>(CGRectMake(95, y, 250, 40));
        // Gives 5, 4 and 3 stars, so the three bars show different fills.
        bar->setStarNumber(5 - i);
        canvas->addSubview(bar);
    }

    section(canvas, 340, "老师评分");
    const struct {
        const char* teacher;
        float score;
    } scores[] = {{"陈老师 · 高中物理", 4.5f}, {"刘老师 · 小学语文", 3.0f}, {"杨老师 · 美术", 2.5f}};
    for (int i = 0; i < 3; ++i) {
        const CGFloat y = 375 + i * 30;
        text(canvas, CGRectMake(15, y, 200, 24), scores[i].teacher, 14, vx_grey_600());
        // The stars start 6 below the row's top, which puts their 13 points near the middle of the
        // 24-point text line.
        auto stars = make<StarImageView>(CGRectMake(220, y + 6, 67, 13), true);
        stars->disance = 2;
        stars->setScore(scores[i].score);
        canvas->addSubview(stars);
        char value[16];
        // One decimal is kept even for whole scores, so 3.0 prints as "3.0分". That is 3 digits and
        // signs plus 3 bytes of UTF-8 and the terminator, well within 16.
        std::snprintf(value, sizeof value, "%.1f分", static_cast<double>(scores[i].score));
        text(canvas, CGRectMake(295, y, 60, 24), value, 13, vx_orange());
    }

    section(canvas, 470, "评分分布（共 86 条）");
    // The shares are fractions of 1 and add up to 1. The 86 in the title above is fixed text, not
    // worked out from them.
    const struct {
        const char* label;
        double share;
    } rows[] = {{"好评", 0.82}, {"中评", 0.13}, {"差评", 0.05}};
    for (int i = 0; i < 3; ++i) {
        // y is the top of the 8-point bar. The labels start 6 higher and are 20 tall, so both have
        // their middle at y + 4.
        const CGFloat y = 510 + i * 28;
        text(canvas, CGRectMake(15, y - 6, 40, 20), rows[i].label, 13, vx_grey_600());
        auto bar = make<CustomProgressView>(CGRectMake(60, y, 240, 8));
        bar->setTrackTintColor(vx_grey_200());
        bar->setProgressTintColor(vx_orange());
        bar->setProgress(rows[i].share);
        canvas->addSubview(bar);
        // The cast cuts off decimals, so 0.5 is added first to round: 0.13 becomes 13.5 and prints
        // 13%. Without it, a product a hair below a whole number would lose a point.
        text(canvas, CGRectMake(310, y - 6, 50, 20), std::to_string(static_cast<int>(rows[i].share * 100 + 0.5)) + "%", 12,
             vx_grey_500());
    }

    // The centre is at 167 + 20 = 187, the middle of the 375-point page.
    auto spinner = make<HYCircleLoadingView>(CGRectMake(167, 605, 40, 40));
    spinner->setLineWidth(3);
    canvas->addSubview(spinner);
    spinner->startAnimation();
    sheet.settle(0.4);
});
