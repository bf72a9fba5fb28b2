/*
 * Builds a row of certification marks from a JSON list. didInit makes the caption and arrow,
 * setCerts replaces the marks and sets their frames, and layoutSubviews moves just the arrow and
 * bottom line. The marks start from the caption's frame, so didInit has to run before setCerts.
 */
#include "teacher/View/rows/TeacherDetailIdCertificationTableViewCell.h"

#include "platform/uikit/images/UIImage.h"
#include "teacher/View/rows/CertificationView.h"
#include "teacher/View/rows/TeacherDetailIdSpecialtyTableViewCell.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace TeacherDetailViewKit;

void TeacherDetailIdCertificationTableViewCell::didInit() {
    UITableViewCell::didInit();
    applyRowBackgrounds(*this);
    titleLabel = label(13, UIColor_VXCommon::vx_grey_400());
    titleLabel->setFrame({10, 0, 39, 44});
    titleLabel->setText("认证：");
    contentView()->addSubview(titleLabel);
    setAccessoryView(make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png")));
}

void TeacherDetailIdCertificationTableViewCell::setCerts(const Json& certs) {
    certs_ = certs;
    for (const auto& m : marks_) m->removeFromSuperview();
    marks_.clear();
    // Names arrive as texts or as objects carrying a "name".
    auto names = TeacherDetailIdSpecialtyTableViewCell::tagTexts(certs);
    // The first mark starts where the caption ends, at 10 + 39 = 49. The next position is read
    // back from the finished mark's frame: one 60 wide puts the next at 49 + 60 + 10 = 119.
    double x = titleLabel->frame().origin.x + titleLabel->frame().size.width;
    for (size_t i = 0; i < names.size() && i < 3; ++i) {
        // Before the first layout the content view can have no height yet, and 44 is used instead.
        auto mark = make<CertificationView>(
            CGRect{x, 0, 280, contentView()->bounds().size.height > 0 ? contentView()->bounds().size.height : 44}, names[i]);
        contentView()->addSubview(mark);
        marks_.push_back(mark);
        x = mark->frame().origin.x + mark->frame().size.width + 10;
    }
}

void TeacherDetailIdCertificationTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    if (auto arrow = accessoryView()) {
        CGRect f = arrow->frame();
        arrow->setFrame(
            {bounds().size.width - 10 - f.size.width, (bounds().size.height - f.size.height) / 2, f.size.width, f.size.height});
    }
    placeBottomLine(*this, lineView);
}
