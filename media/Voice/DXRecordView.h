#pragma once
// The overlay shown while the user holds a talk button: a speech icon in an orange halo that
// breathes with the input level, a seconds counter, and a delete icon while the finger is
// outside the button. VXAnswerRecordView takes the level from its voice recorder.

#include <functional>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class DXRecordView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    ~DXRecordView() override;

    void recordButtonTouchDown();
    void recordButtonTouchUpInside() { stopTimers(); }
    void recordButtonTouchUpOutside() { stopTimers(); }
    void recordButtonDragInside();
    void recordButtonDragOutside();

    // Timer ticks.
    void setVoiceImage();
    void setTime();

    // The halo's side for a level m (0…1) and a jitter r (0…9).
    static int haloSide(double level, int jitter);
    // Random whole numbers 0…9 for the jitter; tests may fix them.
    std::function<int()> jitter;

    Ref<UIImageView> swipAnimationView;
    Ref<UIImageView> recordAnimationView;
    Ref<UILabel> textLabel;
    int ss = 0;

protected:
    // The input level 0…1: this view has no recorder of its own, so it rests.
    virtual double level() { return 0; }

private:
    void stopTimers();
    Ref<NSTimer> timer_;
    Ref<NSTimer> ssTimer_;
};

class VXAnswerRecordView : public DXRecordView {
public:
    using DXRecordView::DXRecordView;
    // The recorder whose level drives the halo; any other object counts as silence.
    Weak<NSObject> audioResource;
    void setAudioResource(const Ref<NSObject>& resource) { audioResource = resource; }

protected:
    double level() override;
};
