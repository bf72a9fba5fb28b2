#include "media/Voice/AudioView.h"

void AudioView::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIButton::touchesEnded(touches, event);
    if (auto d = delegate.lock()) d->cancelAudio();
}

void AudioView::touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) {
    UIButton::touchesCancelled(touches, event);
    if (auto d = delegate.lock()) d->cancelAudio();
}
