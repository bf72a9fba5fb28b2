#pragma once
// A gesture recogniser: attached to a view, it sees the touches that go to that view or its
// subviews before the view does, moves through its states, and sends its actions to weak
// targets when it recognises (discrete) or begins / changes / ends (continuous).

#include <string>
#include <vector>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/controls/UITargetAction.h"

class UIView;
class UITouch;
class UIGestureRecognizer;

typedef enum {
    UIGestureRecognizerStatePossible = 0,
    UIGestureRecognizerStateBegan = 1,
    UIGestureRecognizerStateChanged = 2,
    UIGestureRecognizerStateEnded = 3,
    UIGestureRecognizerStateCancelled = 4,
    UIGestureRecognizerStateFailed = 5,
    UIGestureRecognizerStateRecognized = UIGestureRecognizerStateEnded,
} UIGestureRecognizerState;

class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) {
        (void)recognizer;
        return true;
    }
    virtual bool gestureRecognizer_shouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer, const Ref<UITouch>& touch) {
        (void)recognizer, (void)touch;
        return true;
    }
    virtual bool gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                                      const Ref<UIGestureRecognizer>& other) {
        (void)recognizer, (void)other;
        return false;
    }
    virtual bool gestureRecognizer_shouldRequireFailureOfGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                           const Ref<UIGestureRecognizer>& other) {
        (void)recognizer, (void)other;
        return false;
    }
    virtual bool gestureRecognizer_shouldBeRequiredToFailByGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer,
                                                                             const Ref<UIGestureRecognizer>& other) {
        (void)recognizer, (void)other;
        return false;
    }
};

class UIGestureRecognizer : public NSObject {
public:
    UIGestureRecognizer() = default;
    template <class T> UIGestureRecognizer(const Ref<T>& target, void (T::*action)()) {
        addAction(UITargetAction::make(target, action));
    }
    template <class T, class S> UIGestureRecognizer(const Ref<T>& target, void (T::*action)(const Ref<S>&)) {
        addAction(UITargetAction::make(target, action));
    }

    template <class T> void addTarget(const Ref<T>& target, void (T::*action)()) {
        addAction(UITargetAction::make(target, action));
    }
    template <class T, class S> void addTarget(const Ref<T>& target, void (T::*action)(const Ref<S>&)) {
        addAction(UITargetAction::make(target, action));
    }
    void addAction(UITargetAction action) { actions_.push_back(std::move(action)); }
    void removeTarget(const NSObject* target);
    size_t actionCount() const { return actions_.size(); }

    UIGestureRecognizerState state() const { return state_; }
    // Subclasses and the event system move the state; a move to a state that sends actions
    // sends them (after the delegate allowed the recogniser to begin).
    void setState(UIGestureRecognizerState state);

    Weak<UIGestureRecognizerDelegate> delegate;
    bool enabled = true;
    bool cancelsTouchesInView = true;
    bool delaysTouchesBegan = false;
    bool delaysTouchesEnded = true;
    std::string name;

    Ref<UIView> view() const { return view_.lock(); }
    // Centroid of the touches, in `view`'s coordinates (nil: the window's).
    virtual CGPoint locationInView(const Ref<UIView>& view) const;
    CGPoint locationOfTouch(size_t index, const Ref<UIView>& view) const;
    size_t numberOfTouches() const { return touches_.size(); }

    // This recogniser waits until `other` has failed before it may recognise.
    void requireGestureRecognizerToFail(const Ref<UIGestureRecognizer>& other);
    const std::vector<Weak<UIGestureRecognizer>>& failureRequirements() const { return requiredToFail_; }

    // Touch input, in the order the event system delivers it.
    virtual void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event);
    virtual void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event);
    virtual void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event);
    virtual void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event);
    // Back to Possible once the touches of a gesture are over.
    virtual void reset();
    // Whether this continuous recogniser sends Began/Changed (tap and swipe are discrete).
    virtual bool isDiscrete() const { return true; }

    // Event system side.
    void attachToView(const Ref<UIView>& view) { view_ = view; }
    void detachFromView() { view_.reset(); }
    // A recognition this recogniser held back while a required one was undecided.
    bool isWaitingForFailure() const { return waiting_; }
    // The event system calls this when the recognisers it waits on have failed (or succeeded).
    void requirementsSettled(bool anySucceeded);
    const UITouchSet& touches() const { return touches_; }

protected:
    // Asks the delegate and the view whether this may begin.
    bool shouldBegin();
    UITouchSet touches_;
    CGPoint lastWindowCentroid_;

private:
    void sendActions();
    bool anyRequirementUndecided() const;
    std::vector<UITargetAction> actions_;
    std::vector<Weak<UIGestureRecognizer>> requiredToFail_;
    Weak<UIView> view_;
    UIGestureRecognizerState state_ = UIGestureRecognizerStatePossible;
    UIGestureRecognizerState pendingState_ = UIGestureRecognizerStatePossible;
    bool waiting_ = false;
};
