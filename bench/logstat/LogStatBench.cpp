// The store's insert rate (one record: its JSON attributes, every value bound) against raw
// SQLite inserts of the same rows through one prepared statement in autocommit, as a ratio.

#include <benchmark/benchmark.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>
#include <filesystem>

#include "bench/common/Report.h"
#include "foundation/statistics/VXLogPersistence.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/time/PlatformClock.h"

namespace {

// Deletes the named directory and makes it the platform home before the singletons are reset, so a
// store fetched afterwards starts without the records of an earlier pass. The library may call one
// benchmark several times with growing iteration counts, and each call then begins from the same
// state.
std::string freshHome(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / "quorvel-bench" / name;
    std::filesystem::remove_all(dir);
    PlatformHome::setPath(dir.string());
    Singletons::resetAll();
    return dir.string();
}

// The shared identity values are set before populateMessageInfo runs, because that call fills the
// record's remaining fields, which the raw benchmark later dereferences.
Ref<VXLogMessage> sampleRecord(int i) {
    auto m = make<VXLogMessage>();
    m->eventType = 2;
    m->event_attr = Json{{"click_id", "course_detail_buy"}, {"class", "CourseDetailViewController"}, {"i", i}};
    VXLogStat::setUUID(std::string("6F1C2B0E-8D55-4C1A-9A0B-3B2D5E7F9A11"));
    VXLogStat::setChannel(std::string("AppStore"));
    VXLogStat::setUserID(std::string("1024"));
    VXLogStat::populateMessageInfo(m);
    return m;
}

// RateCollector writes these while the benchmarks run and main reads them afterwards. Zero means
// that no matching run was reported, for example because a command-line filter left it out.
double gStoreRate = 0, gRawRate = 0;

void BM_StoreAddLogMessage(benchmark::State& state) {
    freshHome("store");
    auto store = VXLogPersistence::shareInstance();
    auto record = sampleRecord(0);
    // One record, built outside the timed loop, is added again and again, so its construction is
    // not measured.
    for (auto _ : state) benchmark::DoNotOptimize(store->addLogMessage(record));
    state.SetItemsProcessed(state.iterations());
    // kIsRate divides the count by the elapsed seconds: 5000 iterations in 0.5 s give 10000.
    // RateCollector looks the counter up by this exact name.
    state.counters["records_per_s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

void BM_RawSQLiteInsert(benchmark::State& state) {
    std::string home = freshHome("raw");
    SQLite::Database db(home + "/raw.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE t (rowid INTEGER PRIMARY KEY AUTOINCREMENT, eventType INTEGER, event_time TEXT, "
        "event_attr TEXT, device_id TEXT, device_platform TEXT, device_os TEXT, device_model TEXT, jail_break "
        "INTEGER, app_type TEXT, app_terminal TEXT, app_version TEXT, app_channel TEXT, app_test INTEGER, "
        "user_role TEXT, user_id TEXT, user_city_id TEXT, user_longitude DOUBLE, user_latitude DOUBLE)");
    auto m = sampleRecord(0);
    // Serialised once before the loop, so the raw side does not pay for turning JSON into text on
    // each insert.
    const std::string attr = m->event_attr->dump();
    // The 18 placeholders match the 18 named columns in order; rowid is left out and SQLite
    // assigns it.
    SQLite::Statement st(db,
                         "INSERT INTO t (eventType, event_time, event_attr, device_id, device_platform, device_os, "
                         "device_model, jail_break, app_type, app_terminal, app_version, app_channel, app_test, "
                         "user_role, user_id, user_city_id, user_longitude, user_latitude) VALUES "
                         "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        st.bind(1, 2);
        st.bind(2, "2026-03-02 10:00:00");
        st.bind(3, attr);
        st.bind(4, *m->device_id);
        st.bind(5, *m->device_platform);
        st.bind(6, *m->device_os);
        st.bind(7, *m->device_model);
        st.bind(8, 0);
        st.bind(9, *m->app_type);
        st.bind(10, "iOS");
        // Binding an index without a value stores NULL, here for app_version and below for
        // user_city_id.
        st.bind(11);
        st.bind(12, *m->app_channel);
        st.bind(13, 0);
        st.bind(14, *m->user_role);
        st.bind(15, *m->user_id);
        st.bind(16);
        st.bind(17, 0.0);
        st.bind(18, 0.0);
        // No transaction is open, so each insert commits by itself and that cost is part of the
        // measured time.
        st.exec();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next pass depends on this.
        st.reset();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["records_per_s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

class RateCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            auto it = run.counters.find("records_per_s");
            if (it == run.counters.end()) continue;
            // A substring is enough, and needed, because UseRealTime appends a suffix: the
            // reported name is "BM_StoreAddLogMessage/real_time".
            if (run.benchmark_name().find("Store") != std::string::npos) gStoreRate = it->second;
            if (run.benchmark_name().find("Raw") != std::string::npos) gRawRate = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Wall time is the basis for the rates, so time spent waiting for the disk counts, which CPU time
// would miss.
BENCHMARK(BM_StoreAddLogMessage)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawSQLiteInsert)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
    PlatformClock::useManual(1772416800.0);
    benchmark::Initialize(&argc, argv);
    RateCollector reporter;
    // The rates reach the globals only through this reporter, so the ratio can be worked out only
    // after this call returns.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (gRawRate > 0) std::printf("store/raw insert rate ratio: %.3f\n", gStoreRate / gRawRate);
    bench::row("Statistics record insert", bench::figure(gStoreRate, "rec/s", 0),
               "raw SQLite " + bench::figure(gRawRate, "rec/s", 0), bench::ratio(gStoreRate / gRawRate), "-");
    benchmark::Shutdown();
    return 0;
}
