#pragma once
// The calls the SDK stand-ins received, across all of them, in order: "crash.installWithAppId",
// "push.registerWithOptions", ... Reset with the other singletons between tests.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class SDKJournal : public NSObject {
public:
    static Ref<SDKJournal> shared();
    void record(const std::string& sdk, const std::string& call) { entries_.push_back(sdk + "." + call); }
    const std::vector<std::string>& entries() const { return entries_; }
    // Position of the first entry equal to `entry`, or -1.
    long indexOf(const std::string& entry) const;
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};
