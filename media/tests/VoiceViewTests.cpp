#include <gtest/gtest.h>

#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "media/Voice/AudioBtn.h"
#include "media/Voice/AudioView.h"
#include "media/Voice/DXRecordView.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class VoiceViewTest : public UIKitTest {};

TEST_F(VoiceViewTest, PlayButtonStatusSpinnerAndRing) {
    auto button = make<AudioBtn>(CGRect{{0, 0}, {40, 40}});
    EXPECT_EQ(button->status(), AudioBtn::kIdle);
    EXPECT_EQ(button->progressLayer(), nullptr);

    button->setStatus(AudioBtn::kLoading);
    EXPECT_TRUE(button->activityView->isAnimating());
    EXPECT_EQ(button->progressLayer(), nullptr);
    EXPECT_FALSE(button->isSelected());

    // Half played while idle: playing, half a ring from the top.
    button->setStatus(AudioBtn::kIdle);
    button->setProgress(0.5);
    EXPECT_EQ(button->status(), AudioBtn::kPlaying);
    EXPECT_TRUE(button->isSelected());
    EXPECT_FALSE(button->activityView->isAnimating());
    auto ring = button->progressLayer();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->strokeEnd, 0.5);
    EXPECT_EQ(ring->opacity, 1);
    EXPECT_EQ(ring->lineWidth, 2);
    EXPECT_EQ(ring->superlayer(), button->layer());
    CGRect box = ring->path->bounds();
    EXPECT_NEAR(box.size.width, 38, 1e-6);  // radius (40 − 2) / 2

    // 0 while playing: still playing, an empty stroke.
    button->setProgress(0);
    EXPECT_EQ(button->status(), AudioBtn::kPlaying);
    EXPECT_EQ(ring->strokeEnd, 0);

    // Loading again: the ring goes and is built anew for the next clip.
    button->setStatus(AudioBtn::kLoading);
    EXPECT_EQ(button->progressLayer(), nullptr);
    EXPECT_EQ(ring->superlayer(), nullptr);
    EXPECT_TRUE(button->activityView->isAnimating());
    button->setStatus(7);  // only stored
    EXPECT_EQ(button->status(), 7u);
}

TEST_F(VoiceViewTest, HaloBreathesWithTheLevelAndTheCounterCountsSeconds) {
    EXPECT_EQ(DXRecordView::haloSide(0, 0), 165);
    EXPECT_EQ(DXRecordView::haloSide(0, 9), 174);
    EXPECT_EQ(DXRecordView::haloSide(1, 0), 315);
    EXPECT_EQ(DXRecordView::haloSide(1, 9), 324);

    auto view = make<VXAnswerRecordView>(CGRect{{0, 0}, {240, 240}});
    view->jitter = [] { return 5; };
    view->recordButtonTouchDown();
    EXPECT_EQ(view->textLabel->text(), "0\"");
    advance(0.05);
    EXPECT_EQ(view->swipAnimationView->bounds().size, (CGSize{170, 170}));  // no recorder: at rest
    EXPECT_EQ(view->swipAnimationView->layer()->cornerRadius, 85);
    advance(3);
    EXPECT_EQ(view->textLabel->text(), "3\"");
    view->recordButtonDragOutside();
    EXPECT_TRUE(view->textLabel->isHidden());
    EXPECT_EQ(view->recordAnimationView->image()->name(), "ic_big_delete_or");
    view->recordButtonDragInside();
    EXPECT_FALSE(view->textLabel->isHidden());
    view->recordButtonTouchUpInside();
    advance(2);
    EXPECT_EQ(view->textLabel->text(), "3\"");  // the timers stopped

    // A recorder that is gone leaves the halo at rest.
    auto recorder = make<VXAudioBufferRecorder>(8000.0f);
    view->setAudioResource(recorder);
    recorder.reset();
    view->recordButtonTouchDown();
    advance(0.05);
    EXPECT_EQ(view->swipAnimationView->bounds().size, (CGSize{170, 170}));
    view->recordButtonTouchUpOutside();
}

class Talk : public NSObject, public AudioViewDelegate {
public:
    int cancels = 0;
    void cancelAudio() override { ++cancels; }
};

TEST_F(VoiceViewTest, TalkButtonTellsItsDelegateWhenTheTouchEnds) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto talk = make<AudioView>(CGRect{{20, 200}, {200, 44}});
    auto listener = make<Talk>();
    talk->setDelegate(listener);
    root->view()->addSubview(talk);
    tap(talk);
    EXPECT_EQ(listener->cancels, 1);
    longPress(talk);
    EXPECT_EQ(listener->cancels, 2);
}

}  // namespace
