#pragma once
// Archives objects that implement NSCoding as JSON bytes:
//   {"$archiver": "NSKeyedArchiver", "$version": 1, "$top": {"root": <value>}}
// where an object is {"$class": <class name>, "$fields": {<key>: <value>, …}}, a list of
// objects {"$objects": […]}, a dictionary of objects {"$objectsByKey": {…}}, bytes the
// tagged {"$data": Base64} and a plain value {"$json": …}; numbers, booleans and texts as they are.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/NSCoder.h"

class NSKeyedArchiver {
public:
    // nullopt when an object in the graph does not implement NSCoding (or nests too deep).
    static std::optional<Bytes> archivedDataWithRootObject(const Ref<NSObject>& root) {
        NSCoder coder;
        coder.encodeObject(root, "root");
        return finish(coder);
    }
    template <class T> static std::optional<Bytes> archivedDataWithRootObject(const std::vector<Ref<T>>& roots) {
        NSCoder coder;
        coder.encodeObject(roots, "root");
        return finish(coder);
    }
    template <class T> static std::optional<Bytes> archivedDataWithRootObject(const std::map<std::string, Ref<T>>& roots) {
        NSCoder coder;
        coder.encodeObject(roots, "root");
        return finish(coder);
    }

    // archiveRootObject:toFile: — written atomically; false when it cannot be archived or written.
    template <class Root> static bool archiveRootObject(const Root& root, const std::string& path) {
        auto data = archivedDataWithRootObject(root);
        return data && writeFile(*data, path);
    }

private:
    static std::optional<Bytes> finish(const NSCoder& coder);
    [[nodiscard]] static bool writeFile(const Bytes& data, const std::string& path);
};
