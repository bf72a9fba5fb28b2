/*
 * Shows one teacher as a tappable tile with a round avatar, name, years of teaching and a course
 * tag in the top right corner. didInit builds the views once, setData stores the teacher and asks
 * for a layout, and layoutSubviews fills in the contents, so new data appears at the next layout
 * pass. Taps land on a button covering the tile and are sent on as the control's own event.
 */
#include "location/nearby/LbsNeighborTeacherCell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Base/Model/TeacherModel.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
Ref<UIColor> neighborRGB(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
constexpr CGFloat kNeighborTagHeight = 21;
constexpr CGFloat kNeighborTagMinWidth = 25;
}  // namespace

void LbsNeighborTeacherCell::didInit() {
    UIControl::didInit();
    CGSize s = bounds().size;
    button = UIButton::buttonWithType(UIButtonTypeCustom);
    // Added first, so it lies beneath the other views, and sized from the bounds at creation;
    // layoutSubviews does not resize it.
    button->setFrame({0, 0, s.width, s.height});
    button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::clearColor()), UIControlStateNormal);
    button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::colorWithWhite(0.8, 0.3)), UIControlStateHighlighted);
    button->addTarget(self<LbsNeighborTeacherCell>(), &LbsNeighborTeacherCell::btnAction, UIControlEventTouchUpInside);
    addSubview(button);

    avatarView = make<UIImageView>(CGRect{5, s.height / 2 - 25, 50, 50});
    avatarView->setBackgroundColor(UIColor::lightGrayColor());
    // Half of the 50-point side, which together with clipping makes the picture a circle.
    avatarView->layer()->cornerRadius = 25;
    avatarView->setClipsToBounds(true);
    avatarView->contentMode = UIViewContentModeScaleAspectFill;
    addSubview(avatarView);

    nameLabel = make<UILabel>(CGRect{60, s.height / 2 - 15, s.width - 60, 16});
    nameLabel->textColor = neighborRGB(51, 51, 51);
    nameLabel->setFont(UIFont::systemFontOfSize(16));
    nameLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(nameLabel);

    schoolAgeLabel = make<UILabel>(CGRect{60, CGRectGetMaxY(nameLabel->frame()) + 3, s.width - 60, 14});
    schoolAgeLabel->setFont(UIFont::systemFontOfSize(12));
    schoolAgeLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(schoolAgeLabel);

    tagImageView = make<UIImageView>(CGRect{s.width - kNeighborTagMinWidth, 0, kNeighborTagMinWidth, kNeighborTagHeight});
    addSubview(tagImageView);
    courseLabel = make<UILabel>(CGRect{3, 0, kNeighborTagMinWidth - 3, kNeighborTagHeight});
    courseLabel->textAlignment = NSTextAlignmentCenter;
    courseLabel->textColor = UIColor::whiteColor();
    courseLabel->setFont(UIFont::systemFontOfSize(11));
    courseLabel->setBackgroundColor(UIColor::clearColor());
    tagImageView->addSubview(courseLabel);
    // These views lie over the button, so they must ignore touches for a tap on them to reach it.
    for (auto& view : {Ref<UIView>(avatarView), Ref<UIView>(nameLabel), Ref<UIView>(schoolAgeLabel), Ref<UIView>(tagImageView)})
        view->userInteractionEnabled = false;
}

void LbsNeighborTeacherCell::setData(const Ref<NSObject>& data) {
    // A null is ignored, and the tile goes on showing its previous teacher.
    if (!data) return;
    data_ = data;
    setNeedsLayout();
}

const char* LbsNeighborTeacherCell::tagImageName(long index) {
    // Index 1 to 3 has its colour; any other index the first.
    static constexpr const char* kNeighborTagImages[] = {"bg_tag_yellow.png", "bg_tag_pink.png", "bg_tag_deongaree.png",
                                                         "bg_tag_lightgerrn.png"};
    return kNeighborTagImages[index >= 1 && index <= 3 ? index : 0];
}

