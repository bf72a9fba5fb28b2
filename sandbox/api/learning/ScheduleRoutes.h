#pragma once
// The sandbox's lessons with state, per user (auth token): the timetable of the asked window,
// one lesson's detail, the confirmations, cancel and appeal (each moving the status), the change
// of a lesson's time (2000 on a clash with another lesson until it is sent with force = 1) and
// the bought-course list by kind, learning state and page. A user's first timetable request
// seeds sample lessons around the week in the middle of its window; another user's lesson is
// not found; a lesson booked against an order joins the timetable. Lesson times are the device's local time (UTC+8).

#include <functional>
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

    // The marketplace's other services; every part may be left empty.
    struct Links {
        // Whose lessons a token opens (the token itself when empty).
        std::function<std::string(const std::string& token)> ownerOf;
        // A lesson's time changed: the history of its purchase follows.
        std::function<void(const std::string& purchase, const std::string& serial, const std::string& start,
                           const std::string& end)>
            lessonMoved;
    };
    void link(Links links);
    // A lesson booked against an order (as the order routes hold it) joins the user's timetable,
    // waiting for the teacher's confirmation; answers its serial number.
    std::string book(const std::string& token, const nlohmann::json& order, const nlohmann::json& lesson);

private:
    struct State;
    std::shared_ptr<State> state_;
};
