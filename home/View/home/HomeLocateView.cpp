/*
 * Shows either a city name or a search category with an arrow image, and keeps the button just
 * wide enough for its title. Each change of title or style follows the same order: set the
 * content, refit the width, then realign the image. The city and the category are stored
 * separately from the displayed title, so a switch of mode can restore the right one.
 */
#include "home/View/home/HomeLocateView.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr double kImageSpacing = 6;
}

void HomeLocateView::didInit() {
    UIButton::didInit();
    titleLabel()->setFont(UIFont::systemFontOfSize(14));
    adjustsImageWhenHighlighted = false;
    UIButton_UIButtonExt::rightAlignButtonImage(self<UIButton>(), kImageSpacing);
    loadViewStyle(mode_, false);
}

std::string HomeLocateView::getCategoryName(unsigned long category) {
    if (category == 2) return "机构";
    if (category == 1) return "课程";
    // Category 0 and any unknown number fall back to this name.
    return "老师";
}

// Applies the look without changing mode_; switchViewMode is what records the mode. Any value
// other than 1 gets the city look.
void HomeLocateView::loadViewStyle(unsigned long mode, bool animated) {
    if (mode == 1) {
        setTitle(getCategoryName(searchCategory_), UIControlStateNormal);
        titleLabel()->setFont(UIFont::systemFontOfSize(13));
        setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
        auto arrow = UIImage::imageNamed("ic_triangle_down_gray_n");
        setImage(arrow, UIControlStateNormal);
        setImage(arrow, UIControlStateSelected);
    } else {
        setTitle(cityName_, UIControlStateNormal);
        titleLabel()->setFont(UIFont::systemFontOfSize(14));
        setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        auto arrow = UIImage::imageNamed("ic_arrow_down_white_n");
        setImage(arrow, UIControlStateNormal);
        setImage(arrow, UIControlStateSelected);
    }
    // The width is measured from the title, font and image, so this has to come after all three
    // are set.
    adjustBoundsAnimated(animated);
    UIButton_UIButtonExt::rightAlignButtonImage(self<UIButton>(), kImageSpacing);
}

void HomeLocateView::switchViewMode(unsigned long mode, bool animated) {
    if (mode == mode_) return;
    mode_ = mode;
    loadViewStyle(mode, animated);
}

void HomeLocateView::showTitle(const std::string& title) {
    setTitle(title, UIControlStateNormal);
    adjustBoundsAnimated(false);
    UIButton_UIButtonExt::rightAlignButtonImage(self<UIButton>(), kImageSpacing);
    setNeedsLayout();
}

void HomeLocateView::setCityName(const std::string& name) {
    if (name != cityName_) cityName_ = name;
    // While the button is selected the new name is only stored and the displayed title stays;
    // loadViewStyle uses the stored name the next time it applies the city look.
    if (!isSelected()) showTitle(cityName_);
}

void HomeLocateView::setSearchCategory(unsigned long category) {
    if (category == searchCategory_) return;
    searchCategory_ = category;
    showTitle(getCategoryName(category));
}

CGSize HomeLocateView::sizeThatFits(CGSize size) {
    auto image = imageForState(UIControlStateNormal);
    CGFloat text = NSString_utils::stringLengthWithFont(titleForState(UIControlStateNormal).value_or(""), titleLabel()->font());
    // The width is the text plus 28 points of padding plus the image: a 28-point title with a
    // 10-point arrow gives 66. The height is left to UIButton.
    return {text + 8 + 10 + (image ? image->size().width : 0) + 10, UIButton::sizeThatFits(size).height};
}

void HomeLocateView::adjustBoundsAnimated(bool animated) {
    // Only the width changes, so the left edge stays put and the button grows or shrinks on its
    // right.
    CGRect f = frame();
    f.size.width = sizeThatFits(bounds().size).width;
    if (!animated) {
        setFrame(f);
        return;
    }
    // The strong reference keeps the button alive for as long as the animation block exists.
    Ref<HomeLocateView> me = self<HomeLocateView>();
    UIView::animateWithDuration(
        0.25, 0, UIViewAnimationOptionBeginFromCurrentState, [me, f] { me->setFrame(f); }, nullptr);
}
