#pragma once
// A control: state (normal, highlighted, selected, disabled), and actions sent to weak
// targets for control events. Touches inside highlight it, touch up inside sends
// UIControlEventTouchUpInside.

#include <string>
#include <vector>

#include "platform/uikit/controls/UITargetAction.h"
#include "platform/uikit/views/UIView.h"

enum : unsigned {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
};
using UIControlState = unsigned;

enum : unsigned {
    UIControlEventTouchDown = 1 << 0,
    UIControlEventTouchDownRepeat = 1 << 1,
    UIControlEventTouchDragInside = 1 << 2,
    UIControlEventTouchDragOutside = 1 << 3,
    UIControlEventTouchDragEnter = 1 << 4,
    UIControlEventTouchDragExit = 1 << 5,
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventTouchUpOutside = 1 << 7,
    UIControlEventTouchCancel = 1 << 8,
    UIControlEventValueChanged = 1 << 12,
    UIControlEventEditingDidBegin = 1 << 16,
    UIControlEventEditingChanged = 1 << 17,
    UIControlEventEditingDidEnd = 1 << 18,
    UIControlEventEditingDidEndOnExit = 1 << 19,
    UIControlEventAllTouchEvents = 0x00000FFF,
    UIControlEventAllEditingEvents = 0x000F0000,
    UIControlEventAllEvents = 0xFFFFFFFF,
};
using UIControlEvents = unsigned;

typedef enum {
    UIControlContentHorizontalAlignmentCenter = 0,
    UIControlContentHorizontalAlignmentLeft = 1,
    UIControlContentHorizontalAlignmentRight = 2,
    UIControlContentHorizontalAlignmentFill = 3,
} UIControlContentHorizontalAlignment;

typedef enum {
    UIControlContentVerticalAlignmentCenter = 0,
    UIControlContentVerticalAlignmentTop = 1,
    UIControlContentVerticalAlignmentBottom = 2,
    UIControlContentVerticalAlignmentFill = 3,
} UIControlContentVerticalAlignment;

class UIControl : public UIView {
public:
    using UIView::UIView;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    UIControlState state() const;
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }

    UIControlContentHorizontalAlignment contentHorizontalAlignment = UIControlContentHorizontalAlignmentCenter;
    UIControlContentVerticalAlignment contentVerticalAlignment = UIControlContentVerticalAlignmentCenter;

    // addTarget:action:forControlEvents: — the target is held weakly. Adding the same target
    // and action name again for an event does not add a second one.
    template <class T> void addTarget(const Ref<T>& target, void (T::*action)(), UIControlEvents events, std::string name = {}) {
        addAction(UITargetAction::make(target, action, std::move(name)), events);
    }
    template <class T, class S>
    void addTarget(const Ref<T>& target, void (T::*action)(const Ref<S>&), UIControlEvents events, std::string name = {}) {
        addAction(UITargetAction::make(target, action, std::move(name)), events);
    }
    // A block for the events, alive as long as `owner` (nil: as long as the control).
    void addBlock(std::function<void(NSObject* sender)> block, UIControlEvents events, const Ref<NSObject>& owner = nullptr,
                  std::string name = {});
    void addAction(UITargetAction action, UIControlEvents events);
    // Removes the target's actions for the events (all its actions when the name is empty).
    void removeTarget(const NSObject* target, const std::string& name, UIControlEvents events);
    void removeTarget(const NSObject* target, UIControlEvents events) { removeTarget(target, "", events); }
    std::vector<Ref<NSObject>> allTargets() const;
    UIControlEvents allControlEvents() const;
    // Sends every action registered for any of the events, in the order added.
    virtual void sendActionsForControlEvents(UIControlEvents events);
    // How many actions are registered for the events (for inspection).
    size_t actionCount(UIControlEvents events) const;

    // Touch tracking hooks.
    virtual bool beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event);
    virtual bool continueTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event);
    virtual void endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event);
    virtual void cancelTrackingWithEvent(const Ref<UIEvent>& event);

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    Ref<UIView> hitTest(CGPoint point, const Ref<UIEvent>& event) override;

protected:
    // A state change hook (buttons refresh their title and image here).
    virtual void stateDidChange() {}

private:
    struct Registered {
        UITargetAction action;
        UIControlEvents events;
    };
    std::vector<Registered> actions_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
};
