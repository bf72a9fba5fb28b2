#pragma once
// The course routes with state: sample class courses by number (teachers' and institutions',
// with and without trial, free and paid, live and offline), favourites per user (some courses
// refuse them), trial and consultation requests per user and course (a second check answers
// that the user has asked already) and visitor device accounts.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class CourseRoutes {
public:
    explicit CourseRoutes(SandboxServer& server);

    // The trial and consultation requests received, in order: {"user", "object_number",
    // "content_type", "words"} ("words" absent when not sent).
    std::vector<nlohmann::json> advisories() const;
    // The visitor accounts made, by device id.
    std::vector<std::string> visitorDevices() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
