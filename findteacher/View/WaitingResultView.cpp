#include "findteacher/View/WaitingResultView.h"

#include <numbers>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/VXScreenFactor.h"

using namespace UIColor_VXCommon;

namespace {

struct WaitingIconRow {
    uint64_t type;
    const char* icon;
};
// Any type not listed shows the success icon.
constexpr WaitingIconRow kWaitingIcons[] = {
    {0, "ic_whit_white_n"},
    {3, "ic_emotion_faint_n"},
    {6, "ic_recommendation_white_n"},
};
constexpr const char* kWaitingOtherIcon = "ic_success_white_n";
constexpr const char* kWaitingFirstText = "发布成功\n课程顾问会在工作时间联系你";

const char* waitingIconOf(uint64_t type) {
    for (auto& row : kWaitingIcons)
        if (row.type == type) return row.icon;
    return kWaitingOtherIcon;
}

}  // namespace

namespace WaitingResultLayout {

double iconTop(const std::string& iconName) { return iconName == "ic_emotion_faint_n" ? 192 : 174; }

double factor() { return VXScreenFactor::widthFactor(); }

void layout(const Ref<UIImageView>& icon, const Ref<UILabel>& text, const Ref<UILabel>& info, CGSize host,
            const std::string& iconName) {
    double k = factor();
    CGSize side = icon->image() ? icon->image()->size() : CGSize{0, 0};
    icon->setFrame({(host.width - side.width) / 2, iconTop(iconName), side.width, side.height});
    double width = host.width - 40;
    double textHeight = NSString_utils::stringHeightWithFont(text->text(), text->font(), {width, 0});
    text->setFrame({20, icon->frame().origin.y + side.height + 13 * k, width, textHeight});
    double infoHeight = NSString_utils::stringHeightWithFont(info->text(), info->font(), {width, 0});
    info->setFrame({20, host.height - 91 * k - infoHeight, width, infoHeight});
}

void startTurning(const Ref<UIImageView>& icon) {
    auto turn = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    turn->toValue = 2 * std::numbers::pi;
    turn->duration = 1.5;
    turn->repeatCount = 1000;
    turn->cumulative = false;
    turn->removedOnCompletion = false;
    turn->fillMode = kCAFillModeForwards;
    icon->layer()->addAnimation(turn, WaitingResultView::kRotationKey);
}

}  // namespace WaitingResultLayout

void WaitingResultView::didInit() {
    BaseView::didInit();
    setUpView();
}

void WaitingResultView::setUpView() {
    emptyView = make<UIImageView>(CGRect{});
    addSubview(emptyView);
    textLabel = make<UILabel>(CGRect{});
    textLabel->setNumberOfLines(0);
    textLabel->textAlignment = NSTextAlignmentCenter;
    textLabel->textColor = vx_grey_500();
    textLabel->setFont(UIFont::systemFontOfSize(14));
    textLabel->setText(kWaitingFirstText);
    addSubview(textLabel);
    infolabel = make<UILabel>(CGRect{});
    infolabel->setNumberOfLines(0);
    infolabel->textAlignment = NSTextAlignmentCenter;
    infolabel->textColor = vx_grey_400();
    infolabel->setFont(UIFont::systemFontOfSize(13));
    infolabel->setBackgroundColor(UIColor::clearColor());
    addSubview(infolabel);
    upadteSubView();
}

void WaitingResultView::setType(uint64_t type) {
    type_ = type;
    emptyView->layer()->removeAllAnimations();
    upadteSubView();
}

void WaitingResultView::text(const std::string& text, const std::string& info) {
    textLabel->setText(text);
    infolabel->setText(info);
    layoutLabels();
}

void WaitingResultView::upadteSubView() {
    emptyView->setImage(UIImage::imageNamed(waitingIconOf(type_)));
    layoutLabels();
    if (type_ == 0 && !emptyView->layer()->animationForKey(kRotationKey)) WaitingResultLayout::startTurning(emptyView);
}

void WaitingResultView::layoutLabels() {
    WaitingResultLayout::layout(emptyView, textLabel, infolabel, bounds().size, waitingIconOf(type_));
}

std::vector<Ref<WaitingResultView>> WaitingResultView::allWaitViewForView(const Ref<UIView>& view) {
    std::vector<Ref<WaitingResultView>> overlays;
    if (!view) return overlays;
    for (auto& sub : view->subviews())
        if (auto overlay = cast<WaitingResultView>(sub)) overlays.push_back(overlay);
    return overlays;
}

Ref<WaitingResultView> WaitingResultView::showWaitingResultForView(const Ref<UIView>& view, uint64_t type,
                                                                   const std::string& text, const std::string& info) {
    if (!view) return nullptr;
    auto overlays = allWaitViewForView(view);
    Ref<WaitingResultView> overlay = overlays.empty() ? nullptr : overlays.front();
    if (!overlay) {
        overlay = make<WaitingResultView>(view->bounds());
        view->addSubview(overlay);
    }
    overlay->setType(type);
    overlay->text(text, info);
    return overlay;
}

void WaitingResultView::hideRecordViewForView(const Ref<UIView>& view) {
    for (auto& overlay : allWaitViewForView(view)) overlay->removeFromSuperview();
}