void LbsNeighborTeacherCell::setTagImage() {
    auto image = UIImage::imageNamed(tagImageName(index_));
    // The 4 points at the left and 5 at the right keep their shape while the middle stretches, so
    // the tag can grow with the course name.
    tagImageView->setImage(image ? image->resizableImageWithCapInsets(UIEdgeInsets{0, 4, 0, 5}) : nullptr);
}

// The value -1 stands for more than thirty years. Otherwise the text itself is shown, not the
// parsed number: "8" gives "教龄:8年" and a missing value gives "教龄:0年".
std::string LbsNeighborTeacherCell::schoolAgeText(const std::optional<std::string>& schoolAge) {
    long years = 0;
    if (schoolAge) {
        try {
            years = std::stol(*schoolAge);
        } catch (...) {
            years = 0;
        }
    }
    if (years == -1) return "教龄:30年以上";
    return "教龄:" + schoolAge.value_or("0") + "年";
}

// Repeats the button's tap as this control's own event, so targets registered on the tile are
// called.
void LbsNeighborTeacherCell::btnAction(const Ref<NSObject>&) { sendActionsForControlEvents(UIControlEventTouchUpInside); }

void LbsNeighborTeacherCell::layoutSubviews() {
    UIControl::layoutSubviews();
    // Data of another type gives null here, and the tile then shows the placeholder, an empty
    // name, zero years and an empty course.
    auto teacher = std::dynamic_pointer_cast<TeacherModel>(data_);
    auto placeholder = UIImage::imageNamed("ic_my_defaultavatar_n");
    if (teacher && teacher->avatar_url && !teacher->avatar_url->empty()) {
        double scale = UIScreen::mainScreen()->scale();
        char suffix[96];
        // Asks for the picture in pixels, not points: on a screen of scale 2 the 50-point avatar
        // gives "100w_100h".
        std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", int(scale * avatarView->frame().size.width),
                      int(scale * avatarView->frame().size.height));
        UIImageView_WebCache::setImageWithURL(avatarView, *teacher->avatar_url + suffix, placeholder);
    } else {
        // Stops a load begun for an earlier teacher, which could otherwise finish later and
        // replace the placeholder.
        UIImageView_WebCache::cancelCurrentImageLoad(avatarView);
        avatarView->setImage(placeholder);
    }
    nameLabel->setText(teacher ? teacher->name.value_or("") : "");

    // The label "教龄:" in grey, the years in ink.
    std::string years = schoolAgeText(teacher ? teacher->school_age : std::nullopt);
    TextAttributes ink;
    ink.font = schoolAgeLabel->font();
    ink.foregroundColor = neighborRGB(51, 51, 51);
    auto text = make<NSMutableAttributedString>(years, ink);
    TextAttributes label;
    label.foregroundColor = neighborRGB(156, 156, 156);
    // The prefix "教龄:" is three characters long, so the range covers exactly it and the years keep
    // their darker colour.
    text->addAttributes(label, NSRange{0, std::min<unsigned long>(3, text->length())});
    schoolAgeLabel->setAttributedText(text);

    setTagImage();
    courseLabel->setText(teacher ? teacher->course.value_or("") : "");
    // The text must be set before it is measured. A course 30.4 points wide gives 43 (43.4 rounded
    // down), and one of 8 gives 21, which is raised to the minimum of 25.
    CGFloat t = std::max<CGFloat>(std::floor(UILabel_utils::labelLength(courseLabel) + 13), kNeighborTagMinWidth);
    courseLabel->setFrame({3, 0, t - 3, kNeighborTagHeight});
    // Starting at the width minus t keeps the tag's right edge on the tile's edge, so longer names
    // grow to the left.
    tagImageView->setFrame({bounds().size.width - t, 0, t, kNeighborTagHeight});
}
