#include "foundation/statistics/VXLogPersistence.h"
#include "platform/foundation/coding/JsonReader.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "foundation/statistics/detail/EventTimeText.h"
#include "platform/foundation/storage/NSPathUtilities.h"

namespace {
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS VXLogMessage (rowid INTEGER PRIMARY KEY AUTOINCREMENT, eventType INTEGER, "
    "event_time TEXT, event_attr TEXT, device_id TEXT, device_platform TEXT, device_os TEXT, device_model TEXT, "
    "jail_break INTEGER, app_type TEXT, app_terminal TEXT, app_version TEXT, app_channel TEXT, app_test INTEGER, "
    "user_role TEXT, user_id TEXT, user_city_id TEXT, user_longitude DOUBLE, user_latitude DOUBLE)";
constexpr const char* kColumns =
    "rowid, eventType, event_time, event_attr, device_id, device_platform, device_os, device_model, jail_break, "
    "app_type, app_terminal, app_version, app_channel, app_test, user_role, user_id, user_city_id, "
    "user_longitude, user_latitude";

void bindText(SQLite::Statement& st, int index, const std::optional<std::string>& value) {
    if (value) st.bind(index, *value);
    else st.bind(index);
}
std::optional<std::string> columnText(const SQLite::Column& column) {
    if (column.isNull()) return std::nullopt;
    return column.getString();
}
}  // namespace

struct VXLogPersistence::TimeText : detail::EventTimeText {};

VXLogPersistence::VXLogPersistence() : timeText_(std::make_unique<TimeText>()) {}
VXLogPersistence::~VXLogPersistence() = default;

Ref<VXLogPersistence> VXLogPersistence::shareInstance() { return Singletons::shared<VXLogPersistence>(); }

std::string VXLogPersistence::databasePath() {
    auto dirs = NSSearchPathForDirectoriesInDomains(NSLibraryDirectory, NSUserDomainMask, true);
    return NSStringByAppendingPathComponent(dirs.empty() ? NSHomeDirectory() : dirs[0], "LogStat.db");
}

SQLite::Database& VXLogPersistence::db() {
    if (!db_) {
        db_ = std::make_unique<SQLite::Database>(databasePath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db_->exec(kCreate);
    }
    return *db_;
}

bool VXLogPersistence::addLogMessage(const Ref<VXLogMessage>& m) {
    if (!m) return false;
    std::string attr;
    try {
        // The upload serialises the whole dictionary form; a record that fails here would fail there.
        (void)m->toDictionary().dump();
        if (m->event_attr) attr = m->event_attr->dump();
    } catch (const Json::exception&) {
        return false;
    }
    try {
        std::lock_guard lock(mutex_);
        SQLite::Statement st(db(),
                             "INSERT INTO VXLogMessage (eventType, event_time, event_attr, device_id, device_platform, "
                             "device_os, device_model, jail_break, app_type, app_terminal, app_version, app_channel, "
                             "app_test, user_role, user_id, user_city_id, user_longitude, user_latitude) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        st.bind(1, (int64_t)m->eventType);
        bindText(st, 2, m->event_time ? std::optional(timeText_->format(*m->event_time)) : std::nullopt);
        bindText(st, 3, m->event_attr ? std::optional(attr) : std::nullopt);
        bindText(st, 4, m->device_id);
        bindText(st, 5, m->device_platform);
        bindText(st, 6, m->device_os);
        bindText(st, 7, m->device_model);
        st.bind(8, m->jail_break ? 1 : 0);
        bindText(st, 9, m->app_type);
        bindText(st, 10, m->app_terminal);
        bindText(st, 11, m->app_version);
        bindText(st, 12, m->app_channel);
        st.bind(13, (int64_t)m->app_test);
        bindText(st, 14, m->user_role);
        bindText(st, 15, m->user_id);
        bindText(st, 16, m->user_city_id);
        st.bind(17, m->user_longitude);
        st.bind(18, m->user_latitude);
        st.exec();
        m->rowid = db().getLastInsertRowid();
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

std::vector<Ref<VXLogMessage>> VXLogPersistence::select(const std::string& sql, int64_t limit) {
    std::vector<Ref<VXLogMessage>> out;
    try {
        std::lock_guard lock(mutex_);
        SQLite::Statement st(db(), sql);
        if (limit >= 0) st.bind(1, limit);
        while (st.executeStep()) {
            auto m = make<VXLogMessage>();
            m->rowid = st.getColumn(0).getInt64();
            m->eventType = (unsigned long)st.getColumn(1).getInt64();
            if (auto t = columnText(st.getColumn(2))) m->event_time = timeText_->parse(*t);
            if (auto a = columnText(st.getColumn(3))) {
                Json attr = jsonParse(*a);
                if (!attr.is_discarded()) m->event_attr = attr;
            }
            m->device_id = columnText(st.getColumn(4));
            m->device_platform = columnText(st.getColumn(5));
            m->device_os = columnText(st.getColumn(6));
            m->device_model = columnText(st.getColumn(7));
            m->jail_break = st.getColumn(8).getInt() != 0;
            m->app_type = columnText(st.getColumn(9));
            m->app_terminal = columnText(st.getColumn(10));
            m->app_version = columnText(st.getColumn(11));
            m->app_channel = columnText(st.getColumn(12));
            m->app_test = (long)st.getColumn(13).getInt64();
            m->user_role = columnText(st.getColumn(14));
            m->user_id = columnText(st.getColumn(15));
            m->user_city_id = columnText(st.getColumn(16));
            m->user_longitude = st.getColumn(17).getDouble();
            m->user_latitude = st.getColumn(18).getDouble();
            out.push_back(m);
        }
    } catch (const SQLite::Exception&) {}
    return out;
}

std::vector<Ref<VXLogMessage>> VXLogPersistence::allMessages() {
    return select(std::string("SELECT ") + kColumns + " FROM VXLogMessage ORDER BY rowid", -1);
}

std::vector<Ref<VXLogMessage>> VXLogPersistence::getMessages(unsigned long n) {
    return select(std::string("SELECT ") + kColumns + " FROM VXLogMessage ORDER BY rowid LIMIT ?", (int64_t)n);
}

unsigned long VXLogPersistence::countForMessages() {
    try {
        std::lock_guard lock(mutex_);
        SQLite::Statement st(db(), "SELECT COUNT(*) FROM VXLogMessage");
        return st.executeStep() ? (unsigned long)st.getColumn(0).getInt64() : 0;
    } catch (const SQLite::Exception&) {
        return 0;
    }
}

bool VXLogPersistence::removeMessages(const std::vector<Ref<VXLogMessage>>& messages) {
    try {
        std::lock_guard lock(mutex_);
        SQLite::Transaction tx(db());
        SQLite::Statement st(db(), "DELETE FROM VXLogMessage WHERE rowid = ?");
        for (const auto& m : messages) {
            if (!m) continue;
            st.bind(1, m->rowid);
            st.exec();
            st.reset();
        }
        tx.commit();
    } catch (const SQLite::Exception&) {
        return false;  // the transaction rolled back: every row is still there
    }
    return true;
}
