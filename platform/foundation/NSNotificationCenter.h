#pragma once
// Notifications by name, delivered synchronously on the posting thread. Observers are held
// weakly: a dead observer is skipped and dropped. An object filter matches by identity.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

struct NSNotification {
    std::string name;
    Ref<NSObject> object;
    Json userInfo;             // dictionary values
    Ref<NSObject> userObject;  // an object carried in userInfo, where a Part passes one
};

class NSOperationQueue;

class NSNotificationCenter : public NSObject {
public:
    using Handler = std::function<void(const NSNotification&)>;

    static Ref<NSNotificationCenter> defaultCenter();

    // addObserver:selector:name:object: — an empty name observes every name; a null object
    // observes every sender. The handler runs only while the observer is alive.
    void addObserver(const Ref<NSObject>& observer, Handler handler, const std::string& name,
                     const Ref<NSObject>& object = nullptr);
    template <class T> void addObserver(const Ref<T>& observer, void (T::*selector)(const NSNotification&),
                                        const std::string& name, const Ref<NSObject>& object = nullptr) {
        T* raw = observer.get();
        addObserver(
            std::static_pointer_cast<NSObject>(observer), [raw, selector](const NSNotification& n) { (raw->*selector)(n); }, name,
            object);
    }
    // addObserverForName:object:queue:usingBlock: — returns the token to remove. A null queue
    // delivers on the posting thread.
    Ref<NSObject> addObserverForName(const std::string& name, const Ref<NSObject>& object, const Ref<NSOperationQueue>& queue,
                                     Handler block);

    void removeObserver(const NSObject* observer);
    void removeObserver(const NSObject* observer, const std::string& name, const NSObject* object = nullptr);

    void postNotification(const NSNotification& notification);
    void postNotificationName(const std::string& name, const Ref<NSObject>& object = nullptr, const Json& userInfo = Json(),
                              const Ref<NSObject>& userObject = nullptr);

    size_t observerCount() const;

private:
    struct Entry {
        Weak<NSObject> observer;
        const NSObject* observerId;
        std::string name;
        Weak<NSObject> object;
        const NSObject* objectId;
        Handler handler;
        Weak<NSOperationQueue> queue;
        bool hasQueue = false;
        uint64_t serial;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<Ref<NSObject>> blockTokens_;
    uint64_t nextSerial_ = 1;
};

// A value whose every set tells its observers (old and new value), equal values too —
// the KVO uses of the client observe properties this way.
template <class T> class Observable {
public:
    using Observer = std::function<void(const T& oldValue, const T& newValue)>;
    Observable() = default;
    Observable(T value) : value_(std::move(value)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    void set(T value) {
        T old = std::move(value_);
        value_ = std::move(value);
        auto observers = observers_;
        for (auto& o : observers)
            if (!o.hasOwner || !o.owner.expired()) o.fn(old, value_);
        std::erase_if(observers_, [](const Entry& o) { return o.hasOwner && o.owner.expired(); });
    }
    Observable& operator=(T value) {
        set(std::move(value));
        return *this;
    }
    // Observes while `owner` lives (for good with a null owner).
    void observe(const Ref<NSObject>& owner, Observer fn) {
        observers_.push_back({owner, owner.get(), owner != nullptr, std::move(fn)});
    }
    void removeObservers(const NSObject* owner) {
        std::erase_if(observers_, [&](const Entry& o) { return o.ownerId == owner; });
    }
    size_t observerCount() const { return observers_.size(); }

private:
    struct Entry {
        Weak<NSObject> owner;
        const NSObject* ownerId;
        bool hasOwner;
        Observer fn;
    };
    T value_{};
    std::vector<Entry> observers_;
};
