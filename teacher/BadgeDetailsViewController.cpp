/*
 * Shows one badge, centred in a white band at the top of the page, with its name as the page
 * title. The kind number picks both from a fixed table; an unknown kind gets an empty title and
 * the default image.
 */
#include "teacher/BadgeDetailsViewController.h"

#include "platform/uikit/images/UIImage.h"

namespace {
struct Badge {
    const char* title;
    const char* image;
};
// Kinds 1 to 6; kinds 5 and 6 share a title.
constexpr Badge kBadges[] = {{"特级老师", "ic_big_teacher"},          {"身份认证", "ic_big_identity"},
                             {"学历认证", "ic_big_education"},        {"机构认证", "ic_big_organization"},
                             {"专业资质认证", "ic_big_Professional"}, {"专业资质认证", "ic_big_other"}};
constexpr const char* kDefaultImage = "ic_big_organization.png";
// Guards every table access: kind 1 reads index 0 and kind 6 index 5. A new kind needs both a
// table row and a higher bound here.
bool known(int32_t kind) { return kind >= 1 && kind <= 6; }
}  // namespace

std::optional<std::string> BadgeDetailsViewController::getTitle() const {
    if (!known(type)) return std::nullopt;
    return kBadges[type - 1].title;
}

std::string BadgeDetailsViewController::imageName(int32_t kind) { return known(kind) ? kBadges[kind - 1].image : kDefaultImage; }

void BadgeDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(getTitle().value_or(""));
    double w = view()->bounds().size.width;
    auto band = make<UIView>(CGRect{0, 0, w, 110});
    band->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(band);
    // Centres the 74-point square: at a width of 375, x is 150.5 and y is 18.
    badgeImageView = make<UIImageView>(CGRect{(w - 74) / 2, (110 - 74) / 2.0, 74, 74});
    badgeImageView->setImage(UIImage::imageNamed(kDefaultImage));
    if (known(type)) badgeImageView->setImage(UIImage::imageNamed(imageName(type)));
    band->addSubview(badgeImageView);
}
