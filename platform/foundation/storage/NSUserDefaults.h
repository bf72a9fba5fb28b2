#pragma once
// Key-value defaults: the standard suite (named by the setting "bundle.identifier") and named
// suites. Each suite is one JSON file, Library/Preferences/<suite>.json, rewritten atomically
// at the end of the main loop's turn in which it changed (by a queue of its own on the real
// clock, so the main thread does not wait for the disk; in the turn on the manual clock), at
// synchronize() (handed to that queue in the same way), and when its last instance goes and at
// exit, on the calling thread, with what is still on its way: a crash loses at most the changes
// of its own turn. A new instance reads it. Instances of one suite that live at the same time
// share one store. Safe to use from any thread.
//
// Values are Json. Data and dates are kept in the tagged forms of NSPropertyListSerialization
// ({"$data": Base64}, {"$date": seconds since 1970}).

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

class NSUserDefaults : public NSObject {
public:
    NSUserDefaults();  // the standard suite
    // initWithSuiteName: — "" is the standard suite.
    explicit NSUserDefaults(const std::string& suiteName);

    static Ref<NSUserDefaults> standardUserDefaults();

    // The value under the key, else the registered default, else null.
    Json objectForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;                          // NO when absent
    long integerForKey(const std::string& key) const;                       // 0 when absent
    double doubleForKey(const std::string& key) const;                      // 0 when absent
    std::optional<std::string> stringForKey(const std::string& key) const;  // texts and numbers
    std::optional<Bytes> dataForKey(const std::string& key) const;
    std::optional<NSDate> dateForKey(const std::string& key) const;

    // A null value removes the key.
    void setObject(const Json& value, const std::string& key);
    void setBool(bool value, const std::string& key);
    void setInteger(long value, const std::string& key);
    void setDouble(double value, const std::string& key);
    void setString(const std::string& value, const std::string& key);
    void setData(const Bytes& value, const std::string& key);
    void setDate(const NSDate& value, const std::string& key);
    void removeObjectForKey(const std::string& key);

    // Defaults consulted for absent keys; kept in memory only, never written to the file.
    void registerDefaults(const Json& defaults);
    // Registered defaults overlaid with the stored values.
    Json dictionaryRepresentation() const;
    // Writes the changes not yet written (on the real clock without waiting for the disk);
    // whether the last write that ended succeeded.
    bool synchronize();

    const std::string& suiteName() const { return suiteName_; }
    std::string filePath() const;

    // Writes what every live suite has not written yet. Runs at exit; a process that ends with
    // _Exit calls it itself.
    static void synchronizeAll();

private:
    struct Store;
    std::string suiteName_;
    std::shared_ptr<Store> store_;
};
