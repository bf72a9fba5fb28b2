#pragma once
// One statistics record: the event's own attributes and the device, app, user and location
// facts. Also the row type of the store.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSObject.h"

class VXLogMessage : public NSObject {
public:
    unsigned long eventType = 0;  // 1 page view, 2 click event
    std::optional<NSDate> event_time;
    std::optional<Json> event_attr;
    std::optional<std::string> device_id;
    std::optional<std::string> device_platform;
    std::optional<std::string> device_os;
    std::optional<std::string> device_model;
    bool jail_break = false;
    std::optional<std::string> app_type;
    std::optional<std::string> app_terminal;
    std::optional<std::string> app_version;
    std::optional<std::string> app_channel;
    long app_test = 0;
    std::optional<std::string> user_role;
    std::optional<std::string> user_id;
    std::optional<std::string> user_city_id;
    double user_longitude = 0;
    double user_latitude = 0;

    // The store's row id, once stored or read back (0 before).
    int64_t rowid = 0;

    Ref<VXLogMessage> copy() const;
    // The form that is encrypted and uploaded, keys in their fixed order.
    Json toDictionary() const;
};
