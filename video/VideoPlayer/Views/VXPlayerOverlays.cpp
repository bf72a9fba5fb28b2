/*
 * Builds the definition chooser and the two message overlays and passes their taps on to weakly
 * held delegates. The chooser starts transparent with its buttons disabled; loading a model
 * enables those with an address, and a tap first recolours the buttons and then reports the type.
 * The purchase and failed overlays share one build step and one layout step in their base class
 * and differ in colours, texts and the delegate call in tapped. Nothing here starts playback or
 * hides itself after a tap; that is left to the delegate.
 */
#include "video/VideoPlayer/Views/VXPlayerOverlays.h"

#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"

namespace {
constexpr double kChooserFade = 0.5;
// The pointer takes the lowest 8 points of the chooser, so the background picture is that much
// shorter than the view.
constexpr CGFloat kPointerWidth = 17, kPointerHeight = 8;
constexpr CGFloat kOverlayButtonWidth = 100, kOverlayButtonHeight = 35;
// Gives the same length in portrait and landscape: a screen of 375 by 667 yields 375 either way,
// so the layout does not depend on whether the rotation has already happened.
CGFloat shortSide() {
    auto b = UIScreen::mainScreen()->bounds();
    return std::min(b.size.width, b.size.height);
}
}  // namespace

DefinitionView::DefinitionView(CGRect frame) : UIView(frame) {}

void DefinitionView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    setAlpha(0);
    // With the left and top margins flexible, the chooser keeps its distance to the right and
    // bottom edges when its parent changes size.
    autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin;
    CGFloat w = frame().size.width, h = frame().size.height;
    bgImageView = make<UIImageView>(CGRectMake(0, 0, w, h - kPointerHeight));
    // The caps keep the left 40 and top 20 points of the picture unstretched, so the rounded
    // corners hold their shape at other sizes.
    bgImageView->setImage(UIImage::imageNamed("ic_player_popups_n.png")->stretchableImageWithLeftCapWidth(40, 20));
    addSubview(bgImageView);
    triangleImageView = make<UIImageView>(CGRectMake(w / 2 - 8, h - kPointerHeight, kPointerWidth, kPointerHeight));
    triangleImageView->setImage(UIImage::imageNamed("ic_player_triangle_gray_n.png"));
    addSubview(triangleImageView);
    auto me = self<DefinitionView>();
    // The type goes into each button's tag, and both selectDefinition and setDefinitionType rely
    // on it. The last value is the button's y, which puts the best definition on top in steps of
    // 40 points.
    const std::tuple<Ref<UIButton>*, const char*, unsigned long, CGFloat> buttons[] = {
        {&superBtn, "超清", VideoDefinitionTypeSuper, 30},
        {&highBtn, "高清", VideoDefinitionTypeHigh, 70},
        {&lowBtn, "标清", VideoDefinitionTypeLow, 110},
    };
    // Each entry holds the address of a member, so assigning through it fills superBtn, highBtn
    // and lowBtn. The buttons start disabled and become usable once a model with an address for
    // them is loaded.
    for (auto& [button, title, type, y] : buttons) {
        *button = UIButton::buttonWithType(UIButtonTypeCustom);
        (*button)->setFrame(CGRectMake(30, y, 35, 13));
        (*button)->tag = long(type);
        (*button)->setTitle(title, UIControlStateNormal);
        (*button)->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        (*button)->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        (*button)->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateHighlighted);
        (*button)->setEnabled(false);
        (*button)->addTarget(me, &DefinitionView::selectDefinition, UIControlEventTouchUpInside);
        addSubview(*button);
    }
}

void DefinitionView::loadDefinitionViewWithVideoPlayerModel(const Ref<VideoPlayerModel>& model) {
    if (!model) return;
    const std::pair<const Json*, Ref<UIButton>> rows[] = {
        {&model->lowVideoUrlString, lowBtn}, {&model->highVideoUrlString, highBtn}, {&model->superVideoUrlString, superBtn}};
    for (auto& [url, button] : rows)
        if (!VideoPlayerModel::text(*url).empty()) button->setEnabled(true);
    // The view may have been resized since it was built, so background and pointer are laid out
    // again. The pointer keeps its x, so a position given to it from outside survives.
    CGFloat w = frame().size.width, h = frame().size.height;
    bgImageView->setFrame(CGRectMake(0, 0, w, h - kPointerHeight));
    triangleImageView->setFrame(
        CGRectMake(triangleImageView->frame().origin.x, h - kPointerHeight, kPointerWidth, kPointerHeight));
}

void DefinitionView::setDefinitionType(unsigned long type) {
    // The start value 0 matches no tag, so no button is orange before the first choice. Setting 2
    // turns the high button orange and the other two white.
    if (type == definitionType_) return;
    definitionType_ = type;
    for (auto& button : {lowBtn, highBtn, superBtn})
        button->setTitleColor(button->tag == long(type) ? UIColor_VXCommon::vx_orange() : UIColor::whiteColor(),
                              UIControlStateNormal);
}

