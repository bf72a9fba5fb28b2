/*
 * Shows a GIF with a caption over a host view, or over the application window when no view is
 * given. The constructors only record which kind of HUD is wanted and its texts; didInit then
 * builds the subviews for the Built kind alone. showInView makes that kind at the host's bounds
 * and adds it, without looking for an earlier one, and hideViewFromView removes every HUD found
 * directly under the same host.
 */
#include "ui/base/hud/NewProgressHUD.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/detail/WidgetKit.h"
#include "ui/widgets/VXScreenFactor.h"

namespace {
constexpr CGFloat kGIFSide = 140;
constexpr CGFloat kCaptionHeight = 30;

// Show and hide both resolve a null view here, so a HUD shown without a view can be hidden without
// one too. The result is still null when there is no application window.
Ref<UIView> progressHostOr(const Ref<UIView>& view) {
    return view ? view : std::static_pointer_cast<UIView>(WidgetKit::applicationWindow());
}
}  // namespace

NewProgressHUD::NewProgressHUD() : UIView(UIScreen::mainScreen()->bounds()), kind_(Kind::Bare) {}
NewProgressHUD::NewProgressHUD(CGRect frame) : UIView(frame), kind_(Kind::Plain) {}
NewProgressHUD::NewProgressHUD(CGRect frame, std::string gifImageName, std::string text)
    : UIView(frame),
      kind_(Kind::Built),
      gifImageName_(std::move(gifImageName)),
      text_(std::move(text)) {}

void NewProgressHUD::didInit() {
    UIView::didInit();
    opaque = false;
    // A Bare HUD stays invisible until its alpha is raised. A Plain one matches neither branch and
    // keeps its background.
    if (kind_ == Kind::Bare) {
        setBackgroundColor(UIColor::clearColor());
        setAlpha(0);
    } else if (kind_ == Kind::Built) {
        setUpSubviewWithGIFImageName(gifImageName_, text_);
        setBackgroundColor(UIColor::clearColor());
    }
}

void NewProgressHUD::setUpSubviewWithGIFImageName(const std::string& gifImageName, const std::string& text) {
    loadingImageView_ = make<GIFImageView>(CGRect{0, 0, kGIFSide, kGIFSide});
    loadingImageView_->setCenter(center());
    loadingImageView_->setImage(GIFImageView::gifImageNamed(gifImageName));
    addSubview(loadingImageView_);

    loadingLabel_ = make<UILabel>(CGRect{0, 0, bounds().size.width, kCaptionHeight});
    // The caption is placed from the GIF's centre, so the GIF has to be positioned first. For a
    // 375 by 600 frame at 0,0 and a width factor of 1, the GIF is centred at y 300 and the caption
    // at 300 + 70 + 30 = 400, spanning 385 to 415.
    CGPoint gif = loadingImageView_->center();
    loadingLabel_->setCenter(
        {gif.x, gif.y + loadingImageView_->bounds().size.height / 2 + kCaptionHeight * VXScreenFactor::widthFactor()});
    loadingLabel_->setText(text);
    loadingLabel_->textColor = UIColor::colorWithRed(140 / 255.0, 140 / 255.0, 140 / 255.0, 1);
    loadingLabel_->setFont(UIFont::systemFontOfSize(14));
    loadingLabel_->textAlignment = NSTextAlignmentCenter;
    loadingLabel_->setBackgroundColor(UIColor::clearColor());
    addSubview(loadingLabel_);
}

Ref<NewProgressHUD> NewProgressHUD::showInView(const Ref<UIView>& view) {
    return showInView(view, kDefaultGIFName, kDefaultText);
}

Ref<NewProgressHUD> NewProgressHUD::showInView(const Ref<UIView>& view, const std::string& gifImageName,
                                               const std::string& text) {
    auto host = progressHostOr(view);
    if (!host) return nullptr;
    auto hud = make<NewProgressHUD>(host->bounds(), gifImageName, text);
    hud->view = host;
    host->addSubview(hud);
    return hud;
}

void NewProgressHUD::hideViewFromView(const Ref<UIView>& view) {
    for (auto& hud : allHUDsForView(progressHostOr(view))) hud->removeFromSuperview();
}

std::vector<Ref<NewProgressHUD>> NewProgressHUD::allHUDsForView(const Ref<UIView>& view) {
    return WidgetKit::directSubviewsOfClass<NewProgressHUD>(view);
}

// The offset is added to the current centres, so calls accumulate: {0, 10} twice moves both by 20.
void NewProgressHUD::setOffsize(CGPoint offset) {
    for (UIView* v : std::initializer_list<UIView*>{loadingImageView_.get(), loadingLabel_.get()}) {
        // Bare and Plain HUDs have neither subview, so both pointers can be null here.
        if (!v) continue;
        CGPoint c = v->center();
        v->setCenter({c.x + offset.x, c.y + offset.y});
    }
}

void NewProgressHUD::setImageViewSize(CGSize size) { loadingImageView_ = make<GIFImageView>(CGRect{CGPointZero, size}); }
