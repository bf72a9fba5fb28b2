/*
 * Drives one sprite at a time from a repeating timer. Each tick reaches handleTimer, which passes
 * the interval to currentSpite and then asks it for a picture; startASprites chooses that sprite.
 * The timer may start before a sprite is chosen, as such ticks do nothing. Stopping sprites leaves
 * the timer running, so stopTimer is a separate call.
 */
#include "ui/widgets/SpriteHelper.h"

#include "platform/uikit/views/UIView.h"

Ref<SpriteHelper> SpriteHelper::sharedInstance() { return Singletons::shared<SpriteHelper>(); }

SpriteHelper::SpriteHelper() { sprites.reserve(5); }

void SpriteHelper::startTimer() {
    // Otherwise a second start would leave two timers ticking and the sprite would run at double
    // speed.
    stopTimer();
    Weak<SpriteHelper> weak = self<SpriteHelper>();
    timer = NSTimer::timerWithTimeInterval(interval, true, [weak](const Ref<NSTimer>& t) {
        if (auto me = weak.lock()) me->handleTimer(t);
    });
    timer->setFireDate(NSDate::date());
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
}

void SpriteHelper::stopTimer() {
    if (timer && timer->isValid()) timer->invalidate();
}

void SpriteHelper::pauseTimer() { stopTimer(); }

void SpriteHelper::startASprites(const Ref<SpriteProtocol>& sprite) {
    currentSpite = sprite;
    if (sprite) sprite->start();
}

void SpriteHelper::stopASprites(const Ref<SpriteProtocol>& sprite) {
    if (sprite) sprite->stop();
}

void SpriteHelper::updateSprites(const Ref<SpriteProtocol>& sprite) {
    if (sprite && !sprites.empty()) sprite->updateImage();
}

void SpriteHelper::stopAllSprites() {
    for (auto& [key, sprite] : sprites)
        if (sprite) sprite->stop();
}

void SpriteHelper::clearALLSprites() {
    // Sprites that are not views are simply dropped with the table.
    for (auto& [key, sprite] : sprites)
        if (auto view = std::dynamic_pointer_cast<UIView>(sprite)) view->removeFromSuperview();
    sprites.clear();
}

void SpriteHelper::handleTimer(const Ref<NSTimer>&) {
    if (!currentSpite) return;
    // Time goes first, so the sprite knows it when asked for its picture. The nominal interval is
    // passed, not a measured one.
    currentSpite->updateTimer(interval);
    currentSpite->updateImage();
}
