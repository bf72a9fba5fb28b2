#pragma once
// What every live classroom page shares and keeps from one page to the next: the video
// window's layout (mode and corner), the page's video area, the microphone, interruption,
// first-frame and rotation flags, and the page that engine messages go to. Reset when an
// online classroom screen first shows; read and written on the main thread only.
//
// Beside it, the window rectangles as pure functions of those values.

#include <cstdint>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class OnlineLiveBridge;

// Layout modes of the video window.
enum OnlineLiveVideoMode : int32_t {
    OnlineLiveVideoSmallPortrait = 0,
    OnlineLiveVideoLargePortrait = 1,
    OnlineLiveVideoSmallLandscape = 2,
    OnlineLiveVideoFullScreen = 3,
};

class OnlineLiveState : public NSObject {
public:
    static Ref<OnlineLiveState> shareInstance();

    Weak<OnlineLiveBridge> currentLivePage;
    int32_t videoSizeMode = OnlineLiveVideoSmallPortrait;
    int32_t videoCorner = 2;
    int32_t portraitWidth = 0, portraitHeight = 0;
    float windowRatio = 0;
    int32_t landscapeWidth = 0, landscapeHeight = 0;
    float landscapeRatio = 0;
    int32_t singleMode = 0;
    int32_t userId = 0;
    bool micAttached = false;
    bool audioInterrupted = false;
    bool firstFramePending = false;
    bool rotationEnabled = false;
    int32_t videoPlayId = 0;
    bool videoNeeded = true;
    bool keyboardShown = false;  // initParams leaves it

    // Back to the values at load (the current page and the keyboard flag stay).
    void initParams();
};

// The top inset of the page's video area (below the status bar).
inline constexpr double kOnlineLiveTopInset = 20;

namespace OnlineLiveGeometry {
// The large portrait window: the page's video area.
CGRect largePortrait(int32_t W, int32_t H, double T);
// The small portrait window at corner 0, 2, 4 or 5: each side W × R / H × R in single
// precision, rounded to the nearest integer; corners 4 and 5 lie just outside the area.
CGRect smallPortrait(int32_t W, int32_t H, float R, double T, int32_t corner);
// The small landscape window at corner 6, 8, 10 or 11: 4:3 whatever the page's ratio.
CGRect smallLandscape(int32_t LW, int32_t LH, float LR, double T, int32_t corner);
// The rectangle of the current mode and corner; false when the pair places nothing.
bool rectForState(const OnlineLiveState& state, CGRect screenBounds, CGRect* out);
}  // namespace OnlineLiveGeometry
