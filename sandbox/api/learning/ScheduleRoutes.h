#pragma once
// The sandbox's lessons with state, per user (auth token): the timetable of the asked window,
// one lesson's detail, the confirmations, cancel and appeal (each moving the status), the change
// of a lesson's time (2000 on a clash with another lesson until it is sent with force = 1) and
// the bought-course list by kind, learning state and page. A user's first timetable request
// seeds sample lessons around the week in the middle of its window; another user's lesson is
// not found. Lesson times are the device's local time (UTC+8).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class ScheduleRoutes {
public:
    static constexpr long kCoursePageSize = 3;
    explicit ScheduleRoutes(SandboxServer& server);

    // A user's lessons, in time order.
    std::vector<nlohmann::json> lessons(const std::string& token) const;
    // Replaces a user's lessons (the sample is then not seeded).
    void setLessons(const std::string& token, std::vector<nlohmann::json> lessons);

private:
    struct State;
    std::shared_ptr<State> state_;
};
