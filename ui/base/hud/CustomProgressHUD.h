#pragma once
// The loading indicator a screen puts over its content while a request runs: a clear overlay
// that takes the taps, with a frame-by-frame animation in a 250-pt box that shrinks in.

#include <string>
#include <vector>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "ui/base/detail/WidgetKit.h"

class CustomProgressHUD : public UIView {
public:
    // A bare overlay: the main screen's bounds, clear, opacity 0, nothing built.
    CustomProgressHUD();
    // Builds the loader box and its animation and starts the entrance.
    explicit CustomProgressHUD(CGRect frame);

    // The view the HUD was added to; layout centres the loader in it.
    // Held weakly: a host dropped while still showing the HUD goes with it.
    Weak<UIView> view;
    const Ref<UIView>& loaderView() const { return loaderView_; }
    const Ref<UIImageView>& loadingImageView() const { return loadingImageView_; }

    // The receiving class (and its subclasses) decides which HUDs count; a nil view means the
    // application window.
    template <class H = CustomProgressHUD> static Ref<H> showInView(const Ref<UIView>& view) {
        auto host = hostOr(view);
        if (!host) return nullptr;
        auto hud = make<H>(host->bounds());
        hud->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        hud->view = host;
        host->addSubview(hud);
        return hud;
    }
    template <class H = CustomProgressHUD> static Ref<H> showAboveView(const Ref<UIView>& view) {
        if (!view || !view->superview()) return nullptr;
        auto hud = make<H>(view->frame());
        hud->view = view->superview();
        view->superview()->addSubview(hud);
        return hud;
    }
    template <class H = CustomProgressHUD> static void hideViewForView(const Ref<UIView>& view) {
        for (auto& hud : allHUDsForView<H>(hostOr(view))) hud->removeFromSuperview();
    }
    template <class H = CustomProgressHUD> static void hideViewAboveView(const Ref<UIView>& view) {
        if (view && view->superview()) hideViewForView<H>(view->superview());
    }
    template <class H = CustomProgressHUD> static std::vector<Ref<H>> allHUDsForView(const Ref<UIView>& view) {
        return WidgetKit::directSubviewsOfClass<H>(view);
    }

    // Fades the loader out, then removes the HUD.
    void loadingViewHide();
    // The seven images named prefix + 1 … 7.
    std::vector<Ref<UIImage>> imagesForAnimating(const std::string& prefix) const;
    int getTextHeight(const std::string& text, const Ref<UIFont>& font, float width) const;

    void layoutSubviews() override;
    void didInit() override;

private:
    static Ref<UIView> hostOr(const Ref<UIView>& view);
    bool build_ = false;
    Ref<UIView> loaderView_;
    Ref<UIImageView> loadingImageView_;
};
