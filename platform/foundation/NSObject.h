#pragma once
// The object model every class of the client stands on: reference-counted objects made
// by make<T>(), with a didInit() hook that runs after the whole object exists, so a base
// initialiser's set-up hooks reach the subclass's overrides.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

template <class T> using Ref = std::shared_ptr<T>;
template <class T> using Weak = std::weak_ptr<T>;
using Bytes = std::vector<uint8_t>;

class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject() = default;

    // Runs once, right after construction through make<T>().
    virtual void didInit() {}

    // The dynamic class name without namespaces, as NSStringFromClass gives it.
    std::string className() const;
    // The dynamic class and its superclasses, nearest first, ending at NSObject: a class's
    // superclass is its first base that is an NSObject (the other bases are its protocols).
    std::vector<std::string> classNameChain() const;

    // objc_setAssociatedObject / objc_getAssociatedObject: state a category keeps per object,
    // under the address of a key of its own; released with the object. Main thread only.
    void setAssociatedObject(const void* key, Ref<void> value);
    Ref<void> associatedObject(const void* key) const;

    // A strong or weak reference to this object as its own type. Only valid once the
    // object is owned by a Ref (that is, from didInit() on, never in a constructor).
    template <class T = NSObject> Ref<T> self() { return std::dynamic_pointer_cast<T>(shared_from_this()); }
    template <class T = NSObject> Weak<T> weakSelf() { return self<T>(); }

    // performSelector:withObject:afterDelay: — runs `action` after `delay` seconds in the
    // run loop's default mode; the loop keeps this object until then. Keyed by selector name.
    void performSelector(const std::string& selector, double delay, std::function<void()> action);
    // Cancels the target's pending delayed performs: all, or those of one selector.
    static void cancelPreviousPerformRequestsWithTarget(const NSObject* target);
    static void cancelPreviousPerformRequestsWithTarget(const NSObject* target, const std::string& selector);

private:
    std::unique_ptr<std::vector<std::pair<const void*, Ref<void>>>> associated_;
};

// Demangled name of a type, namespaces removed.
std::string NSStringFromTypeName(const char* mangled);

template <class T, class... Args> Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<NSObject, T>) object->didInit();
    return object;
}

template <class T, class U> Ref<T> cast(const Ref<U>& object) { return std::dynamic_pointer_cast<T>(object); }
template <class T, class U> bool isKindOf(const Ref<U>& object) { return dynamic_cast<T*>(object.get()) != nullptr; }

// Process-wide singletons. Every shareInstance()/sharedInstance() goes through here so that
// the test harness can drop them all between tests.
class Singletons {
public:
    template <class T> static Ref<T> shared() {
        return std::static_pointer_cast<T>(get(typeid(T).name(), [] { return std::static_pointer_cast<void>(make<T>()); }));
    }
    // Destroys every singleton, newest first.
    static void resetAll();
    // Whether one of this type currently exists (for code that must not create it).
    template <class T> static bool exists() { return has(typeid(T).name()); }

private:
    static Ref<void> get(const char* key, const std::function<Ref<void>()>& factory);
    static bool has(const char* key);
};
