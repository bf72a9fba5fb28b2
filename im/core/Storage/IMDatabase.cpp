/*
 * Runs SQL for the DAOs over one SQLite connection, with one shared object per path. Statements
 * and transactions run under a recursive mutex, so a transaction block can call execute, query or
 * scalar on its own thread while other threads wait. Prepared statements are cached by their text
 * and reset after use. Outside a transaction a failed statement is logged and gives an empty
 * result or -1; inside one it throws up to the outermost transaction, which rolls back and runs
 * the registered undo steps, so that caches return to what the file holds.
 */
#include "im/core/Storage/IMDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <ctime>
#include <map>

#include "im/core/Service/IMLog.h"

namespace {
std::mutex registryMutex;
std::map<std::string, std::shared_ptr<IMDatabase>>& registry() {
    static std::map<std::string, std::shared_ptr<IMDatabase>> r;
    return r;
}

void bindAll(SQLite::Statement& st, const SqlValues& binds) {
    // SQLite numbers its parameters from 1. A value with no content is bound as NULL.
    int i = 1;
    for (const auto& v : binds) {
        if (std::holds_alternative<long>(v)) st.bind(i, static_cast<int64_t>(std::get<long>(v)));
        else if (std::holds_alternative<double>(v)) st.bind(i, std::get<double>(v));
        else if (std::holds_alternative<std::string>(v)) st.bind(i, std::get<std::string>(v));
        else st.bind(i);
        ++i;
    }
}

SqlValue valueOf(const SQLite::Column& c) {
    if (c.isInteger()) return SqlValue(static_cast<long>(c.getInt64()));
    if (c.isFloat()) return SqlValue(c.getDouble());
    if (c.isNull()) return SqlValue();
    // Whatever is not an integer, a float or NULL is read as a string, blobs included.
    return SqlValue(c.getString());
}
}  // namespace

// Converts leniently, as SQLite columns may hold any type: 3.9 gives 3, the text "12abc" gives 12,
// and NULL or an index past the end gives 0.
long SqlRow::integer(size_t i) const {
    if (i >= values.size()) return 0;
    const auto& v = values[i];
    if (std::holds_alternative<long>(v)) return std::get<long>(v);
    if (std::holds_alternative<double>(v)) return static_cast<long>(std::get<double>(v));
    if (std::holds_alternative<std::string>(v)) return std::strtol(std::get<std::string>(v).c_str(), nullptr, 10);
    return 0;
}
double SqlRow::real(size_t i) const {
    if (i >= values.size()) return 0;
    const auto& v = values[i];
    if (std::holds_alternative<long>(v)) return static_cast<double>(std::get<long>(v));
    if (std::holds_alternative<double>(v)) return std::get<double>(v);
    if (std::holds_alternative<std::string>(v)) return std::strtod(std::get<std::string>(v).c_str(), nullptr);
    return 0;
}
std::string SqlRow::text(size_t i) const {
    if (i >= values.size()) return {};
    const auto& v = values[i];
    if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
    if (std::holds_alternative<long>(v)) return std::to_string(std::get<long>(v));
    // to_string writes six decimals, so 1.5 becomes "1.500000".
    if (std::holds_alternative<double>(v)) return std::to_string(std::get<double>(v));
    return {};
}
bool SqlRow::isNull(size_t i) const { return i >= values.size() || std::holds_alternative<std::monostate>(values[i]); }

// Writes local time in whole seconds; the fraction is cut off. sqlDateFromText reads it back in
// the zone then in force, so a change of time zone between the two shifts the instant.
std::string sqlDateText(double seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

double sqlDateFromText(const std::string& text) {
    if (text.empty()) return 0;
    std::tm tm{};
    // All six fields must be read. For "1700000000" only the first one matches, and the text is
    // then taken as a number of seconds.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec) != 6) {
        // Rows written by a statement may hold plain seconds.
        return std::strtod(text.c_str(), nullptr);
    }
    // tm counts years from 1900 and months from 0: "2024-03-05 10:20:30" gives year 124 and month
    // 2. The -1 below lets mktime work out whether daylight saving applies on that day.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

std::shared_ptr<IMDatabase> IMDatabase::open(const std::string& path) {
    // Held over both the search and the creation, so two threads asking for the same path cannot
    // open two connections.
    std::lock_guard<std::mutex> lock(registryMutex);
    auto& r = registry();
    auto it = r.find(path);
    if (it != r.end()) return it->second;
    auto db = std::make_shared<IMDatabase>(path);
    r[path] = db;
    return db;
}

void IMDatabase::closeAll() {
    std::lock_guard<std::mutex> lock(registryMutex);
    // Drops only the registry's references; a database closes when its last other holder lets go.
    // The DAOs hold it weakly, so their dbHelper() then returns null.
    registry().clear();
}

IMDatabase::IMDatabase(const std::string& path) : path_(path) {
    try {
        db_ = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX);
        // Before the set-up: the switch to WAL needs the file alone, and a reader of the moment
        // (another connection, another process) must make it wait, not fail the whole store.
        db_->setBusyTimeout(5000);
        db_->exec("PRAGMA journal_mode=WAL");
        // A killed process loses no committed row; only a power loss could.
        db_->exec("PRAGMA synchronous=NORMAL");
    } catch (const std::exception& e) {
        IMLog::error(std::string("IM database open failed: ") + e.what());
        // Without a connection the object stays usable but idle: execute returns -1, query and
        // scalar return nothing, and transaction returns false without running its block.
        db_.reset();
    }
}

