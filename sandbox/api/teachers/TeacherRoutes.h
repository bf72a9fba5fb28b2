#pragma once
// The teacher detail routes: four sample teachers' details by number (all parts; no courses;
// no album; no students), their course groups, album, past courses, the orders open for an
// evaluation, and favourites kept per run (adding one already kept answers 3000).

#include <memory>

#include "sandbox/SandboxServer.h"

class TeacherRoutes {
public:
    static constexpr long kAlreadyFavouriteCode = 3000;
    explicit TeacherRoutes(SandboxServer& server);

private:
    struct State;
    std::shared_ptr<State> state_;
};
