#pragma once
// The live routes of the sandbox, answering by their inputs: the live channel's categories by page
// type (answered beside the video catalogue's), its recommendations by city, its banners and daily courses by day, price type and cursor
// (a subject's courses answer the course search); the reminder poll by the signed-in
// student (the demo student 1001 has a lesson on), the current-lessons list with every button
// kind, today's live lessons by price type and cursor, the live hall by day (an undated request
// gets only the server's day) and cursor, and the replays of a bought live course by course and
// recording; the stream the sample classrooms play.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class AccountRoutes;

class LiveRoutes {
public:
    // Live hall courses on each day and the size of one of its pages.
    static constexpr long kHallCoursesPerDay = 7;
    static constexpr long kHallPage = 5;
    // Today's lessons of each price kind and the size of one page.
    static constexpr long kTodayPerKind = 12;
    static constexpr long kTodayPage = 10;
    // The channel's daily courses of each day and the size of one of its pages; the courses of a
    // subject on one page of the course search.
    static constexpr long kDailyCourses = 9;
    static constexpr long kDailyPage = 4;
    static constexpr long kSubjectPage = 4;

    // The category strip of the live pages by page type: the channel's (1) days and subjects, the
    // seven tabs of the older live page otherwise. The video catalogue's (2) comes with its data.
    static nlohmann::json categories(const std::string& pageType);

    // The live courses of a channel subject (by its id) on one page of the course search; none for
    // another subject.
    static nlohmann::json subjectCourses(const std::string& baseURL, const std::string& subjectId, long cursor);

    static std::shared_ptr<LiveRoutes> install(SandboxServer& server, std::shared_ptr<AccountRoutes> accounts);

    // What the reminder poll answers every student from now on (a record, or null for none) and
    // its period in milliseconds; none restores the answer by student.
    void setBell(std::optional<nlohmann::json> record, long intervalMs = 30000);
    // The RTMP server on loopback whose stream "lesson" the sample classrooms play (none: the
    // classroom page is told there is no stream).
    void setStream(std::optional<uint16_t> rtmpPort);

private:
    nlohmann::json bellFor(const std::string& token);
    std::shared_ptr<AccountRoutes> accounts_;
    std::mutex mutex_;
    std::optional<nlohmann::json> bell_;
    long bellInterval_ = 30000;
    std::optional<uint16_t> streamPort_;
};