void DefinitionView::showDefinitionView() {
    if (isShow) return;
    // The flag changes before the fade ends. A hide that comes halfway is therefore accepted and
    // turns the fade around, while a second show does nothing.
    isShow = true;
    auto me = self<DefinitionView>();
    UIView::animateWithDuration(kChooserFade, [me] { me->setAlpha(1); });
}

void DefinitionView::hidDefinitionView() {
    if (!isShow) return;
    isShow = false;
    auto me = self<DefinitionView>();
    UIView::animateWithDuration(kChooserFade, [me] { me->setAlpha(0); });
}

void DefinitionView::selectDefinition(const Ref<UIButton>& sender) {
    setDefinitionType(static_cast<unsigned long>(sender->tag));
    // A tap on the definition already chosen is reported as well, since the early return in
    // setDefinitionType does not stop this call. Without a living delegate only the colours
    // change.
    if (auto d = delegate.lock()) d->selectedDefinition(static_cast<unsigned long>(sender->tag));
}

// Creates label and btn, so subclasses must call it before they touch either. It measures the
// current frame; updateViewWithPlayerScreenType later replaces these positions.
void VideoPlayerOverlayView::build(const char* text, const char* title, const Ref<UIColor>& colour, double buttonFont) {
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    CGFloat w = frame().size.width, h = frame().size.height;
    label = make<UILabel>(CGRectMake(0, h / 2 - 20 - 10, w, 20));
    label->setText(text);
    label->textAlignment = NSTextAlignmentCenter;
    label->setFont(UIFont::systemFontOfSize(12));
    label->setBackgroundColor(UIColor::clearColor());
    label->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    addSubview(label);
    btn = UIButton::buttonWithType(UIButtonTypeCustom);
    btn->setFrame(
        CGRectMake((w - kOverlayButtonWidth) / 2, (h - kOverlayButtonHeight) / 2, kOverlayButtonWidth, kOverlayButtonHeight));
    btn->setTitle(title, UIControlStateNormal);
    btn->titleLabel()->setFont(UIFont::systemFontOfSize(buttonFont));
    btn->setTitleColor(colour, UIControlStateNormal);
    btn->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    btn->layer()->borderWidth = 1;
    btn->layer()->borderColor = colour;
    btn->layer()->cornerRadius = 1;
    btn->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin;
    // The target names the base method, but tapped is virtual, so the tap reaches the override of
    // the purchase or the failed overlay.
    btn->addTarget(self<VideoPlayerOverlayView>(), &VideoPlayerOverlayView::tapped, UIControlEventTouchUpInside);
    addSubview(btn);
}

void VideoPlayerOverlayView::updateViewWithPlayerScreenType(unsigned long screenType) {
    CGFloat s = shortSide();
    auto lf = label->frame();
    if (screenType != 0) {
        // Half of the short side is the middle of a full-screen landscape player. For 375 this
        // gives 187.5, with the label at 137.5 and the button at 217.5.
        CGFloat m = s / 2;
        label->setFrame(CGRectMake(lf.origin.x, m - 50, lf.size.width, 20));
        label->setFont(UIFont::systemFontOfSize(14));
        btn->setFrame(CGRectMake((s - kOverlayButtonWidth) / 2, m + 30, kOverlayButtonWidth, kOverlayButtonHeight));
    } else {
        // The small player is taken to be five eighths as high as the short side, and m is half of
        // that. For 375 it is about 117.2, with the label near 87.2 and the button near 127.2.
        CGFloat m = s * 5 / 8 / 2;
        label->setFrame(CGRectMake(lf.origin.x, m - 30, lf.size.width, 20));
        label->setFont(UIFont::systemFontOfSize(12));
        btn->setFrame(CGRectMake(btn->frame().origin.x, m + 10, kOverlayButtonWidth, kOverlayButtonHeight));
    }
}

void VideoPlayerPurchaseView::didInit() {
    VideoPlayerOverlayView::didInit();
    setBackgroundColor(UIColor::blackColor());
    build("本课程为收费课程，购买后可完整学习", "前往购买", UIColor_VXCommon::vx_orange(), 14);
    // Has to follow build, which creates the label. The failed overlay keeps the same order.
    label->textColor = UIColor::whiteColor();
    btn->setBackgroundImage(UIImage::imageNamed("vx_orange_plain"), UIControlStateHighlighted);
}

void VideoPlayerPurchaseView::tapped() {
    // The purchase goes to whoever is set as delegate; with none alive the tap has no effect.
    if (auto d = delegate.lock()) d->buyLessonVideo();
}

void VideoPlayerFailedView::didInit() {
    VideoPlayerOverlayView::didInit();
    setBackgroundColor(UIColor_VXCommon::vx_grey_600());
    build("播放失败，请重新加载试试", "重新加载", UIColor_VXCommon::vx_grey_400(), 12);
    label->textColor = UIColor_VXCommon::vx_grey_400();
}

void VideoPlayerFailedView::tapped() {
    if (auto d = delegate.lock()) d->replayVideo();
}
