#pragma once
// The picture of a player: the layer shows the current frame of the player's item, fitted as
// its video gravity says, so the renderer draws it in the layer's frame.

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/media/AVLayerVideoGravity.h"
#include "platform/uikit/drawing/CALayer.h"

class AVPlayer;

class AVPlayerLayer : public CALayer {
public:
    static Ref<AVPlayerLayer> playerLayerWithPlayer(const Ref<AVPlayer>& player);

    Ref<AVPlayer> player() const { return player_; }
    void setPlayer(const Ref<AVPlayer>& player);
    std::string videoGravity() const { return videoGravity_; }
    void setVideoGravity(const std::string& gravity);
    // True once a frame of the current item is shown.
    Observable<bool> readyForDisplay{false};
    // Where the picture stands inside the bounds.
    CGRect videoRect() const;

private:
    friend class AVPlayer;
    void showFrame(const Ref<UIImage>& frame);
    Ref<AVPlayer> player_;
    std::string videoGravity_ = AVLayerVideoGravityResizeAspect;
};
