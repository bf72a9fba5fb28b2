#pragma once
// The signed-in student's teachers ("order/myTeacherList", from the sample data), one of them by
// its "teacher_id" ("order/myTeacherInfo"; an unknown id is refused). A visitor's token is refused.
// A test may empty a student's list.

#include <memory>
#include <string>

#include "sandbox/SandboxServer.h"

class AccountRoutes;

class MyTeacherRoutes {
public:
    static std::shared_ptr<MyTeacherRoutes> install(SandboxServer& server, const std::shared_ptr<AccountRoutes>& accounts);
    // From now on the user (by number) has no teachers.
    void clearTeachers(const std::string& userNumber);

    struct State;

private:
    std::shared_ptr<State> state_;
};
