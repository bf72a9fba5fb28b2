#pragma once
// One SQLite database file of the IM store and the explicit column tables that map the
// records onto its tables. Statements run one at a time under the file's recursive lock;
// every value is bound; each statement text is prepared once per connection. A failed
// statement changes nothing and reports an empty result; inside a transaction it aborts
// the whole transaction, which rolls back.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/NSObject.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

using SqlValue = std::variant<std::monostate, long, double, std::string>;
using SqlValues = std::vector<SqlValue>;

// A row as read: values in column order (after the row id).
struct SqlRow {
    long rowid = 0;
    SqlValues values;
    long integer(size_t i) const;
    double real(size_t i) const;
    std::string text(size_t i) const;
    bool isNull(size_t i) const;
};

// One mapped column of a record class. Types: 'i' integer, 'd' double, 't' text,
// 'D' date (seconds since 1970 kept as local "yyyy-MM-dd HH:mm:ss" text).
template <class T> struct SqlColumn {
    const char* name;
    char type;
    std::function<SqlValue(const T&)> get;
    std::function<void(T&, const SqlRow&, size_t)> set;
};

template <class T> struct SqlTable {
    const char* name;
    std::vector<SqlColumn<T>> columns;
};

// Column builders for the usual member types.
template <class T> SqlColumn<T> sqlLong(const char* name, long T::*m) {
    return {name, 'i', [m](const T& o) { return SqlValue(o.*m); }, [m](T& o, const SqlRow& r, size_t i) { o.*m = r.integer(i); }};
}
template <class T> SqlColumn<T> sqlBool(const char* name, bool T::*m) {
    return {name, 'i', [m](const T& o) { return SqlValue(long(o.*m ? 1 : 0)); },
            [m](T& o, const SqlRow& r, size_t i) { o.*m = r.integer(i) != 0; }};
}
template <class T> SqlColumn<T> sqlText(const char* name, std::string T::*m) {
    return {name, 't', [m](const T& o) { return SqlValue(o.*m); }, [m](T& o, const SqlRow& r, size_t i) { o.*m = r.text(i); }};
}
std::string sqlDateText(double seconds);
double sqlDateFromText(const std::string& text);
template <class T> SqlColumn<T> sqlDate(const char* name, double T::*m) {
    return {name, 'D', [m](const T& o) { return o.*m == 0 ? SqlValue(std::string()) : SqlValue(sqlDateText(o.*m)); },
            [m](T& o, const SqlRow& r, size_t i) { o.*m = sqlDateFromText(r.text(i)); }};
}

class IMDatabase {
public:
    // One handle per file: opening a path that is already open gives the same handle.
    static std::shared_ptr<IMDatabase> open(const std::string& path);
    // Closes every handle (between tests, and for a reopen after a crash test).
    static void closeAll();

    explicit IMDatabase(const std::string& path);
    ~IMDatabase();
    IMDatabase(const IMDatabase&) = delete;
    IMDatabase& operator=(const IMDatabase&) = delete;

    const std::string& path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }

    // Runs `block` holding the file's lock (recursive).
    void exclusive(const std::function<void()>& block);
    // Runs `block` in one transaction (all or nothing): a statement that fails inside it
    // rolls the whole transaction back, and the result is false. A transaction begun
    // inside another joins it.
    bool transaction(const std::function<void()>& block);
    // Whether the calling thread is inside a transaction of this file.
    bool inTransaction() const;
    // Runs `undo` should the calling thread's transaction roll back (for caches).
    void onRollback(std::function<void()> undo);
    // A failure outside SQLite (a body row not written, say): inside a transaction it
    // aborts it like a failed statement, outside it is only logged.
    void fail(const std::string& what);

    // A statement with bound values; the number of changed rows, -1 on failure.
    int execute(const std::string& sql, const SqlValues& binds = {});
    // Rows of a query whose first column is the row id.
    std::vector<SqlRow> query(const std::string& sql, const SqlValues& binds = {});
    // The first column of the first row, null when none.
    SqlValue scalar(const std::string& sql, const SqlValues& binds = {});
    long lastInsertRowid();
    // The texts of the statements this connection holds prepared (to check their query plans).
    std::vector<std::string> preparedTexts() const;

    // Creates the index when missing (columns as in CREATE INDEX, names quoted by the caller).
    void ensureIndex(const std::string& name, const std::string& table, const std::string& columns);
    // Creates the table once per process when missing, and adds mapped columns it lacks.
    void ensureTable(const std::string& table, const std::vector<std::pair<std::string, char>>& columns);

    template <class T> void ensure(const SqlTable<T>& t) { ensureTable(t.name, columnsOf(t)); }
    template <class T> bool insert(const SqlTable<T>& t, T& object);
    template <class T> bool update(const SqlTable<T>& t, const T& object);
    template <class T> std::vector<Ref<T>> select(const SqlTable<T>& t, const std::string& where, const SqlValues& binds,
                                                  const std::string& tail = "");
    template <class T> static std::string columnList(const SqlTable<T>& t, const std::string& prefix = "");

