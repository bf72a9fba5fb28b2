/*
 * Describes how each record class is laid out in its SQLite table. Every table function builds its
 * column list on the first call and then returns that same list, from which IMDatabase creates the
 * table, writes its SQL and copies values in and out of objects. Most columns copy one member;
 * ext, sign and messageBody of a message have their own conversions. Structured values are stored
 * as tagged JSON text: DB_Type_JSON holds the value itself, DB_Type_Model points to a row in
 * another table. The message DAO uses the same JSON form for body fields.
 */
#include "im/core/Storage/IMTables.h"
#include "platform/foundation/coding/JsonReader.h"

namespace IMTables {
// Wraps a value with a type mark: {"a":1} is stored as
// {"DB_Type":"DB_Type_JSON","DB_Value":{"a":1}}. Only null becomes empty text; an empty object or
// array is wrapped like any other value and so stays distinct from null.
std::string jsonValueForm(const Json& value) {
    if (value.is_null()) return "";
    Json form = Json::object();
    form["DB_Type"] = "DB_Type_JSON";
    form["DB_Value"] = value;
    return form.dump();
}

// The reverse of jsonValueForm: empty text gives null again. Text that does not parse or lacks the
// expected mark also reads as null, so one bad cell does not stop the rest of the row from
// loading.
Json fromJsonValueForm(const std::string& text) {
    if (text.empty()) return Json();
    Json form = jsonParse(text);
    if (form.is_discarded() || jsonString(form, "DB_Type") != "DB_Type_JSON") return Json();
    return jsonValue(form, "DB_Value");
}

// A column's name ties it to the data already on disk: under a new name ensureTable would add a
// fresh column, and the old values would stay behind under the old one. Order matters less, since
// SELECT names the columns in list order and values are read back by that same index. The row id
// is not listed because IMDatabase handles it separately.
const SqlTable<Conversation>& conversation() {
    using T = Conversation;
    // Never destroyed: worker threads may still read it while the process exits.
    static const auto* t = new SqlTable<T>{
        "CONVERSATION",
        {sqlLong<T>("ownerId", &T::ownerId), sqlLong<T>("ownerRole", &T::ownerRole), sqlLong<T>("toId", &T::toId),
         sqlLong<T>("toRole", &T::toRole), sqlText<T>("lastMessageId", &T::lastMessageId), sqlLong<T>("chat_t", &T::chat_t),
         sqlLong<T>("unReadNum", &T::unReadNum), sqlLong<T>("status", &T::status), sqlText<T>("firstMsgId", &T::firstMsgId),
         sqlLong<T>("relation", &T::relation)}};
    return *t;
}

// IMMessageDao also names this table and its columns in hand-written SQL, so a change of name must
// be made in both places. The sign column goes through sign() and setSign() instead of a member,
// and the const_cast lets the getter call sign() on a const message.
const SqlTable<IMMessage>& message() {
    using T = IMMessage;
    // Never destroyed: worker threads may still read it while the process exits.
    static const auto* t = new SqlTable<T>{"IMMESSAGE",
                                           {sqlText<T>("msgId", &T::msgId),
                                            sqlLong<T>("sender", &T::sender),
                                            sqlLong<T>("senderRole", &T::senderRole),
                                            sqlLong<T>("receiver", &T::receiver),
                                            sqlLong<T>("receiverRole", &T::receiverRole),
                                            {"ext", 't', [](const T& m) { return SqlValue(jsonValueForm(m.ext)); },
                                             [](T& m, const SqlRow& r, size_t i) { m.ext = fromJsonValueForm(r.text(i)); }},
                                            sqlLong<T>("createAt", &T::createAt),
                                            sqlLong<T>("chat_t", &T::chat_t),
                                            sqlLong<T>("msg_t", &T::msg_t),
                                            sqlLong<T>("status", &T::status),
                                            sqlLong<T>("read", &T::read),
                                            sqlLong<T>("played", &T::played),
                                            {"sign", 't', [](const T& m) { return SqlValue(const_cast<T&>(m).sign()); },
                                             [](T& m, const SqlRow& r, size_t i) { m.setSign(r.text(i)); }},
                                            sqlLong<T>("conversationId", &T::conversationId),
                                            // The body reference; the message DAO writes and reads the body row itself.
                                            {"messageBody", 't',
                                             [](const T& m) {
                                                 // Only a stored body can be referenced, which is why
                                                 // the DAO writes the body before the message. A
                                                 // missing body or one without a row id is recorded
                                                 // as empty text.
                                                 if (!m.messageBody || m.messageBody->rowid <= 0) return SqlValue(std::string());
                                                 Json ref = Json::object();
                                                 ref["DB_Type"] = "DB_Type_Model";
                                                 // Table and class get the same name, and the reader
                                                 // below checks that they agree. A body in row 7 is
                                                 // recorded with DB_RowId 7.
                                                 ref["DB_TableName"] = m.messageBody->bodyClassName();
                                                 ref["DB_Class"] = m.messageBody->bodyClassName();
                                                 ref["DB_RowId"] = m.messageBody->rowid;
                                                 return SqlValue(ref.dump());
                                             },
                                             [](T& m, const SqlRow& r, size_t i) {
                                                 // Cleared first, so that each early return below
                                                 // leaves the message without a body.
                                                 m.messageBody = nullptr;
                                                 Json ref = jsonParse(r.text(i));
                                                 if (ref.is_discarded() || jsonString(ref, "DB_Type") != "DB_Type_Model") return;
                                                 // The class name picks the body type to create; a
                                                 // name that yields no object leaves the message
                                                 // without a body. The table must be that type's own,
                                                 // because the DAO later queries the table named by
                                                 // bodyClassName().
                                                 auto body = IMMessageBody::makeForClassName(jsonString(ref, "DB_Class"));
                                                 if (!body || jsonString(ref, "DB_TableName") != body->bodyClassName()) return;
                                                 // The body now has only its type and row id.
                                                 // IMMessageDao::readBodies loads the fields, so a
                                                 // message read from this table by another route has
                                                 // an unfilled body.
                                                 body->rowid = jsonLong(ref, "DB_RowId");
                                                 m.messageBody = body;
                                             }},
                                            sqlLong<T>("ownerId", &T::ownerId),
                                            sqlLong<T>("ownerRole", &T::ownerRole)}};
    return *t;
}

const SqlTable<User>& user() {
    using T = User;
    // Never destroyed: worker threads may still read it while the process exits.
    static const auto* t =
        new SqlTable<T>{"USERS",
                        {sqlLong<T>("userId", &T::userId), sqlLong<T>("userRole", &T::userRole), sqlText<T>("name", &T::name),
                         sqlText<T>("avatar", &T::avatar), sqlText<T>("nameHeader", &T::nameHeader)}};
    return *t;
}

// createTime is a date column: seconds since 1970 in memory, local "yyyy-MM-dd HH:mm:ss" text in
// the file. Zero means no date and is stored as empty text, and fractions of a second are not
// kept.
const SqlTable<Contacts>& contacts() {
    using T = Contacts;
    // Never destroyed: worker threads may still read it while the process exits.
    static const auto* t = new SqlTable<T>{"IMContacts",
                                           {sqlLong<T>("userId", &T::userId), sqlLong<T>("userRole", &T::userRole),
                                            sqlLong<T>("contactId", &T::contactId), sqlLong<T>("contactRole", &T::contactRole),
                                            sqlDate<T>("createTime", &T::createTime), sqlText<T>("remarkName", &T::remarkName),
                                            sqlText<T>("remarkHeader", &T::remarkHeader), sqlLong<T>("relation", &T::relation)}};
    return *t;
}

// createTime is a plain integer here, unlike the date columns of contacts and group members, so
// the two forms cannot be compared directly in SQL. isAdmin is stored as 0 or 1 and any nonzero
// value reads as true, while isPublic and approval are integers that keep whatever value they
// hold.
const SqlTable<Group>& group() {
    using T = Group;
    // Never destroyed: worker threads may still read it while the process exits.
    static const auto* t = new SqlTable<T>{
        "IMGROUPS",
        {sqlLong<T>("groupId", &T::groupId), sqlText<T>("groupName", &T::groupName), sqlText<T>("avatar", &T::avatar),
         sqlText<T>("descript", &T::descript), sqlLong<T>("isPublic", &T::isPublic), sqlLong<T>("maxusers", &T::maxusers),
         sqlLong<T>("approval", &T::approval), sqlLong<T>("ownerId", &T::ownerId), sqlLong<T>("ownerRole", &T::ownerRole),
         sqlLong<T>("memberCount", &T::memberCount), sqlLong<T>("status", &T::status), sqlLong<T>("createTime", &T::createTime),
         sqlText<T>("nameHeader", &T::nameHeader), sqlBool<T>("isAdmin", &T::isAdmin)}};
    return *t;
}

// createTime and joinTime are both date text, so a member whose joinTime is 0 has an empty string
// in that column. A condition on the three bool columns must compare with 0 or 1, the only values
// written for them.
const SqlTable<GroupMember>& groupMember() {
    using T = GroupMember;
    // Never destroyed: worker threads may still read it while the process exits.
    static const auto* t = new SqlTable<T>{
        "GROUPMEMBER",
        {sqlLong<T>("userId", &T::userId), sqlLong<T>("userRole", &T::userRole), sqlLong<T>("groupId", &T::groupId),
         sqlBool<T>("isAdmin", &T::isAdmin), sqlDate<T>("createTime", &T::createTime), sqlLong<T>("msgStatus", &T::msgStatus),
         sqlBool<T>("canLeave", &T::canLeave), sqlBool<T>("canDisband", &T::canDisband), sqlLong<T>("pushStatus", &T::pushStatus),
         sqlText<T>("remarkName", &T::remarkName), sqlText<T>("remarkHeader", &T::remarkHeader),
         sqlDate<T>("joinTime", &T::joinTime)}};
    return *t;
}
}  // namespace IMTables
