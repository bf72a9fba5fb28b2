/*
 * Presents three unrelated model types in one row design: loadViewData finds out which one it
 * holds by casting, then picks the icon, the texts and whether an arrow shows. setData skips null
 * and the object already held, and otherwise stores the object and reloads. An organization also
 * gets a badge right after its name, whose width is settled only once its image has loaded.
 * layoutSubviews then places the separator and the arrow, which depend on the final row size.
 */
#include "course/detail/cells/CourseDetailAOtherInfoTableViewCell.h"

#include <algorithm>

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;
using TeacherDetailViewKit::screenScale;
using TeacherDetailViewKit::screenWidth;

void CourseDetailAOtherInfoTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    // Missing data gives a row height of 0, and clipping keeps the labels from spilling over the
    // neighbouring rows.
    setClipsToBounds(true);
    selectionStyle = UITableViewCellSelectionStyleNone;
    double W = screenWidth();
    iconView = make<UIImageView>(CGRect{15, (kHeight - 20) / 2, 20, 20});
    iconView->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
    titleLabel = TeacherDetailViewKit::label(13, vx_grey_500());
    titleLabel->setFrame({50, 15, 150, 13});
    detailLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    // Starting at 50 and W - 100 wide, the text leaves 50 free at the right for the arrow.
    detailLabel->setFrame({50, 35, W - 100, 14});
    memberView = make<UIImageView>(CGRect{0, 0, 14, 14});
    memberView->layer()->cornerRadius = 7;
    memberView->layer()->masksToBounds = true;
    memberView->setHidden(true);
    lineView = make<UIView>();
    lineView->setBackgroundColor(vx_grey_200());
    for (const auto& v : std::vector<Ref<UIView>>{iconView, titleLabel, detailLabel, memberView}) contentView()->addSubview(v);
    addSubview(lineView);
}

double CourseDetailAOtherInfoTableViewCell::heightWithData(const Ref<NSObject>& data) { return data ? kHeight : 0; }

void CourseDetailAOtherInfoTableViewCell::setData(const Ref<NSObject>& data) {
    if (!data || data == data_) return;
    data_ = data;
    loadViewData();
}

// The tap highlight goes with the arrow, and both are set either way so that a reused row doesn't
// keep the former state.
void CourseDetailAOtherInfoTableViewCell::setArrow(bool on) {
    if (on) {
        setAccessoryView(make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n")));
        selectionStyle = UITableViewCellSelectionStyleGray;
    } else {
        setAccessoryView(nullptr);
        selectionStyle = UITableViewCellSelectionStyleNone;
    }
}

void CourseDetailAOtherInfoTableViewCell::loadViewData() {
    // Only the organization branch shows the badge, so it is hidden up front for the other types.
    memberView->setHidden(true);
    // A further model type needs a branch of its own: when no cast matches, the icon, texts and
    // arrow stay as the previous data left them.
    if (auto way = std::dynamic_pointer_cast<LessonWayModel>(data_)) {
        iconView->setImage(way->wayValue() == 4 ? UIImage::imageNamed("ic_lesson_location_n")
                                                : UIImage::imageNamed("ic_lesson_classmode_n"));
        titleLabel->setText(way->tag.value_or(""));
        detailLabel->setText(way->way_detail.value_or(""));
        setArrow(way->address_url.is_object());
    } else if (auto plan = std::dynamic_pointer_cast<CoursePlanModel>(data_)) {
        iconView->setImage(UIImage::imageNamed("ic_lesson_classtime_n"));
        titleLabel->setText("课程安排");
        detailLabel->setText(plan->arrangement.value_or(""));
        setArrow(true);
    } else if (auto organization = std::dynamic_pointer_cast<OrganizationModel>(data_)) {
        iconView->setImage(UIImage::imageNamed("ic_lesson_agency_n"));
        titleLabel->setText("所属机构");
        detailLabel->setText(organization->name.value_or(""));
        setArrow(true);
        showMemberBadge(organization);
    }
}

void CourseDetailAOtherInfoTableViewCell::showMemberBadge(const Ref<OrganizationModel>& organization) {
    memberView->setHidden(false);
    auto f = detailLabel->frame();
    auto fit = detailLabel->sizeThatFits(f.size);
    // The label shrinks to its text so that the badge can follow directly, and never grows past
    // its current width. A 120 point name at x 50 puts the badge at 50 + 120 + 5 = 175.
    detailLabel->setFrame({f.origin.x, f.origin.y, std::min(fit.width, f.size.width), f.size.height});
    auto icon = organization->member_ship ? organization->member_ship->icon : std::nullopt;
    if (!icon || icon->empty()) return;
    f = detailLabel->frame();
    double h = f.size.height;
    memberView->setFrame({f.origin.x + f.size.width + 5, f.origin.y, h, h});
    // The load may finish after the cell is gone, so the callback holds the badge weakly and gives
    // up if it no longer exists.
    Weak<UIImageView> weakBadge = memberView;
    UIImageView_WebCache::setImageWithURL(
        memberView, *icon, nullptr, 0,
        [weakBadge, h](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType, const std::string&) {
            auto badge = weakBadge.lock();
            if (!badge) return;
            auto bf = badge->frame();
            bool sized = image && image->size().width > 0 && image->size().height > 0;
            // Keeps the label's height and scales the width by the image's proportions: 42 by 28
            // at height 14 becomes 21 wide. A failed or zero-sized image leaves a square, which
            // also avoids dividing by zero.
            double w = sized ? image->size().width * h / image->size().height : h;
            badge->setFrame({bf.origin.x, bf.origin.y, w, bf.size.height});
        });
}

void CourseDetailAOtherInfoTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    contentView()->setFrame(bounds());
    if (auto b = backgroundView()) b->setFrame(bounds());
    if (auto s = selectedBackgroundView()) s->setFrame(bounds());
    double hairline = 1 / screenScale();
    // One device pixel high, a third of a point at scale 3, and inset 10 at the left only.
    lineView->setFrame({10, bounds().size.height - hairline, bounds().size.width - 10, hairline});
    // Has to follow the base call, which places the accessory itself. In a 375 by 60 row an 8 by
    // 14 arrow lands at x 357 and y 23.
    if (auto arrow = accessoryView()) {
        auto a = arrow->frame();
        arrow->setFrame(
            {bounds().size.width - 10 - a.size.width, (bounds().size.height - a.size.height) / 2, a.size.width, a.size.height});
    }
}
