#pragma once
// The sandbox's evaluations with state, per user (auth token): the purchase info of the
// writing screen (its lessons), writing an evaluation (refused when a field is missing or bad,
// 7003 for a banned word, once per lesson), likes (once per user and evaluation), and one
// writer's evaluations of a course paged by next_cursor. Its data is the sample route of
// sandbox/data/routes/evaluation.json.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class EvaluationRoutes {
public:
    static constexpr long kBannedWordCode = 7003;
    static constexpr long kPageSize = 10;

    explicit EvaluationRoutes(SandboxServer& server);
    // The evaluations a user has written, oldest first.
    std::vector<nlohmann::json> written(const std::string& token) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
