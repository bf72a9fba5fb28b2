#pragma once
// The view that shows a live stream's picture over the classroom page: it draws the last
// frame the engine rendered into its render view, scaled to its bounds, on a black ground.

#include <memory>

#include "platform/uikit/views/UIView.h"

class QvlVideoRenderIosView;

class LiveVideoView : public UIView {
public:
    explicit LiveVideoView(std::shared_ptr<QvlVideoRenderIosView> renderView);

    const std::shared_ptr<QvlVideoRenderIosView>& renderView() const { return renderView_; }
    // A new frame was drawn: show it on the next display.
    void frameDrawn() { setNeedsDisplay(); }
    // The picture shown now (nothing before the first frame).
    Ref<UIImage> currentPicture() const;

    void didInit() override;
    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    std::shared_ptr<QvlVideoRenderIosView> renderView_;
};