private:
    template <class T> static std::vector<std::pair<std::string, char>> columnsOf(const SqlTable<T>& t) {
        std::vector<std::pair<std::string, char>> out;
        for (const auto& c : t.columns) out.emplace_back(c.name, c.type);
        return out;
    }
    // The prepared statement of a text, reset and unbound; throws what SQLite throws.
    SQLite::Statement& prepared(const std::string& sql);
    // A statement failed: logged, and thrown on inside a transaction.
    void failed(const char* what, const std::exception& e);

    std::string path_;
    std::unique_ptr<SQLite::Database> db_;
    mutable std::recursive_mutex mutex_;
    std::set<std::string> ensured_;
    std::map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
    // The open transaction (guarded by mutex_, which its thread holds throughout).
    int depth_ = 0;
    std::vector<std::function<void()>> undo_;
};

template <class T> std::string IMDatabase::columnList(const SqlTable<T>& t, const std::string& prefix) {
    std::string s;
    for (const auto& c : t.columns) s += (s.empty() ? "" : ", ") + prefix + "\"" + c.name + "\"";
    return s;
}

template <class T> bool IMDatabase::insert(const SqlTable<T>& t, T& object) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensure(t);
    std::string cols = columnList(t), marks;
    SqlValues binds;
    if (object.rowid > 0) {
        cols = "rowid, " + cols;
        marks = "?";
        binds.emplace_back(std::in_place_type<long>, object.rowid);
    }
    for (const auto& c : t.columns) {
        marks += marks.empty() ? "?" : ", ?";
        binds.push_back(c.get(object));
    }
    if (execute("INSERT OR REPLACE INTO \"" + std::string(t.name) + "\" (" + cols + ") VALUES (" + marks + ")", binds) < 0)
        return false;
    object.rowid = lastInsertRowid();
    return true;
}

template <class T> bool IMDatabase::update(const SqlTable<T>& t, const T& object) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensure(t);
    std::string sets;
    SqlValues binds;
    for (const auto& c : t.columns) {
        sets += (sets.empty() ? "\"" : ", \"") + std::string(c.name) + "\" = ?";
        binds.push_back(c.get(object));
    }
    binds.push_back(SqlValue(object.rowid));
    return execute("UPDATE \"" + std::string(t.name) + "\" SET " + sets + " WHERE rowid = ?", binds) >= 0;
}

template <class T> std::vector<Ref<T>> IMDatabase::select(const SqlTable<T>& t, const std::string& where, const SqlValues& binds,
                                                          const std::string& tail) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensure(t);
    std::string sql = "SELECT rowid, " + columnList(t) + " FROM \"" + t.name + "\"";
    if (!where.empty()) sql += " WHERE " + where;
    if (!tail.empty()) sql += " " + tail;
    std::vector<Ref<T>> out;
    for (const auto& row : query(sql, binds)) {
        auto object = make<T>();
        object->rowid = row.rowid;
        for (size_t i = 0; i < t.columns.size(); ++i) t.columns[i].set(*object, row, i);
        out.push_back(object);
    }
    return out;
}
