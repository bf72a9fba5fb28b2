/*
 * Lays out one recommended course at fixed positions and fills it from a model. didInit creates
 * the views once; setModel then stores the model and sets the picture, title and price. The tag
 * goes through stringWithCourseType, which also writes the detail and fact lines as a side effect.
 * That method reads the stored model, not an argument, so the model has to be in place before it
 * is called.
 */
#include "course/lists/RecommendCustomViewCell.h"

#include <cstdlib>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// An absent count is read as "0", and strtol gives 0 for text that doesn't start with a number, so
// bad input lowers a count instead of throwing.
long count(const Json& comment, const char* key) {
    return std::strtol(TeacherDetailViewKit::text(comment, key).value_or("0").c_str(), nullptr, 10);
}
std::string orEmpty(const std::optional<std::string>& t) { return t.value_or(""); }
}  // namespace

RecommendCustomViewCell::RecommendCustomViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}

void RecommendCustomViewCell::didInit() {
    UITableViewCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    double W = TeacherDetailViewKit::screenWidth();
    // The picture covers x 10 to 90, which is why the texts start at x 100. The grey band from y
    // 100 to 110 fills the rest of the 110-point row.
    pictureView = make<AsynImageView>(CGRect{10, 10, 80, 80});
    typeLabel = TeacherDetailViewKit::label(12, UIColor::whiteColor());
    typeLabel->setFrame({100, 12, 25, 15});
    typeLabel->setBackgroundColor(vx_blue());
    typeLabel->textAlignment = NSTextAlignmentCenter;
    typeLabel->layer()->cornerRadius = 3;
    typeLabel->layer()->masksToBounds = true;
    titleLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    titleLabel->setNumberOfLines(2);
    priceLabel = make<UILabel>(CGRect{100, 78, 60, 12});
    priceLabel->setFont(UIFont::boldSystemFontOfSize(12));
    priceLabel->textColor = vx_orange();
    factLabel = TeacherDetailViewKit::label(12, vx_grey_400());
    // Starts at W - 150 and is 140 wide, so its right-aligned text ends 10 points from the screen
    // edge.
    factLabel->setFrame({W - 150, 78, 140, 12});
    factLabel->textAlignment = NSTextAlignmentRight;
    detailLabel = TeacherDetailViewKit::label(12, vx_grey_400());
    detailLabel->setFrame({100, 60, W - 100, 10});
    separatorView = make<UIView>(CGRect{0, 100, W, 10});
    separatorView->setBackgroundColor(vx_grey_100());
    // The tag sits over the title's first line, which starts behind it.
    for (const auto& v :
         std::vector<Ref<UIView>>{pictureView, titleLabel, typeLabel, priceLabel, factLabel, detailLabel, separatorView})
        contentView()->addSubview(v);
}

// Only facetype1 counts as good. With counts 2, 1 and 0 the total is 3 and the share 66.67,
// returned as 66. The test on total avoids dividing by zero.
RecommendCustomViewCell::Rating RecommendCustomViewCell::rating(const Json& comment) {
    long good = count(comment, "facetype1");
    long total = good + count(comment, "facetype2") + count(comment, "facetype3");
    long percent = total > 0 ? static_cast<long>(static_cast<double>(good) / static_cast<double>(total) * 100) : 0;
    return {percent, total};
}

std::string RecommendCustomViewCell::stringWithCourseType(long courseType) {
    const auto& m = model_;
    auto r = rating(m ? m->comment : Json());
    std::string rated = std::to_string(r.percent) + "%好评 (" + std::to_string(r.count) + ")";
    // Cells are reused, and a type may fill just one of these lines or neither, so both are
    // emptied before the switch to drop the previous course's text.
    detailLabel->setText("");
    factLabel->setText("");
    if (!m) return "";
    switch (courseType) {
        case 1:
        // Types 1 and 2 share the fact line, such as "66%好评 (3)" followed by the address, and
        // differ in their tag.
        case 2: factLabel->setText(rated + "  " + orEmpty(m->address)); return courseType == 1 ? "1对1" : "班课";
        case 3:
            detailLabel->setText(orEmpty(m->begin_time));
            // With total_pay "5" and max_student "30" this reads "已报名5/30"; a missing value leaves
            // its place blank.
            factLabel->setText("已报名" + orEmpty(m->total_pay) + "/" + orEmpty(m->max_student));
            return "直播";
        case 4:
            detailLabel->setText(orEmpty(m->total_pay) + "人正在学习|共" + orEmpty(m->section_count) + "节课");
            factLabel->setText(rated);
            return "视频";
        default: return "";
    }
}

void RecommendCustomViewCell::setModel(const Ref<RecommendCustomViewModel>& model) {
    // Stored first because stringWithCourseType reads model_ further down.
    model_ = model;
    if (!model) return;
    double W = TeacherDetailViewKit::screenWidth();
    // A missing or empty address becomes a null URL; the grey picture is passed along in either
    // case.
    auto url = model->photo_url && !model->photo_url->empty() ? NSURL::URLWithString(*model->photo_url) : nullptr;
    pictureView->setAliyunImageWithURL(url, UIImage::imageNamed("ic_back_picture_gary"));
    std::string name = orEmpty(model->name);
    auto font = UIFont::systemFontOfSize(14);
    double h = NSString_utils::stringSizeWithFont(name, font, {W - 110, 35}).height;
    // The leading spaces push the name to the right of the tag, which covers x 100 to 125.
    titleLabel->setText("        " + name);
    // A measured height above 20 means the name wrapped, so the label gets 35 points for two
    // lines; a name measured at 17 keeps 17.
    titleLabel->setFrame({100, 10, W - 110, h > 20 ? 35 : h});
    priceLabel->setText("￥" + orEmpty(model->price));
    // A missing type parses to 0, which falls to the default case: an empty tag and blank lines.
    typeLabel->setText(stringWithCourseType(std::strtol(orEmpty(model->course_type).c_str(), nullptr, 10)));
}
