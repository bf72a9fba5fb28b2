#pragma once
// A floating button the user drags anywhere in its container (never into the 64-point band at
// the top), which then slides to the nearer side edge; taps, double taps, long presses and the
// phases of a drag reach its owner through closures, each given the button.

#include <functional>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/events/UILongPressGestureRecognizer.h"

class BBSDraggableButton : public UIButton {
public:
    using Block = std::function<void(const Ref<BBSDraggableButton>&)>;
    static constexpr CGFloat kDragThreshold = 2;
    static constexpr CGFloat kTopBand = 64;
    static constexpr double kDoubleTapWait = 0.06;

    explicit BBSDraggableButton(CGRect frame) : UIButton(frame) {}
    // In the view, with the standard set-up.
    static Ref<BBSDraggableButton> initBBSDraggableButtonInView(const Ref<UIView>& view, CGRect frame);
    // In the key window from the next turn of the run loop.
    static Ref<BBSDraggableButton> initBBSDraggableButtonInKeyWindowWithFrame(CGRect frame);
    void bbsDraggableButtonDefaultSetting();
    void addButtonToKeyWindow();

    bool bbsDraggable = false;
    bool bbsAutoDocking = false;
    Block bbsDraggableButtonTapDoubleTapBlock;
    Block bbsDraggableButtonLongPressBlock;
    Block bbsDraggableButtonDraggingBlock;
    Block bbsDraggableButtonDragDoneBlock;
    Block bbsDraggableButtonAutoDockingBlock;
    Block bbsDraggableButtonAutoDockingDoneBlock;
    void setBbsDraggableButtonTapBlock(Block block);
    const Block& bbsDraggableButtonTapBlock() const { return tapBlock_; }
    bool bbsDraggableButton_isDragging() const { return isDragging_; }

    static void bbsDraggableButtonRemoveAllFromView(const Ref<UIView>& view);
    static void bbsDraggableButtonRemoveAllFromKeyWindow();

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    void buttonTouched();
    void tapCheck();
    void gestureRecognizerHandle(const Ref<UIGestureRecognizer>& recognizer);
    Block tapBlock_;
    bool tapHooked_ = false;
    bool isDragging_ = false;
    bool singleTapBeenCanceled_ = false;
    CGPoint beginLocation_{};
    Ref<UILongPressGestureRecognizer> longPressGestureRecognizer_;
};
