#pragma once
// The bodies of IM messages, one class per message type. Each body knows its own field
// table, which drives its JSON text form and its row in the body tables of the store.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class IMMessageBody : public NSObject {
public:
    // One field: its JSON key (= its name), its SQL type ('i' integer, 'd' double,
    // 't' text, 'j' JSON value form), how to read it out and how to set it.
    struct Field {
        const char* name;
        char sqlType;
        std::function<Json(const IMMessageBody&)> get;
        std::function<void(IMMessageBody&, const Json&)> set;
    };

    // The body's row in its table of the body database; 0 before it is stored.
    long rowid = 0;

    virtual const char* bodyClassName() const = 0;
    virtual const std::vector<Field>& fields() const = 0;

    // Unset texts and dictionaries become null; numbers are always written.
    Json toJson() const;
    // Sets the fields named by the map's keys; false when a key names no field.
    bool assign(const Json& map);
    // The readable JSON text of the body, as the send requests carry it.
    std::optional<std::string> description() const;

    // A body of its own with the same class, values and row.
    Ref<IMMessageBody> copy() const;
    // The values and row of a body of the same class.
    void takeValuesFrom(const IMMessageBody& other);

    // The body class of a message type 0..7, else nullptr.
    static Ref<IMMessageBody> makeForType(long msg_t);
    static Ref<IMMessageBody> makeForClassName(const std::string& name);
    // Body decoding of an incoming message: nullptr when the message has no body.
    static Ref<IMMessageBody> decode(long msg_t, const std::string& bodyText);
};

class IMTxtMessageBody : public IMMessageBody {
public:
    long type = 0;
    std::string content;
    const char* bodyClassName() const override { return "IMTxtMessageBody"; }
    const std::vector<Field>& fields() const override;
};

class IMImgMessageBody : public IMMessageBody {
public:
    std::string file;
    std::string url;
    long width = 0;
    long height = 0;
    const char* bodyClassName() const override { return "IMImgMessageBody"; }
    const std::vector<Field>& fields() const override;
};

class IMAudioMessageBody : public IMMessageBody {
public:
    std::string file;
    std::string url;
    long length = 0;
    const char* bodyClassName() const override { return "IMAudioMessageBody"; }
    const std::vector<Field>& fields() const override;
};

class IMLocationMessageBody : public IMMessageBody {
public:
    double lat = 0;
    double lng = 0;
    std::string address;
    const char* bodyClassName() const override { return "IMLocationMessageBody"; }
    const std::vector<Field>& fields() const override;
};

class IMNotificationMessageBody : public IMMessageBody {
public:
    long type = 0;
    std::string content;
    std::string action;
    const char* bodyClassName() const override { return "IMNotificationMessageBody"; }
    const std::vector<Field>& fields() const override;
};

class IMCardMessageBody : public IMMessageBody {
public:
    std::string title;
    std::string content;
    std::string url;
    std::string thumb;
    std::string number;
    long type = 0;
    const char* bodyClassName() const override { return "IMCardMessageBody"; }
    const std::vector<Field>& fields() const override;
};

class IMEmojiMessageBody : public IMMessageBody {
public:
    long type = 0;
    std::string content;
    std::string name;
    const char* bodyClassName() const override { return "IMEmojiMessageBody"; }
    const std::vector<Field>& fields() const override;
};

class IMCmdMessageBody : public IMMessageBody {
public:
    long type = 0;
    Json payload;  // null when absent
    const char* bodyClassName() const override { return "IMCmdMessageBody"; }
    const std::vector<Field>& fields() const override;
};
