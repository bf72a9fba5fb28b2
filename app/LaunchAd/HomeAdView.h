#pragma once
// The launch ad, as far as the start-up needs it: it shows only a start page whose image is
// already cached, and calls its dismiss action exactly once with (shown with cached images,
// tapped, the tapped page). With no cached image it calls it at once with (NO, NO, nothing).
// The countdown, the skip button and the ad's own window come with the ad screen itself.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIView.h"

class HomeAdView : public UIView {
public:
    using DismissAction = std::function<void(bool shown, bool tapped, const Json& item)>;
    using UIView::UIView;

    // The ad view when a page of `items` is in its time window and cached, else nothing.
    static Ref<HomeAdView> showInView(const Ref<UIView>& view, const Json& items, DismissAction dismissAction);
    // Downloads the images of the pages in their time window into the image cache.
    static void cacheImages(const Json& items);
    // The cache key and download address of a page's image for this screen.
    static std::string imageURLForItem(const Json& item);
    // Pages of `items` whose time window holds now.
    static std::vector<Json> pagesInWindow(const Json& items);

    void setBackgroundImageView(const Ref<UIImage>& image) { backgroundImage = image; }
    Ref<UIImage> backgroundImage;
    Json shownItem;
    // Ends the shown ad; a tap ends it as tapped. The dismiss action runs once.
    void finish(bool tapped);
    // The ad being shown, kept until it ends.
    static Ref<HomeAdView> currentAd();

private:
    DismissAction dismissAction_;
};