IMDatabase::~IMDatabase() {
    // Statements go before their connection.
    statements_.clear();
}

namespace {
// What a failed statement throws inside a transaction, up to the transaction itself.
struct TransactionAborted : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

// Keeps other threads out for several statements in a row, but opens no transaction: a failure in
// the middle undoes nothing.
void IMDatabase::exclusive(const std::function<void()>& block) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    block();
}

// True only for the thread that runs the transaction. It does not wait for the lock, so a DAO may
// ask while it holds its cache lock without blocking on a thread that has the database and wants
// that cache.
bool IMDatabase::inTransaction() const {
    // Another thread's transaction holds the lock, so try_lock tells the two apart.
    std::unique_lock<std::recursive_mutex> lock(mutex_, std::try_to_lock);
    return lock.owns_lock() && depth_ > 0;
}

void IMDatabase::onRollback(std::function<void()> undo) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Outside a transaction there is nothing to roll back, and the step is dropped.
    if (depth_ > 0) undo_.push_back(std::move(undo));
}

// Lets a caller report its own write failure: it is logged, and inside a transaction it also
// aborts it by throwing.
void IMDatabase::fail(const std::string& what) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    failed("IM write failed", std::runtime_error(what));
}

void IMDatabase::failed(const char* what, const std::exception& e) {
    // This failure was logged where it first arose, so it is passed on without a second log entry.
    if (dynamic_cast<const TransactionAborted*>(&e)) throw TransactionAborted(e.what());
    IMLog::error(std::string(what) + ": " + e.what());
    // Callers must hold the mutex, since depth_ is read here. A block that catches this exception
    // and carries on would let the outer COMMIT keep half of the work.
    if (depth_ > 0) throw TransactionAborted(e.what());
}

// Returns true only when the block ran through and, for the outermost call, COMMIT succeeded. The
// mutex is held throughout, so the block should stay short.
bool IMDatabase::transaction(const std::function<void()>& block) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return false;
    if (depth_ > 0) {
        // Joins the open transaction; a failure aborts the outermost one.
        ++depth_;
        try {
            block();
        } catch (...) {
            // The depth has to drop on the way out as well, or the next transaction would take
            // itself for a nested one and never send BEGIN.
            --depth_;
            throw;
        }
        --depth_;
        return true;
    }
    std::vector<std::function<void()>> undo;
    try {
        db_->exec("BEGIN");
    } catch (const std::exception& e) {
        IMLog::error(std::string("IM transaction failed: ") + e.what());
        return false;
    }
    depth_ = 1;
    bool ok = true;
    try {
        block();
        // Inside the try, so that a failed COMMIT is rolled back like a failed block.
        db_->exec("COMMIT");
    } catch (const std::exception& e) {
        if (!dynamic_cast<const TransactionAborted*>(&e)) IMLog::error(std::string("IM transaction failed: ") + e.what());
        ok = false;
    } catch (...) {
        IMLog::error("IM transaction failed");
        ok = false;
    }
    // The transaction counts as over before the undo steps run, so a step that attaches a record
    // registers no new undo. The list is emptied after a success too, so no step leaks into the
    // next transaction.
    depth_ = 0;
    undo.swap(undo_);
    if (!ok) {
        try {
            db_->exec("ROLLBACK");
        } catch (const std::exception& e) {
            // SQLite may have rolled back on its own (a full disk, say).
            IMLog::error(std::string("IM rollback: ") + e.what());
        }
        // Newest first: if a key went from A to B and then to C, the steps restore B and then A.
        // In the other order B would remain.
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
    }
    return ok;
}

// Needs an open connection and the mutex held. The reference is good only until the next call,
// which may empty the cache. A text that fails to compile throws before it is stored.
SQLite::Statement& IMDatabase::prepared(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        // The texts come from a fixed set of templates; the bound is only a safety net.
        if (statements_.size() >= 512) statements_.clear();
        it = statements_.emplace(sql, std::make_unique<SQLite::Statement>(*db_, sql)).first;
    }
    auto& st = *it->second;
    // Clears the bindings of the previous use, which a reset alone would keep.
    st.tryReset();
    st.clearBindings();
    return st;
}

