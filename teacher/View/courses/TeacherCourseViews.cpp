// The course row, the course group's expand footer and the past-courses row.

#include <cmath>
#include <numbers>

#include "app/Base/NSString+utils.h"
#include "foundation/common/UIColor+HSV.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "teacher/View/courses/TeacherCourseTableViewCell.h"
#include "teacher/View/courses/TeacherDetaiHistoryCourseTableViewCell.h"
#include "teacher/View/courses/TeacherDetailCourseFooterView.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/labels/LineLabel.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

namespace {

// Measures text against the screen width less 10 points each side, with a height limit so large
// that it never cuts the result. Both the row height and the label frames come from here, so this
// width has to agree with the W - 20 labels set up in didInit.
double wrappedHeight(const std::string& text, double size) {
    return NSString_utils::stringHeightWithFont(text, UIFont::systemFontOfSize(size), {screenWidth() - 20, 1e7});
}

// Tags that are missing, not a JSON array or an empty array all count as no tags. The height and
// the layout both ask this function, so they reserve the tag strip under the same condition.
bool hasTags(const Ref<TeacherDetailCourseModel>& c) { return c && c->tags.is_array() && !c->tags.empty(); }

// Blank-only text must return early, because a is then npos and cannot be used as a start. For "
// 12 " a is 2 and b is 3, so substr(2, 2) gives "12".
std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A price that shows: present and not "0" once blanks are trimmed ("0.00" is a price).
bool shownPrice(const std::optional<std::string>& price) { return price && trimmed(*price) != "0"; }

}  // namespace

// --- course row

void TeacherCourseTableViewCell::didInit() {
    UITableViewCell::didInit();
    // A cell created without a width falls back to the screen width, so the label widths below
    // don't come out negative.
    const double W = frame().size.width > 0 ? frame().size.width : screenWidth();
    auto background = make<UIView>();
    background->setBackgroundColor(UIColor::whiteColor());
    background->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    setBackgroundView(background);
    setBackgroundColor(UIColor::whiteColor());
    auto selected = make<UIView>();
    selected->setBackgroundColor(vx_grey_300());
    setSelectedBackgroundView(selected);
    titleLabel = label(16, vx_grey_600());
    // For the title and description only x and width from these starting frames last; layoutCourse
    // recomputes y and height for each course.
    titleLabel->setFrame({10, 15, W - 20, 15});
    titleLabel->setNumberOfLines(2);
    descLabel = label(13, vx_grey_400());
    descLabel->setFrame({10, 40, W - 20, 13});
    descLabel->setNumberOfLines(0);
    priceLabel = label(16, vx_orange_600());
    priceLabel->setFrame({10, 68, 30, 16});
    originLabel = make<LineLabel>(CGRect{10, 70, 30, 12});
    originLabel->setFont(UIFont::systemFontOfSize(12));
    originLabel->textColor = vx_grey_400();
    originLabel->setBackgroundColor(UIColor::clearColor());
    accessoryButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Taps on it select the row.
    accessoryButton->userInteractionEnabled = false;
    accessoryButton->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    accessoryButton->autoresizingMask =
        UIViewAutoresizing(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin);
    accessoryButton->addTarget(self<TeacherCourseTableViewCell>(), &TeacherCourseTableViewCell::accessoryButtonAction,
                               UIControlEventTouchUpInside);
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{titleLabel, descLabel, priceLabel, originLabel, accessoryButton})
        contentView()->addSubview(v);
    lineView = make<UIView>(CGRect{10, 0, W - 10, 0.5});
    lineView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    lineView->setBackgroundColor(vx_grey_200());
    // The line goes on the cell itself rather than in contentView, and its flexible width keeps it
    // running from x = 10 to the right edge.
    addSubview(lineView);
}

void TeacherCourseTableViewCell::setCourseModel(const Ref<TeacherDetailCourseModel>& course) {
    // The test is on the object, so a course edited in place and set again is not redrawn.
    if (course == courseModel_) return;
    courseModel_ = course;
    layoutCourse();
}

// Adds up the same steps layoutCourse takes and must change together with it. The closing 45 is
// the 15 gap above the price, its 15 height and 15 below. A name 20 high with no description or
// tags gives 20 + 15 + 45 = 80, with the price at y = 50 to 65.
double TeacherCourseTableViewCell::heightForCourseModel(const Ref<TeacherDetailCourseModel>& course) {
    if (!course) return 45;
    double h = wrappedHeight(course->name.value_or(""), 16) + 15;
    if (!isEmpty(course->desc)) h += wrappedHeight(*course->desc, 13) + 10;
    if (hasTags(course)) h += 25;
    return h + 45;
}

