#pragma once
// The one clock of frame-by-frame picture animations ("sprites"): a table of sprites, one of
// them current, and a repeating timer of 1/12 s that tells the current sprite how much time
// passed and asks it for its next picture. The home category grid registers its icon views by
// index, starts the clock and starts one icon after another.

#include <string>
#include <unordered_map>

#include "platform/foundation/threads/NSRunLoop.h"

// A sprite: a view with four operations.
class SpriteProtocol {
public:
    virtual ~SpriteProtocol() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    // The seconds since the last step.
    virtual void updateTimer(double seconds) = 0;
    virtual void updateImage() = 0;
};

class SpriteHelper : public NSObject {
public:
    static Ref<SpriteHelper> sharedInstance();
    SpriteHelper();

    // By the sprite's index in decimal; the users fill it.
    std::unordered_map<std::string, Ref<SpriteProtocol>> sprites;
    Ref<SpriteProtocol> currentSpite;
    double interval = 1.0 / 12;
    Ref<NSTimer> timer;

    // A new repeating timer, its first tick now, in the common modes (it runs on while the
    // user scrolls); a running one stops first.
    void startTimer();
    void stopTimer();
    void pauseTimer();
    void startASprites(const Ref<SpriteProtocol>& sprite);
    void stopASprites(const Ref<SpriteProtocol>& sprite);
    void updateSprites(const Ref<SpriteProtocol>& sprite);
    void stopAllSprites();
    // Takes every sprite out of its superview and empties the table.
    void clearALLSprites();
    void handleTimer(const Ref<NSTimer>& timer);
};