namespace {
// Leaves a cached statement reset after every use, failed or not: a statement left
// stepping would hold its read snapshot open.
struct ResetAfterUse {
    std::map<std::string, std::unique_ptr<SQLite::Statement>>& statements;
    const std::string& sql;
    ~ResetAfterUse() {
        // Searched again by text, because there is no entry when preparing the statement failed.
        auto it = statements.find(sql);
        if (it != statements.end()) it->second->tryReset();
    }
};
}  // namespace

int IMDatabase::execute(const std::string& sql, const SqlValues& binds) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return -1;
    // Declared after the lock, so it is destroyed first and the reset still happens under the
    // mutex.
    ResetAfterUse resetAfterUse{statements_, sql};
    try {
        auto& st = prepared(sql);
        bindAll(st, binds);
        return st.exec();
    } catch (const std::exception& e) {
        failed("IM statement failed", e);
        // Reached only outside a transaction; inside one, failed() throws.
        return -1;
    }
}

std::vector<SqlRow> IMDatabase::query(const std::string& sql, const SqlValues& binds) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<SqlRow> rows;
    if (!db_) return rows;
    ResetAfterUse resetAfterUse{statements_, sql};
    try {
        auto& st = prepared(sql);
        bindAll(st, binds);
        while (st.executeStep()) {
            SqlRow row;
            // The first selected column has to be the rowid. It is kept apart, so values[0] is the
            // second column of the SELECT.
            row.rowid = static_cast<long>(st.getColumn(0).getInt64());
            for (int i = 1; i < st.getColumnCount(); ++i) row.values.push_back(valueOf(st.getColumn(i)));
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        // An error halfway gives an empty list, not the rows read so far.
        rows.clear();
        failed("IM query failed", e);
    }
    return rows;
}

SqlValue IMDatabase::scalar(const std::string& sql, const SqlValues& binds) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return SqlValue();
    ResetAfterUse resetAfterUse{statements_, sql};
    try {
        auto& st = prepared(sql);
        bindAll(st, binds);
        // Only the first column of the first row counts. No row at all and a NULL value look the
        // same to the caller.
        if (st.executeStep()) return valueOf(st.getColumn(0));
    } catch (const std::exception& e) {
        failed("IM query failed", e);
    }
    return SqlValue();
}

void IMDatabase::ensureIndex(const std::string& name, const std::string& table, const std::string& columns) {
    // The column text goes in unquoted, so it may name several columns, such as a, b.
    execute("CREATE INDEX IF NOT EXISTS \"" + name + "\" ON \"" + table + "\" (" + columns + ")");
}

std::vector<std::string> IMDatabase::preparedTexts() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& [text, statement] : statements_) texts.push_back(text);
    return texts;
}

// The value belongs to the connection, not to a thread, so read it under the same exclusive or
// transaction block as the insert; otherwise another thread's insert may come between.
long IMDatabase::lastInsertRowid() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return db_ ? static_cast<long>(db_->getLastInsertRowid()) : 0;
}

// Creates the table, or adds the columns that an existing one lacks; columns that are no longer
// listed stay. The work is done once per table and object, as ensured_ remembers the name.
void IMDatabase::ensureTable(const std::string& table, const std::vector<std::pair<std::string, char>>& columns) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_ || ensured_.count(table)) return;
    // 'i' becomes INTEGER, 'd' REAL and any other code TEXT.
    auto sqlType = [](char t) { return t == 'i' ? "INTEGER" : t == 'd' ? "REAL" : "TEXT"; };
    std::string defs;
    for (const auto& [name, type] : columns) defs += (defs.empty() ? "\"" : ", \"") + name + "\" " + sqlType(type);
    execute("CREATE TABLE IF NOT EXISTS \"" + table + "\" (" + defs + ")");
    std::set<std::string> have;
    try {
        // query() could not serve here, as it reads the first column as an integer rowid and this
        // one is a name.
        SQLite::Statement st(*db_, "SELECT name FROM pragma_table_info(?)");
        st.bind(1, table);
        while (st.executeStep()) have.insert(st.getColumn(0).getString());
    } catch (const std::exception&) {}
    for (const auto& [name, type] : columns) {
        if (have.count(name)) continue;
        // Rows already in the table take the default of an added column, so old rows read '' for
        // the codes 't' and 'D' and 0 for the others, not NULL.
        bool text = type == 't' || type == 'D';
        execute("ALTER TABLE \"" + table + "\" ADD COLUMN \"" + name + "\" " + sqlType(type) +
                (text ? " DEFAULT ''" : " DEFAULT 0"));
    }
    ensured_.insert(table);
}
