#pragma once
// The responder chain: touches and editing go to a responder and, unhandled, on to its
// nextResponder (view → its controller → superview … → window → application). One responder
// at a time is first responder.

#include "platform/foundation/NSObject.h"
#include "platform/uikit/events/UIEvent.h"

class UIView;

class UIResponder : public NSObject {
public:
    virtual Ref<UIResponder> nextResponder() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Asks the current first responder to resign first; fails if it refuses or this cannot
    // become first responder.
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // The responder that currently is first (nil when none).
    static Ref<UIResponder> currentFirstResponder();
    static void resetFirstResponder();

    // A keyboard or picker replacing the system keyboard, and the bar above it.
    virtual Ref<UIView> inputView() const { return nullptr; }
    virtual Ref<UIView> inputAccessoryView() const { return nullptr; }
    virtual void reloadInputViews() {}

    // Default: passed on to the next responder.
    virtual void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event);
    virtual void touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event);
    virtual void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event);
    virtual void touchesCancelled(const UITouchSet& touches, const Ref<UIEvent>& event);
    virtual void motionBegan(UIEventSubtype motion, const Ref<UIEvent>& event);
    virtual void motionEnded(UIEventSubtype motion, const Ref<UIEvent>& event);
    virtual void motionCancelled(UIEventSubtype motion, const Ref<UIEvent>& event);

    // Walks the chain from here for a responder to a named action (canPerformAction:).
    virtual bool canPerformAction(const std::string& action, const Ref<NSObject>& sender) const;
    // One of the standard edit actions ("cut:", "copy:", "select:", "selectAll:", "paste:",
    // "delete:") sent by the edit menu; default: passed on to the next responder.
    virtual void performEditAction(const std::string& action, const Ref<NSObject>& sender);
};
