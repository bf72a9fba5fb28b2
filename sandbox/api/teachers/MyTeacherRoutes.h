#pragma once
// The signed-in student's teachers ("order/myTeacherList", from the sample data), one of them by
// its "teacher_id" ("order/myTeacherInfo"; an unknown id is refused). A visitor's token is refused.
// A test may empty a student's list. "order/myTeacherDetail" pages one teacher's orders by
// "teacher_number" and "next_cursor" (1 first, four a page) with the teacher and the lightning
// booking the order routes hold for that student.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/SandboxServer.h"

class AccountRoutes;

class MyTeacherRoutes {
public:
    static std::shared_ptr<MyTeacherRoutes> install(SandboxServer& server, const std::shared_ptr<AccountRoutes>& accounts);
    // From now on the user (by number) has no teachers.
    void clearTeachers(const std::string& userNumber);
    static constexpr long kDetailPageSize = 4;
    using LightningOf = std::function<std::optional<bool>(const std::string& token, const std::string& teacher)>;
    void setLightningOf(LightningOf lightningOf);

    struct State;

private:
    std::shared_ptr<State> state_;
};
