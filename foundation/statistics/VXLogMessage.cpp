#include "foundation/statistics/VXLogMessage.h"

Ref<VXLogMessage> VXLogMessage::copy() const {
    auto m = make<VXLogMessage>();
    m->eventType = eventType;
    m->event_time = event_time;
    m->event_attr = event_attr;
    m->device_id = device_id;
    m->device_platform = device_platform;
    m->device_os = device_os;
    m->device_model = device_model;
    m->jail_break = jail_break;
    m->app_type = app_type;
    m->app_terminal = app_terminal;
    m->app_version = app_version;
    m->app_channel = app_channel;
    m->app_test = app_test;
    m->user_role = user_role;
    m->user_id = user_id;
    m->user_city_id = user_city_id;
    m->user_longitude = user_longitude;
    m->user_latitude = user_latitude;
    m->rowid = rowid;
    return m;
}

Json VXLogMessage::toDictionary() const {
    Json d = Json::object();
    auto text = [&](const char* key, const std::optional<std::string>& value) {
        if (value) d[key] = *value;
    };
    d["event_type"] = (uint64_t)eventType;
    if (event_time) d["event_time"] = event_time->timeIntervalSince1970() * 1000.0;
    if (event_attr) d["event_attr"] = *event_attr;
    text("device_id", device_id);
    text("device_platform", device_platform);
    text("device_os", device_os);
    text("device_model", device_model);
    d["jail_break"] = jail_break;
    text("app_type", app_type);
    text("app_terminal", app_terminal);
    text("app_version", app_version);
    text("app_channel", app_channel);
    text("user_role", user_role);
    d["user_id"] = user_id.value_or("");
    text("user_city_id", user_city_id);
    d["user_longitude"] = user_longitude;
    d["user_latitude"] = user_latitude;
    d["app_test"] = app_test;
    return d;
}