// Places everything from top to bottom, with bottom holding the lower edge of the last part shown,
// so an absent description or tag strip leaves no gap. Cells are reused, so each optional part
// must be set or hidden on every pass. A null course leaves an empty title and the free label.
void TeacherCourseTableViewCell::layoutCourse() {
    const auto& c = courseModel_;
    const double S = screenWidth();
    CGRect t = titleLabel->frame();
    titleLabel->setText(c ? c->name.value_or("") : "");
    titleLabel->setFrame({t.origin.x, 15, t.size.width, wrappedHeight(c ? c->name.value_or("") : "", 16)});
    double bottom = titleLabel->frame().origin.y + titleLabel->frame().size.height;
    if (c && !isEmpty(c->desc)) {
        descLabel->setHidden(false);
        descLabel->setText(*c->desc);
        CGRect d = descLabel->frame();
        descLabel->setFrame({d.origin.x, bottom + 10, d.size.width, wrappedHeight(*c->desc, 13)});
        bottom = descLabel->frame().origin.y + descLabel->frame().size.height;
    } else {
        descLabel->setHidden(true);
    }
    // Tag labels are built anew for each course, so the old ones must leave the view first or they
    // would stay on screen under the new ones.
    for (const auto& l : tagLabels) l->removeFromSuperview();
    tagLabels.clear();
    if (hasTags(c)) {
        double x = 10;
        auto font = UIFont::systemFontOfSize(10);
        for (const auto& tag : c->tags) {
            std::string text = jsonAsText(tag).value_or("");
            auto l = label(10, vx_blue());
            l->textAlignment = NSTextAlignmentCenter;
            l->setText(text);
            l->layer()->borderColor = vx_blue();
            // One physical pixel: at a screen scale of 2 the border is 0.5 points wide.
            l->layer()->borderWidth = 1 / screenScale();
            l->layer()->cornerRadius = 1.5;
            // The extra 10 leaves 5 points on each side of the centred text. Texts 30 and 40 wide
            // give labels at x = 10, width 40, and x = 55, width 50.
            double w = NSString_utils::stringLengthWithFont(text, font) + 10;
            l->setFrame({x, bottom + 10, w, 15});
            contentView()->addSubview(l);
            tagLabels.push_back(l);
            x += w + 5;
        }
        // The 10 gap plus the 15 label height. Tags run on in a single line without wrapping, so
        // this is the same for any number of them and matches the 25 in heightForCourseModel.
        bottom += 25;
    }
    auto priceFont = UIFont::systemFontOfSize(16);
    // Keeps the unstyled text for measuring the label. The whole string is measured at size 16
    // although the currency sign is drawn at 12, so the label is slightly wider than its text.
    std::string plain;
    if (c && shownPrice(c->price)) {
        plain = "￥" + *c->price;
        priceLabel->textColor = vx_orange_600();
        priceLabel->setAttributedText(styledText({{"￥", 12, vx_orange_600()}, {*c->price, 16, vx_orange_600()}}));
    } else {
        plain = "免费";
        // Drops the styled price a previous course may have left before the plain text and its
        // colour are set.
        priceLabel->setAttributedText(nullptr);
        priceLabel->textColor = vx_green();
        priceLabel->setText(plain);
    }
    priceLabel->setFrame({10, bottom + 15, NSString_utils::stringLengthWithFont(plain, priceFont), 15});
    CGRect p = priceLabel->frame();
    if (c && shownPrice(c->originalPrice)) {
        originLabel->setHidden(false);
        std::string old = "￥" + *c->originalPrice;
        originLabel->setText(old);
        // Starts 6 points after the measured price, so the price label needs its frame first.
        originLabel->setFrame(
            {p.origin.x + p.size.width + 6, p.origin.y + 2, NSString_utils::stringLengthWithFont(old, originLabel->font()), 12});
    } else {
        originLabel->setHidden(true);
    }
    if (c && c->buttonText) {
        accessoryButton->setHidden(false);
        accessoryButton->setTitle(*c->buttonText, UIControlStateNormal);
        double T = NSString_utils::stringLengthWithFont(*c->buttonText, accessoryButton->titleLabel()->font());
        // Uses the computed height because the cell's bounds may still be those of the row it
        // showed before.
        double rowH = heightForCourseModel(c);
        double rowW = bounds().size.width > 0 ? bounds().size.width : S;
        // Leaves 10 points to the right and below. With a title 48 wide in a row 375 wide, x is
        // 307 and the width 58, so the button ends at 365; its 26 height starts 36 above the
        // bottom.
        accessoryButton->setFrame({rowW - T - 20, rowH - 36, T + 10, 26});
        // Any value other than "green" or "gray" gives orange.
        Ref<UIColor> colour = c->buttonColor == "green" ? vx_green() : c->buttonColor == "gray" ? vx_grey_400() : vx_orange();
        accessoryButton->setTitleColor(colour, UIControlStateNormal);
        accessoryButton->setTitleColor(UIColor_HSV::multiplyHue(colour, 1, 1, 0.8), UIControlStateHighlighted);
        accessoryButton->layer()->borderColor = colour;
        accessoryButton->layer()->borderWidth = 1;
        accessoryButton->layer()->cornerRadius = 2;
    } else {
        accessoryButton->setHidden(true);
    }
}

void TeacherCourseTableViewCell::accessoryButtonAction() {
    if (clickBtnBlock) clickBtnBlock(courseModel_);
}

void TeacherCourseTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect b = bounds();
    // Stretches the content over the full row after the base class has laid it out, since the
    // course positions are worked out for the whole row.
    contentView()->setFrame(b);
    if (backgroundView()) backgroundView()->setFrame(b);
    if (selectedBackgroundView()) selectedBackgroundView()->setFrame(b);
    if (!accessoryButton->isHidden()) {
        CGRect f = accessoryButton->frame();
        // Anchors the button again to the real bounds, with the same 10 point margins, because
        // layoutCourse may have run before the row had its final size.
        accessoryButton->setFrame({b.size.width - f.size.width - 10, b.size.height - 36, f.size.width, f.size.height});
    }
}

// --- expand footer

void TeacherDetailCourseFooterView::didInit() {
    UITableViewHeaderFooterView::didInit();
    auto content = contentView();
    content->setBackgroundColor(UIColor::whiteColor());
    double w = content->bounds().size.width > 0 ? content->bounds().size.width : screenWidth();
    auto line = make<UIView>(CGRect{10, 0, w - 10, 0.5});
    line->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    line->setBackgroundColor(vx_grey_200());
    content->addSubview(line);
    arrowBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    arrowBtn->setFrame({0, 0, w, 37});
    arrowBtn->setTitle(expandTitle_, UIControlStateNormal);
    arrowBtn->setTitleColor(vx_grey_400(), UIControlStateNormal);
    arrowBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    arrowBtn->setImage(UIImage::imageNamed("ic_arrow_down_gray_n"), UIControlStateNormal);
    UIButton_UIButtonExt::rightAlignButtonImage(arrowBtn, 5);
    arrowBtn->addTarget(self<TeacherDetailCourseFooterView>(), &TeacherDetailCourseFooterView::toogleExpand,
                        UIControlEventTouchUpInside);
    content->addSubview(arrowBtn);
}

// Brings title and arrow in line with isExpand_. It needs arrowBtn, so the setters that lead here
// must run after didInit.
void TeacherDetailCourseFooterView::showState() {
    arrowBtn->setTitle(isExpand_ ? std::string("收起") : expandTitle_, UIControlStateNormal);
    // Lays out the new title before the image is aligned beside it, as the two titles can differ
    // in width.
    arrowBtn->layoutIfNeeded();
    UIButton_UIButtonExt::rightAlignButtonImage(arrowBtn, 5);
    arrowBtn->imageView()->setTransform(isExpand_ ? CGAffineTransformMakeRotation(-std::numbers::pi) : CGAffineTransformIdentity);
}

// Changes the state without animation and without calling toogleBlock, so a host can restore a
// footer's state without being called back.
void TeacherDetailCourseFooterView::setIsExpand(bool expand) {
    if (expand == isExpand_) return;
    isExpand_ = expand;
    showState();
}

void TeacherDetailCourseFooterView::setExpandTitle(const std::optional<std::string>& title) {
    expandTitle_ = title.value_or("更多");
    // While expanded the button shows the collapse title, so a new title is only stored and
    // appears at the next collapse.
    if (!isExpand_) showState();
}

// Handles the tap. The animation covers just the quarter-second turn, and showState sets the
// transform that remains. The block runs last, so the host is told the new state once the footer
// already shows it.
void TeacherDetailCourseFooterView::toogleExpand() {
    isExpand_ = !isExpand_;
    auto turn = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    turn->toValue = isExpand_ ? -std::numbers::pi : std::numbers::pi;
    turn->duration = 0.25;
    turn->cumulative = true;
    turn->repeatCount = 1;
    arrowBtn->imageView()->layer()->addAnimation(turn, "rotationAnimation");
    showState();
    if (toogleBlock) toogleBlock(isExpand_);
}

void TeacherDetailCourseFooterView::layoutSubviews() {
    UITableViewHeaderFooterView::layoutSubviews();
    arrowBtn->setFrame({0, 0, contentView()->bounds().size.width, 37});
    UIButton_UIButtonExt::rightAlignButtonImage(arrowBtn, 5);
}

// --- past-courses row

void TeacherDetaiHistoryCourseTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    textLabel()->setBackgroundColor(UIColor::clearColor());
    textLabel()->setText("所有历史课程");
    textLabel()->setFont(UIFont::systemFontOfSize(14));
    textLabel()->textColor = vx_grey_600();
    setAccessoryView(make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png")));
}

void TeacherDetaiHistoryCourseTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect b = bounds();
    CGRect t = textLabel()->frame();
    // Moves only x, to the 10 point margin the course rows use; the base class must run first
    // because its y and size are kept.
    textLabel()->setFrame({10, t.origin.y, t.size.width, t.size.height});
    if (auto a = accessoryView()) {
        CGRect f = a->frame();
        // Sets the arrow 10 points from the right edge and centres it vertically: an 8 by 14 image
        // in a 320 by 44 row lands at x = 302, y = 15.
        a->setFrame({b.size.width - 10 - f.size.width, (b.size.height - f.size.height) / 2, f.size.width, f.size.height});
    }
    if (selectedBackgroundView()) selectedBackgroundView()->setFrame(b);
}
