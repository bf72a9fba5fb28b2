#pragma once
// Key-value observing of plain properties: the code that changes a property of an object sets it
// through setValueForKey (or calls didChangeValueForKey itself), and every observer registered for
// that object and key is told the old and the new value at once, on the changing thread, in the
// order the observers were added — equal values too, as the platform does. Values travel as Json
// (null for nil). An observer lives while its owner does, or until it is removed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class NSKeyValueObserving : public NSObject {
public:
    using Observer = std::function<void(const Json& oldValue, const Json& newValue)>;
    static Ref<NSKeyValueObserving> shareInstance() { return Singletons::shared<NSKeyValueObserving>(); }

    // addObserver:forKeyPath:options:(old | new):context:
    void addObserver(const NSObject* object, const std::string& key, const Ref<NSObject>& owner, Observer observer);
    // removeObserver:forKeyPath: for every key the owner observes on the object.
    void removeObserver(const NSObject* object, const NSObject* owner);
    void didChangeValueForKey(const NSObject* object, const std::string& key, const Json& oldValue, const Json& newValue);
    size_t observerCount(const NSObject* object) const;

private:
    struct Entry {
        const NSObject* object;
        std::string key;
        Weak<NSObject> owner;
        const NSObject* ownerId;
        Observer observer;
    };
    std::vector<Entry> entries_;
};

// Sets a text property and tells its observers: the setter of a KVO-compliant property.
template <class Model> void setValueForKey(const Ref<Model>& object, const std::string& key,
                                           std::optional<std::string> Model::*member, std::optional<std::string> value) {
    if (!object) return;
    auto asJson = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    Json oldValue = asJson((*object).*member);
    (*object).*member = std::move(value);
    NSKeyValueObserving::shareInstance()->didChangeValueForKey(object.get(), key, oldValue, asJson((*object).*member));
}
