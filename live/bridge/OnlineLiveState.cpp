/*
 * Holds the reset of the shared classroom values and the arithmetic that turns them into the video
 * window's rectangle. rectForState picks the formula for the current mode, checks the corner
 * against that mode and hands the stored sizes to the functions above it. Portrait and landscape
 * keep separate sizes, ratios and corner numbers, so mode and corner have to be changed together.
 */
#include "live/bridge/OnlineLiveState.h"

#include <cmath>

Ref<OnlineLiveState> OnlineLiveState::shareInstance() { return Singletons::shared<OnlineLiveState>(); }

void OnlineLiveState::initParams() {
    videoSizeMode = OnlineLiveVideoSmallPortrait;
    // Corner 2 is one of the small portrait corners; a landscape corner left here would make
    // rectForState place nothing.
    videoCorner = 2;
    portraitWidth = portraitHeight = 0;
    windowRatio = 0;
    landscapeWidth = landscapeHeight = 0;
    landscapeRatio = 0;
    singleMode = 0;
    userId = 0;
    micAttached = false;
    audioInterrupted = false;
    firstFramePending = false;
    rotationEnabled = false;
    videoPlayId = 0;
    videoNeeded = true;
}

namespace OnlineLiveGeometry {

CGRect largePortrait(int32_t W, int32_t H, double T) { return CGRectMake(0, T, W, H); }

CGRect smallPortrait(int32_t W, int32_t H, float R, double T, int32_t corner) {
    // The product is taken in single precision before rounding, as the area values are floats.
    const float fw = static_cast<float>(W) * R, fh = static_cast<float>(H) * R;
    // With W 375, H 600 and R 0.25 the sides are 93.75 and 150, so w becomes 94; with T 20 the
    // window's top is 20 + 600 - 150 = 470.
    const double w = std::lround(fw), h = std::lround(fh);
    const double y = T + H - h;
    // Corner 2 keeps this right-aligned x.
    double x = W - w;
    if (corner == 0) x = 0;
    else if (corner == 4) x = -w;
    else if (corner == 5) x = W;
    return CGRectMake(x, y, w, h);
}

CGRect smallLandscape(int32_t LW, int32_t LH, float LR, double T, int32_t corner) {
    // Here the fraction is dropped, not rounded: LH 375 and LR 0.25 give 93.75, so h is 93 and w
    // is 4 * 93 / 3 = 124.
    const int32_t h = static_cast<int32_t>(static_cast<float>(LH) * LR);
    const int32_t w = (4 * h) / 3;
    const double y = T + LH - h;
    double x = LW - w;
    if (corner == 6) x = 0;
    else if (corner == 10) x = -w;
    else if (corner == 11) x = LW;
    return CGRectMake(x, y, w, h);
}

// When it returns false, *out keeps whatever the caller had in it.
bool rectForState(const OnlineLiveState& s, CGRect screenBounds, CGRect* out) {
    const double T = kOnlineLiveTopInset;
    auto cornerIn = [&](std::initializer_list<int32_t> corners) {
        for (int32_t c : corners)
            if (c == s.videoCorner) return true;
        return false;
    };
    switch (s.videoSizeMode) {
        case OnlineLiveVideoLargePortrait: *out = largePortrait(s.portraitWidth, s.portraitHeight, T); return true;
        case OnlineLiveVideoSmallPortrait:
            if (!cornerIn({0, 2, 4, 5})) return false;
            *out = smallPortrait(s.portraitWidth, s.portraitHeight, s.windowRatio, T, s.videoCorner);
            return true;
        case OnlineLiveVideoFullScreen: *out = screenBounds; return true;
        case OnlineLiveVideoSmallLandscape:
            if (!cornerIn({6, 8, 10, 11})) return false;
            *out = smallLandscape(s.landscapeWidth, s.landscapeHeight, s.landscapeRatio, T, s.videoCorner);
            return true;
        default: return false;
    }
}

}  // namespace OnlineLiveGeometry
