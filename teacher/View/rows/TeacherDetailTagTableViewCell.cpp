/*
 * Lays out a teacher's medals from JSON and passes taps on the info button up the responder chain.
 * setMedal rebuilds the badges and sets their frames at once, while layoutSubviews places just the
 * button and the bottom line.
 */
#include "teacher/View/rows/TeacherDetailTagTableViewCell.h"

#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/base/categories/UIResponder+Router.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace TeacherDetailViewKit;

void TeacherDetailTagTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    infoButton = UIButton::buttonWithType(UIButtonTypeCustom);
    infoButton->setFrame({0, 0, 44, 44});
    infoButton->setImage(UIImage::imageNamed("ic_message_alerts.png"), UIControlStateNormal);
    infoButton->addTarget(self<TeacherDetailTagTableViewCell>(), &TeacherDetailTagTableViewCell::btnPressed,
                          UIControlEventTouchUpInside);
    setAccessoryView(infoButton);
}

void TeacherDetailTagTableViewCell::setMedal(const Json& medal) {
    medal_ = medal;
    for (const auto& b : badges_) b->removeFromSuperview();
    badges_.clear();
    if (!medal.is_array()) return;
    // The cursor c is the right edge of the last badge. From 5, an icon first goes to x 15 and
    // ends at 31, and a label after it starts at 36. Icons (14 + 8) and labels (10.5 + 11.5) both
    // centre on y 22, the middle of a 44-point row.
    double c = 5;
    for (const auto& m : medal) {
        auto labelText = text(m, "label");
        Ref<UIView> badge;
        if (isEmpty(labelText)) {
            auto icon = make<AsynImageView>(CGRect{c + 10, 14, 16, 16});
            if (auto url = sizedImageURL(text(m, "url"), 16, 16)) icon->setImageWithURL(url);
            badge = icon;
        } else {
            auto l = label(12, UIColor_Util::colorWithHexString(text(m, "text_color").value_or(""), 1));
            l->setFrame({c + 5, 10.5, 36, 23});
            l->textAlignment = NSTextAlignmentCenter;
            l->setText(*labelText);
            // The 36 above is provisional; the final width is the text's plus 12, which leaves 6
            // on both sides as the text is centred.
            l->setFrame({c + 5, 10.5, UILabel_utils::labelLength(l) + 12, 23});
            // One device pixel: half a point at scale 2.
            l->layer()->borderWidth = 1 / screenScale();
            l->layer()->borderColor = UIColor_Util::colorWithHexString(text(m, "border_color").value_or(""), 1);
            badge = l;
        }
        contentView()->addSubview(badge);
        badges_.push_back(badge);
        c = badge->frame().origin.x + badge->frame().size.width;
    }
}

void TeacherDetailTagTableViewCell::btnPressed() {
    // Starts the event at this cell, with no parameters.
    UIResponder_Router::routerEventWithName(self<UIResponder>(), kTeacherDetailTagCellInfoPressed, {});
}

void TeacherDetailTagTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGRect b = bounds();
    CGRect f = infoButton->frame();
    infoButton->setFrame({b.size.width - f.size.width, (b.size.height - f.size.height) / 2, f.size.width, f.size.height});
    placeBottomLine(*this, lineView);
}
