#pragma once
// Makes objects again from NSKeyedArchiver's bytes. Classes are found by name in a registry
// filled with setClass<T>(). Damaged input, an unknown class or a class that rejects its
// fields gives nullptr (or nullopt), never a crash.

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/foundation/coding/NSCoder.h"

class NSKeyedUnarchiver {
public:
    using Factory = std::function<Ref<NSObject>(NSCoder&)>;

    static void setClass(const std::string& className, Factory factory);
    // Registers T under its class name (or the name given): made by T(NSCoder&) when T has
    // that constructor, else by T() and initWithCoder(coder).
    template <class T> static void setClass(const std::string& className = "") {
        setClass(className.empty() ? NSStringFromTypeName(typeid(T).name()) : className, [](NSCoder& coder) -> Ref<NSObject> {
            if constexpr (std::is_constructible_v<T, NSCoder&>) {
                return make<T>(coder);
            } else {
                auto object = make<T>();
                if constexpr (std::is_same_v<decltype(object->initWithCoder(coder)), bool>) {
                    if (!object->initWithCoder(coder)) return nullptr;
                } else {
                    object->initWithCoder(coder);
                }
                return object;
            }
        });
    }
    static Factory factoryForClassName(const std::string& className);

    static Ref<NSObject> unarchiveObjectWithData(const Bytes& data);
    static Ref<NSObject> unarchiveObjectWithFile(const std::string& path);
    template <class T> static std::optional<std::vector<Ref<T>>> unarchiveArrayWithData(const Bytes& data) {
        return decodeRoot(data, [](NSCoder& top) { return top.template decodeArrayOfObjectsOfClass<T>("root"); });
    }
    template <class T> static std::optional<std::map<std::string, Ref<T>>> unarchiveDictionaryWithData(const Bytes& data) {
        return decodeRoot(data, [](NSCoder& top) { return top.template decodeDictionaryOfObjectsOfClass<T>("root"); });
    }

private:
    // The coder over the archive's top level, nullopt when the bytes are no archive.
    static std::optional<NSCoder> topCoder(const Bytes& data);
    template <class Decode> static auto decodeRoot(const Bytes& data, Decode decode)
        -> std::optional<decltype(decode(std::declval<NSCoder&>()))> {
        try {
            auto top = topCoder(data);
            if (!top || !top->containsValueForKey("root")) return std::nullopt;
            auto root = decode(*top);
            if (top->failed()) return std::nullopt;
            return root;
        } catch (const std::exception&) {
            return std::nullopt;  // a decoding constructor that throws rejects the archive
        }
    }
};
