#pragma once
// The one advertisement picture of a teacher's reply: a tappable picture cut to the banner's
// pixel size, grey until it arrives; a tap reports the ad.

#include <functional>

#include "platform/foundation/coding/Json.h"
#include "ui/widgets/AsynImageView.h"

class VX_Simple_BannerView : public AsynImageView {
public:
    using AsynImageView::AsynImageView;
    void didInit() override;
    Json data;
    std::function<void(const Json&)> tapAction;
    // A nil ad keeps the previous one; the picture reloads either way.
    void setData(const Json& ad);
    void loadViewData();
    // The picture address for the ad's "thumb" at this banner's size; nil without one.
    Ref<NSURL> pictureURL() const;
    // 120, or grown by screen width / 320 on wide screens.
    static double bannerHeight();

private:
    void tapped();
};
