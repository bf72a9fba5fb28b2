#pragma once
// The launch ad: a start page from the online parameters covers the screen in a window of its
// own for its "seconds", with a countdown and a skip button; a tap on the picture ends it as
// tapped. A page is shown only when its image is already cached, so a start never waits for
// the network. The dismiss action runs exactly once per shown ad (countdown, skip or tap),
// after the fade; with nothing to show it runs at once with (NO, NO, nothing).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/LaunchAd/AdViewCell.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/UIWindow.h"

class HomeAdView : public UIView {
public:
    using DismissAction = std::function<void(bool shown, bool tapped, const Json& item)>;
    using UIView::UIView;
    void didInit() override;

    // --- class operations
    // The one instance, made with the screen bounds on first use.
    static Ref<HomeAdView> shareInstance();
    // Chooses the list (a matching preview list whose images are cached wins) and shows it
    // unless an ad is already up; the instance, or nothing (after calling `dismissAction`
    // with NO, NO, nothing) when no page can be shown.
    static Ref<HomeAdView> showInView(const Ref<UIView>& view, const Json& items, DismissAction dismissAction);
    // Downloads every page's image not cached yet, whatever its time window.
    static void cacheImages(const Json& items);
    // Whether a page of the list is in its time window and has its image cached.
    static bool checkImageCache(const Json& items);
    static bool inTheTimeRang(const Json& item);
    // The preview pages whose "url" is "customAdUrl"; none clears "customAdUrl".
    static Json getCustomDisplayImage(const Json& items);
    // Ends a showing ad as if skipped.
    static void dismiss();
    // The cache key and download address of a page's image for this screen.
    static std::string imageURLForItem(const Json& item);
    // The random source of the page choice; tests may set their own.
    static std::function<uint32_t()>& randomSource();

    // --- views
    Ref<AdViewCell> contentImageView;
    Ref<UIImageView> imageView;  // the bottom strip; none on 480-point screens
    Ref<UIButton> closeBtn;
    Ref<UIButton> timeBtn;
    Ref<NSTimer> timer;
    double timeInterval = 0;
    bool isShow = false;
    Ref<UIView> parentView;
    Ref<UIImage> backgroundImageView;
    DismissAction dismissAction;
    // The launch-ad window, made on first use and dropped when the ad ends.
    Ref<UIWindow> cusWindow();
    bool hasWindow() const { return cusWindow_ != nullptr; }

    // --- instance operations
    void showInView_imagesUrlArray(const Ref<UIView>& view, const Json& items, DismissAction action);
    Json setDisplayImage(const Json& items);
    void setBackgroundImageView(const Ref<UIImage>& image);
    void dismissWitdHasCacheImages(bool hasCacheImages, bool isTap);
    void cancelBtnAction();
    void delayBtnAction() {}
    void cellTapAction();
    void timerAction();

private:
    void showCountdown();
    Ref<UIWindow> cusWindow_;
};
