/*
 * Turns message bodies into JSON and back through one field table per body class. The base class
 * does the work of writing, assigning and copying by walking the table that fields() returns, so a
 * derived class supplies only its name and its table. Incoming text goes through decode, which
 * makes the body for the message type and then assigns the parsed keys. The type numbers, the
 * class names and the tables must stay in step when a body class is added.
 */
#include "im/core/Models/IMMessageBody.h"
#include "platform/foundation/coding/JsonReader.h"

namespace {
using Field = IMMessageBody::Field;

// The casts to B are unchecked: a field may only be used on a body of the class whose table holds
// it. An empty text reads out as null, so empty and unset are the same thing in JSON.
template <class B> Field textField(const char* name, std::string B::*member) {
    return {name, 't',
            [member](const IMMessageBody& b) {
                const auto& v = static_cast<const B&>(b).*member;
                return v.empty() ? Json() : Json(v);
            },
            [member](IMMessageBody& b, const Json& v) {
                auto text = jsonAsText(v);
                static_cast<B&>(b).*member = v.is_null() ? std::string() : text.value_or("");
            }};
}
// A value that cannot be read as a number is stored as 0, which then looks the same as an unset
// field.
template <class B> Field longField(const char* name, long B::*member) {
    return {name, 'i', [member](const IMMessageBody& b) { return Json(static_cast<const B&>(b).*member); },
            [member](IMMessageBody& b, const Json& v) { static_cast<B&>(b).*member = jsonAsLong(v).value_or(0); }};
}
template <class B> Field doubleField(const char* name, double B::*member) {
    return {name, 'd', [member](const IMMessageBody& b) { return Json(static_cast<const B&>(b).*member); },
            [member](IMMessageBody& b, const Json& v) { static_cast<B&>(b).*member = jsonAsDouble(v).value_or(0); }};
}
}  // namespace

Json IMMessageBody::toJson() const {
    Json out = Json::object();
    for (const auto& f : fields()) out[f.name] = f.get(*this);
    return out;
}

// A map that is no object changes nothing and still counts as success. Keys are applied one by
// one, so fields set before an unknown key keep their new values when false is returned.
bool IMMessageBody::assign(const Json& map) {
    if (!map.is_object()) return true;
    const auto& table = fields();
    for (auto it = map.begin(); it != map.end(); ++it) {
        const Field* field = nullptr;
        for (const auto& f : table)
            if (it.key() == f.name) field = &f;
        if (!field) return false;
        // A null leaves the field as it was, whereas takeValuesFrom hands nulls to the setter and
        // so clears the field.
        if (!it.value().is_null()) field->set(*this, it.value());
    }
    return true;
}

Ref<IMMessageBody> IMMessageBody::copy() const {
    // The result is used without a check, so each body class must be listed in makeForClassName.
    auto body = makeForClassName(bodyClassName());
    body->takeValuesFrom(*this);
    return body;
}

void IMMessageBody::takeValuesFrom(const IMMessageBody& other) {
    // This object's table is applied to both bodies, which is why they must be of one class. An
    // empty text travels as null and clears the target.
    for (const auto& f : fields()) f.set(*this, f.get(other));
    rowid = other.rowid;
}

