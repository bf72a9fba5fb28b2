#pragma once
// One target–action pair as controls, gesture recognisers, bar items and display links keep
// it: the target is held weakly, and an action on a target that has gone is skipped.
// Actions are member functions with no argument or with the sender.

#include <functional>
#include <string>

#include "platform/foundation/NSObject.h"

struct UITargetAction {
    Weak<NSObject> target;
    const void* targetId = nullptr;  // identity for removal, valid only for comparison
    std::string actionName;          // optional, for removal and inspection
    std::function<void(NSObject* target, NSObject* sender)> invoke;
    bool hasTarget = true;  // false for a bare block action

    // Runs the action when its target is still alive. Returns whether it ran.
    bool perform(NSObject* sender) const {
        if (!hasTarget) {
            invoke(nullptr, sender);
            return true;
        }
        auto strong = target.lock();
        if (!strong) return false;
        invoke(strong.get(), sender);
        return true;
    }

    template <class T> static UITargetAction make(const Ref<T>& target, void (T::*action)(), std::string name = {}) {
        UITargetAction ta;
        ta.target = std::static_pointer_cast<NSObject>(target);
        ta.targetId = target.get();
        ta.actionName = std::move(name);
        ta.invoke = [action](NSObject* t, NSObject*) { (dynamic_cast<T*>(t)->*action)(); };
        return ta;
    }
    template <class T, class S>
    static UITargetAction make(const Ref<T>& target, void (T::*action)(const Ref<S>&), std::string name = {}) {
        UITargetAction ta;
        ta.target = std::static_pointer_cast<NSObject>(target);
        ta.targetId = target.get();
        ta.actionName = std::move(name);
        ta.invoke = [action](NSObject* t, NSObject* sender) {
            Ref<S> s = sender ? std::dynamic_pointer_cast<S>(sender->shared_from_this()) : nullptr;
            (dynamic_cast<T*>(t)->*action)(s);
        };
        return ta;
    }
    // A block action with a weak target (the block runs only while the target lives).
    static UITargetAction block(const Ref<NSObject>& target, std::function<void(NSObject* sender)> fn, std::string name = {}) {
        UITargetAction ta;
        ta.target = target;
        ta.targetId = target.get();
        ta.hasTarget = target != nullptr;
        ta.actionName = std::move(name);
        ta.invoke = [fn = std::move(fn)](NSObject*, NSObject* sender) { fn(sender); };
        return ta;
    }
};
