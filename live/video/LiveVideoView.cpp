/*
 * Turns the engine's last rendered frame into a UIKit image and draws it: drawRect asks
 * currentPicture for a fresh copy of the render view's RGBA bytes and leaves the black ground when
 * there is none.
 */
#include "live/video/LiveVideoView.h"

#include "live-engine/platforms/ios/QvlVideoRenderIosView.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/images/UIImage.h"

LiveVideoView::LiveVideoView(std::shared_ptr<QvlVideoRenderIosView> renderView) : renderView_(std::move(renderView)) {}

void LiveVideoView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::blackColor());
    setHidden(true);  // until the page shows the video
}

Ref<UIImage> LiveVideoView::currentPicture() const {
    if (!renderView_ || renderView_->framesDrawn() == 0) return nullptr;
    const int width = renderView_->frameBufferWidth(), height = renderView_->frameBufferHeight();
    std::vector<uint8_t> rgba = renderView_->framebuffer();
    // The buffer needs four bytes a pixel, so 320x240 takes 307200. A shorter one gives no
    // picture, because the loop below would read past its end.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return nullptr;
    auto bitmap = std::make_shared<UIImageBitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->pixels.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < bitmap->pixels.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Opaque video: premultiplying changes nothing.
        bitmap->pixels[i] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
    }
    return make<UIImage>(std::shared_ptr<const UIImageBitmap>(bitmap), 1.0);
}

void LiveVideoView::drawRect(CGRect rect) {
    // The picture is scaled to the given rectangle.
    if (auto picture = currentPicture()) UIGraphicsDrawImage(picture, rect);
}
