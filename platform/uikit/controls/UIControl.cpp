/*
 * Turns touches into control state, tracking hooks and action sends. A touch first updates
 * touchInside_ and tracking_, lets the subclass hook run while tracking is on, changes the
 * highlight and then sends the matching events to the entries in actions_. Subclasses react
 * through the hooks and stateDidChange, which the setters call only on a real change. Actions are
 * arbitrary code, so the control finishes its own updates before the final send of each phase.
 */
#include "platform/uikit/controls/UIControl.h"

#include <algorithm>

#include "platform/uikit/events/UITouch.h"

void UIControl::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Cleared directly instead of through setHighlighted, so that disabling a highlighted control
    // leads to one stateDidChange, not two.
    if (!enabled) highlighted_ = false;
    stateDidChange();
}
void UIControl::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}
void UIControl::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}
// The flags combine: highlighted and selected together give 1 | 4 = 5, and zero means normal.
UIControlState UIControl::state() const {
    UIControlState s = UIControlStateNormal;
    if (highlighted_) s |= UIControlStateHighlighted;
    if (!enabled_) s |= UIControlStateDisabled;
    if (selected_) s |= UIControlStateSelected;
    return s;
}

void UIControl::addAction(UITargetAction action, UIControlEvents events) {
    for (auto& r : actions_) {
        // Merging needs both a target and a non-empty name, since unnamed actions cannot be
        // recognised as equal. Adding the same pair for touch down (1) and then touch up inside
        // (64) leaves one entry with mask 65, in its original place and with the callable first
        // registered.
        if (action.hasTarget && r.action.targetId == action.targetId && !action.actionName.empty() &&
            r.action.actionName == action.actionName) {
            r.events |= events;
            return;
        }
    }
    actions_.push_back({std::move(action), events});
}

void UIControl::addBlock(std::function<void(NSObject*)> block, UIControlEvents events, const Ref<NSObject>& owner,
                         std::string name) {
    // Without an owner the block lives as long as the control; it must not hold the control.
    addAction(UITargetAction::block(owner, std::move(block), std::move(name)), events);
}

void UIControl::removeTarget(const NSObject* target, const std::string& name, UIControlEvents events) {
    for (auto& r : actions_) {
        // A null target matches every entry and an empty name every action. Only the given event
        // bits are cleared, so an entry with mask 65 loses touch down (1) and stays registered
        // with 64.
        if ((target == nullptr || r.action.targetId == target) && (name.empty() || r.action.actionName == name))
            r.events &= ~events;
    }
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(), [](const Registered& r) { return r.events == 0; }),
                   actions_.end());
}

// Lists each live target once, in order of first registration; entries whose weak target no longer
// locks are left out.
std::vector<Ref<NSObject>> UIControl::allTargets() const {
    std::vector<Ref<NSObject>> out;
    for (auto& r : actions_)
        if (auto t = r.action.target.lock())
            if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    return out;
}

UIControlEvents UIControl::allControlEvents() const {
    UIControlEvents e = 0;
    for (auto& r : actions_) e |= r.events;
    return e;
}

// Counts entries, not event bits: one entry matching several of the events counts once.
size_t UIControl::actionCount(UIControlEvents events) const {
    return static_cast<size_t>(
        std::count_if(actions_.begin(), actions_.end(), [&](const Registered& r) { return (r.events & events) != 0; }));
}

void UIControl::sendActionsForControlEvents(UIControlEvents events) {
    // Keeps the control alive to the end of the loop, even if an action drops the last other
    // reference to it.
    auto keep = self<UIControl>();
    // Copy first: an action may add or remove actions, or release the control's owner.
    auto list = actions_;
    // Because the loop runs over the copy, an action removed during the send still runs this time
    // and one added waits for the next. An entry runs once per send, however many of its bits
    // match.
    for (auto& r : list)
        if (r.events & events) r.action.perform(this);
}

bool UIControl::beginTrackingWithTouch(const Ref<UITouch>&, const Ref<UIEvent>&) { return true; }
bool UIControl::continueTrackingWithTouch(const Ref<UITouch>&, const Ref<UIEvent>&) { return true; }
void UIControl::endTrackingWithTouch(const Ref<UITouch>&, const Ref<UIEvent>&) {}
void UIControl::cancelTrackingWithEvent(const Ref<UIEvent>&) {}

Ref<UIView> UIControl::hitTest(CGPoint point, const Ref<UIEvent>& event) {
    if (!enabled_) {
        // A disabled control takes no touches, but does not let them through either when
        // it is the hit view's ancestor: the platform simply skips it.
        if (!pointInside(point, event) || isHidden() || layer()->opacity < 0.01f || !userInteractionEnabled) return nullptr;
        // A subview of a disabled control can still be the hit; only the control itself is turned
        // into null.
        auto hit = UIView::hitTest(point, event);
        return hit.get() == this ? nullptr : hit;
    }
    return UIView::hitTest(point, event);
}

void UIControl::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    if (touches.empty() || !enabled_) return;
    auto touch = touches.front();
    touchInside_ = true;
    // A false result stops the later continue and end hooks for this touch, but the highlight and
    // the touch events go on.
    tracking_ = beginTrackingWithTouch(touch, event);
    setHighlighted(true);
    sendActionsForControlEvents(touch->tapCount > 1 ? (UIControlEventTouchDown | UIControlEventTouchDownRepeat)
                                                    : UIControlEventTouchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches, const Ref<UIEvent>& event) {
    if (touches.empty() || !enabled_) return;
    auto touch = touches.front();
    bool inside = pointInside(touch->locationInView(self<UIView>()), event);
    bool wasInside = touchInside_;
    touchInside_ = inside;
    setHighlighted(inside);
    if (tracking_) tracking_ = continueTrackingWithTouch(touch, event);
    UIControlEvents e = inside ? UIControlEventTouchDragInside : UIControlEventTouchDragOutside;
    // The crossing event is sent along with the drag event: leaving gives outside plus exit, 8 |
    // 32 = 40, and returning gives inside plus enter, 4 | 16 = 20.
    if (inside != wasInside) e |= inside ? UIControlEventTouchDragEnter : UIControlEventTouchDragExit;
    sendActionsForControlEvents(e);
}

void UIControl::touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) {
    if (touches.empty() || !enabled_) return;
    // The end hook may itself send actions, as the switch does, and one of them could release the
    // control before the rest of this method runs.
    auto keep = self<UIControl>();
    auto touch = touches.front();
    bool inside = pointInside(touch->locationInView(self<UIView>()), event);
    // The hook runs before the flags are reset and before the touch up event, so a value change
    // reaches its actions ahead of touch up inside.
    if (tracking_) endTrackingWithTouch(touch, event);
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(inside ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside);
}

// Unlike the other handlers this one runs for a disabled control too, so tracking and highlight
// are always reset. The end hook is not called, so controls that change their value there keep the
// old one.
void UIControl::touchesCancelled(const UITouchSet&, const Ref<UIEvent>& event) {
    if (tracking_) cancelTrackingWithEvent(event);
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(UIControlEventTouchCancel);
}