std::optional<std::string> IMMessageBody::description() const {
    // A body that cannot be written as JSON gives nullopt instead of letting the exception reach
    // the caller.
    try {
        return toJson().dump(2);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The case numbers are the values of IMMessageType. A new body is made on each call, with its
// fields at their defaults.
Ref<IMMessageBody> IMMessageBody::makeForType(long msg_t) {
    switch (msg_t) {
        case 0: return make<IMTxtMessageBody>();
        case 1: return make<IMImgMessageBody>();
        case 2: return make<IMAudioMessageBody>();
        case 3: return make<IMLocationMessageBody>();
        case 4: return make<IMNotificationMessageBody>();
        case 5: return make<IMCardMessageBody>();
        case 6: return make<IMEmojiMessageBody>();
        case 7: return make<IMCmdMessageBody>();
        default: return nullptr;
    }
}

Ref<IMMessageBody> IMMessageBody::makeForClassName(const std::string& name) {
    // In the order of the message types 0..7.
    static const char* const names[] = {"IMTxtMessageBody",      "IMImgMessageBody",          "IMAudioMessageBody",
                                        "IMLocationMessageBody", "IMNotificationMessageBody", "IMCardMessageBody",
                                        "IMEmojiMessageBody",    "IMCmdMessageBody"};
    // The index in the list doubles as the message type: "IMCardMessageBody" stands at 5 and so
    // leads to makeForType(5). Reordering the names would create bodies of the wrong class.
    for (long t = 0; t <= 7; ++t)
        if (name == names[t]) return makeForType(t);
    return nullptr;
}

// Empty text, an unknown type and a key outside the table all give nullptr. Text that is not JSON
// gives a default body instead, and so does valid JSON that is no object, such as [].
Ref<IMMessageBody> IMMessageBody::decode(long msg_t, const std::string& bodyText) {
    if (bodyText.empty()) return nullptr;
    auto body = makeForType(msg_t);
    if (!body) return nullptr;
    Json decoded = jsonParse(bodyText);
    if (decoded.is_discarded()) return body;  // every field unset
    if (!body->assign(decoded)) return nullptr;
    return body;
}

const std::vector<Field>& IMTxtMessageBody::fields() const {
    using B = IMTxtMessageBody;
    // Built once on the first call and shared by all bodies of this class. The accessors take the
    // body as an argument, so the table holds no data of a single message.
    static const std::vector<Field> table{longField<B>("type", &B::type), textField<B>("content", &B::content)};
    return table;
}
const std::vector<Field>& IMImgMessageBody::fields() const {
    using B = IMImgMessageBody;
    static const std::vector<Field> table{textField<B>("file", &B::file), textField<B>("url", &B::url),
                                          longField<B>("width", &B::width), longField<B>("height", &B::height)};
    return table;
}
const std::vector<Field>& IMAudioMessageBody::fields() const {
    using B = IMAudioMessageBody;
    static const std::vector<Field> table{textField<B>("file", &B::file), textField<B>("url", &B::url),
                                          longField<B>("length", &B::length)};
    return table;
}
const std::vector<Field>& IMLocationMessageBody::fields() const {
    using B = IMLocationMessageBody;
    // Both coordinates are written even when they were never set, and then appear as 0.
    static const std::vector<Field> table{doubleField<B>("lat", &B::lat), doubleField<B>("lng", &B::lng),
                                          textField<B>("address", &B::address)};
    return table;
}
const std::vector<Field>& IMNotificationMessageBody::fields() const {
    using B = IMNotificationMessageBody;
    static const std::vector<Field> table{longField<B>("type", &B::type), textField<B>("content", &B::content),
                                          textField<B>("action", &B::action)};
    return table;
}
const std::vector<Field>& IMCardMessageBody::fields() const {
    using B = IMCardMessageBody;
    static const std::vector<Field> table{textField<B>("title", &B::title),   textField<B>("content", &B::content),
                                          textField<B>("url", &B::url),       textField<B>("thumb", &B::thumb),
                                          textField<B>("number", &B::number), longField<B>("type", &B::type)};
    return table;
}
const std::vector<Field>& IMEmojiMessageBody::fields() const {
    using B = IMEmojiMessageBody;
    static const std::vector<Field> table{longField<B>("type", &B::type), textField<B>("content", &B::content),
                                          textField<B>("name", &B::name)};
    return table;
}
const std::vector<Field>& IMCmdMessageBody::fields() const {
    using B = IMCmdMessageBody;
    // The payload has its own accessors because it is kept as JSON. Anything but an object is
    // stored as null, so readers of the payload meet either an object or null.
    static const std::vector<Field> table{
        longField<B>("type", &B::type),
        {"payload", 'j', [](const IMMessageBody& b) { return static_cast<const B&>(b).payload; },
         [](IMMessageBody& b, const Json& v) { static_cast<B&>(b).payload = v.is_object() ? v : Json(); }}};
    return table;
}
