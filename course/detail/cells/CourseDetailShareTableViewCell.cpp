/*
 * Builds three buttons and a label once, all hidden, and lets layoutSubviews decide whether they
 * show, where they sit and what the label says. setCourseId only stores the number and asks for a
 * layout, so nothing visible changes until that pass runs. A press goes from the button through
 * buttonAction to actionBlock, carrying the button's tag.
 */
#include "course/detail/cells/CourseDetailShareTableViewCell.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
struct ShareButton {
    const char* title;
    const char* image;
};
// The order matters: each entry's position becomes its button's tag, and so the index that
// actionBlock receives. Reordering the entries changes what a listener does for a given button.
constexpr ShareButton kButtons[] = {
    {"朋友圈", "ic_lesson_friend_n.png"}, {"微信", "ic_lesson_weixin_n.png"}, {"二维码", "ic_lesson_erweima_n.png"}};
constexpr double kButtonTop = 20, kButtonHeight = 34;
}  // namespace

void CourseDetailShareTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    auto me = self<CourseDetailShareTableViewCell>();
    long tag = 0;
    for (const auto& b : kButtons) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->tag = tag++;
        button->setTitle(std::string(b.title), UIControlStateNormal);
        button->setImage(UIImage::imageNamed(b.image), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(vx_grey_500(), UIControlStateNormal);
        // Half the height, 17 points, gives fully rounded ends.
        button->layer()->cornerRadius = kButtonHeight / 2;
        button->layer()->borderWidth = 1 / TeacherDetailViewKit::screenScale();
        button->layer()->borderColor = vx_grey_400();
        // Equal and opposite insets move the icon 10 points left, away from the title, without
        // resizing it.
        button->imageEdgeInsets = {0, -10, 0, 10};
        button->addTarget(me, &CourseDetailShareTableViewCell::buttonAction, UIControlEventTouchUpInside);
        button->setHidden(true);
        contentView()->addSubview(button);
        buttons.push_back(button);
    }
    shareLabel = TeacherDetailViewKit::label(12, vx_grey_400());
    shareLabel->setBackgroundColor(UIColor::whiteColor());
    shareLabel->setNumberOfLines(0);
    shareLabel->textAlignment = NSTextAlignmentCenter;
    shareLabel->setHidden(true);
    contentView()->addSubview(shareLabel);
}

// An unchanged number costs no layout. A missing and an empty number count as different here, yet
// both hide the content.
void CourseDetailShareTableViewCell::setCourseId(const std::optional<std::string>& courseId) {
    if (courseId == courseId_) return;
    courseId_ = courseId;
    setNeedsLayout();
}

// The press is dropped when the sender is not a button or no block is set.
void CourseDetailShareTableViewCell::buttonAction(const Ref<NSObject>& sender) {
    auto button = std::dynamic_pointer_cast<UIButton>(sender);
    if (button && actionBlock) actionBlock(button->tag);
}

void CourseDetailShareTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    auto b = bounds();
    contentView()->setFrame(b);
    if (auto bg = backgroundView()) bg->setFrame(b);
    // Visibility is settled before the early return, so a row that loses its number also hides
    // what it showed before. The return also guards the dereference of courseId_ further down.
    bool shown = courseId_ && !courseId_->empty();
    for (const auto& button : buttons) button->setHidden(!shown);
    shareLabel->setHidden(!shown);
    if (!shown) return;

    // Two side margins of 25 and two gaps of 10 come off before the division. At a width of 375
    // this is floor(305 / 3) = 101, with the buttons at 25, 136 and 247; the points lost to
    // rounding stay on the right. The divisor 3 has to match the number of entries in kButtons.
    double width = std::floor((b.size.width - 50 - 20) / 3);
    double x = 25;
    for (const auto& button : buttons) {
        button->setFrame({x, kButtonTop, width, kButtonHeight});
        x += width + 10;
    }

    std::string firstLine = "分享给小伙伴，一起上课更有趣！\n";
    // Both parts of the text share this style, so the line spacing and centring hold across the
    // line break that ends the first part.
    auto style = make<NSMutableParagraphStyle>();
    style->lineSpacing = 10;
    style->alignment = NSTextAlignmentCenter;
    TextAttributes head, rest;
    head.font = UIFont::systemFontOfSize(13);
    rest.font = UIFont::systemFontOfSize(12);
    head.foregroundColor = rest.foregroundColor = vx_grey_400();
    head.paragraphStyle = rest.paragraphStyle = style;
    auto line = make<NSMutableAttributedString>();
    line->appendAttributedString(make<NSAttributedString>(firstLine, head));
    line->appendAttributedString(make<NSAttributedString>("课程ID:" + *courseId_, rest));
    shareLabel->setAttributedText(line);
    // The label starts at 20 + 34 + 20 = 74, which leaves 51 points in a row of 125. The max calls
    // give a shorter row a height of zero instead of a negative one.
    double top = kButtonTop + kButtonHeight + 20;
    auto fit = shareLabel->sizeThatFits({b.size.width, std::max(0.0, b.size.height - top)});
    // The label is only as wide as its text and is centred by its frame, while its height takes
    // all the room that is left.
    shareLabel->setFrame({std::floor((b.size.width - fit.width) / 2), top, fit.width, std::max(0.0, b.size.height - top)});
}
