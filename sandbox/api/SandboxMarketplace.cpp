/*
 * Carries what happens in the sandbox's account, consult and order routes over to the IM service.
 * Sign-ins arrive through the login callback, anonymous visitors through the token route, and
 * purchases through bought. Before joinIM is called there is no IM service to tell, so tokens and
 * visitors are only remembered, and joinIM then adds the accounts that are due. mutex_ guards the
 * maps and the IM pointer. Methods copy what they need under it and release it before calling the
 * IM service.
 */
#include "sandbox/api/SandboxMarketplace.h"

#include <cstdlib>

#include "sandbox/SandboxServer.h"
#include "sandbox/api/account/AccountRoutes.h"
#include "sandbox/api/teachers/FocusRoutes.h"
#include "sandbox/im/IMSandboxData.h"
#include "sandbox/im/IMSandboxService.h"

namespace {
constexpr long kStudentRole = 2, kTeacherRole = 0;

// Reads a number held as an integer or as text, so 12 and "12" both give 12. Anything else, a
// missing value included, gives 0, which teacherContact takes as unknown.
long numberOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<long>();
    return value.is_string() ? std::atol(value.get<std::string>().c_str()) : 0;
}

// Orders whose teacher the student has bought from (a cancelled or unpaid one does not count).
bool boughtIn(const nlohmann::json& order) {
    const std::string status = order.value("status", "");
    return status == "pay_success" || status == "wait_for_comment" || status == "normal_over";
}
}  // namespace

std::shared_ptr<SandboxMarketplace> SandboxMarketplace::install(SandboxServer& server, AccountRoutes& accounts) {
    auto marketplace = std::make_shared<SandboxMarketplace>();
    marketplace->accounts_ = &accounts;
    // The callback and the route hold weak pointers, so neither keeps the marketplace alive. Once
    // it is gone, sign-ins pass unheard and the route answers code 0.
    std::weak_ptr<SandboxMarketplace> weak = marketplace;
    // Called with the account routes' lock held: nothing here asks them back.
    accounts.onLogin = [weak](const AccountRoutes::Login& login) {
        if (auto me = weak.lock()) me->signedIn(login.number, login.authToken, login.imToken, login.name);
    };
    server.route("POST", "/auth/getAnonymousImToken", [weak](const SandboxRequest& r) {
        const std::string token = r.field("auth_token");
        auto me = weak.lock();
        if (token.empty() || !me) return SandboxReply::json(R"({"code":0,"result":{},"message":"缺少令牌"})");
        const Visitor visitor = me->visitorOf(token);
        nlohmann::json reply{{"code", 1},
                             {"message", ""},
                             {"result",
                              {{"im_token", visitor.imToken},
                               {"user",
                                {{"number", std::to_string(visitor.number)},
                                 {"name", kVisitorName},
                                 {"avatar_url", ""},
                                 {"role", kStudentRole}}}}}};
        return SandboxReply::json(reply.dump());
    });
    return marketplace;
}

// Two sign-ins of student 1001 have different tokens but both give "user-1001". A token not in
// students_ is its own owner.
std::string SandboxMarketplace::ownerOf(const std::string& authToken) const {
    std::lock_guard lock(mutex_);
    auto found = students_.find(authToken);
    return found == students_.end() ? authToken : "user-" + found->second;
}

std::string SandboxMarketplace::studentOf(const std::string& authToken) const {
    std::lock_guard lock(mutex_);
    auto found = students_.find(authToken);
    return found == students_.end() ? std::string() : found->second;
}

// The same token gets the same visitor again, without a second IM account.
SandboxMarketplace::Visitor SandboxMarketplace::visitorOf(const std::string& authToken) {
    IMSandboxService* im = nullptr;
    Visitor visitor;
    {
        std::lock_guard lock(mutex_);
        auto found = visitors_.find(authToken);
        if (found != visitors_.end()) return found->second;
        // Visitors are not removed, so the map's size gives an unused number: the first is
        // 7000001, the second 7000002.
        visitor.number = kFirstVisitor + static_cast<long>(visitors_.size());
        visitor.imToken = "visitor-" + std::to_string(visitor.number);
        visitors_[authToken] = visitor;
        im = im_;
    }
    if (im) im->addAccount({visitor.imToken, visitor.number, kStudentRole, kVisitorName, ""});
    return visitor;
}

void SandboxMarketplace::joinIM(IMSandboxService& im, nlohmann::json sample, std::string base) {
    std::vector<Visitor> visitors;
    {
        // The pointer is set and the visitors are copied under one lock. A visitor made just
        // before is in the copy, and one made just after sees im_ and adds its own account, so
        // none is missed or added twice.
        std::lock_guard lock(mutex_);
        im_ = &im;
        sample_ = std::move(sample);
        base_ = std::move(base);
        for (const auto& [token, visitor] : visitors_) visitors.push_back(visitor);
    }
    for (const auto& visitor : visitors) im.addAccount({visitor.imToken, visitor.number, kStudentRole, kVisitorName, ""});
    // The people of the follow lists, students who have not signed in yet among them: their rows
    // show the name the IM service gives them.
    for (const auto& account : accounts_ ? accounts_->allAccounts() : std::vector<AccountRoutes::Account>()) {
        const long number = std::atol(account.number.c_str());
        if (number > 0 && !im.hasAccount(number, kStudentRole))
            im.addAccount({"student-" + account.number, number, kStudentRole, account.name, ""});
    }
    for (const auto& person : focusPeople()) {
        // The check takes number and role together, because a student and a teacher may share a
        // number.
        const long number = std::atol(person.number), role = std::atol(person.role);
        if (!im.hasAccount(number, role)) im.addAccount({std::string("focus-") + person.number, number, role, person.name, ""});
    }
}

// The token is recorded even when no IM service is joined, so ownerOf and studentOf know the
// student either way.
void SandboxMarketplace::signedIn(const std::string& number, const std::string& authToken, const std::string& imToken,
                                  const std::string& name) {
    const long student = std::atol(number.c_str());
    IMSandboxService* im = nullptr;
    bool welcome = false;
    {
        std::lock_guard lock(mutex_);
        students_[authToken] = number;
        im = im_;
        // The insert comes last in the condition: a student who signs in before joinIM is not
        // marked as welcomed and gets the sample chats at a later sign-in.
        welcome = im && student > 0 && welcomed_.insert(student).second;
    }
    if (!im || student <= 0) return;
    // Each sign-in's IM token is the student's; the sample chats come with the first only.
    im->addAccount({imToken, student, kStudentRole, name, ""});
    if (welcome) welcomeIMSandboxStudent(*im, sample_, base_, student);
    if (!ordersOf) return;
    // Teachers bought from before this sign-in become contacts here.
    for (const auto& order : ordersOf(authToken))
        if (boughtIn(order)) teacherContact(student, order.value("user", nlohmann::json::object()));
}

// A token that is not a signed-in student's gives "" and so 0, and the purchase is ignored.
// studentOf has released the mutex before teacherContact takes it again.
void SandboxMarketplace::bought(const std::string& authToken, const nlohmann::json& teacher) {
    const long student = std::atol(studentOf(authToken).c_str());
    if (student > 0) teacherContact(student, teacher);
}

void SandboxMarketplace::teacherContact(long student, const nlohmann::json& teacher) {
    const long number = teacher.is_object() ? numberOf(teacher.value("number", nlohmann::json())) : 0;
    IMSandboxService* im = nullptr;
    bool make = false;
    {
        std::lock_guard lock(mutex_);
        im = im_;
        // The insert succeeds once for a teacher, so one thread at most goes on to make the
        // account.
        make = im && number > 0 && teachers_.insert(number).second;
    }
    if (!im || number <= 0) return;
    // A teacher of the marketplace the IM data does not know yet gets an account of its own.
    if (make && !im->hasAccount(number, kTeacherRole)) {
        std::string avatar = teacher.value("avatar_url", "");
        // Only a base token at the very start is replaced; other avatar addresses pass unchanged.
        if (avatar.rfind(SandboxServer::kBaseToken, 0) == 0)
            avatar.replace(0, std::string(SandboxServer::kBaseToken).size(), base_);
        im->addAccount({"teacher-" + std::to_string(number), number, kTeacherRole, teacher.value("name", ""), avatar});
    }
    // Done on each call, not just for a new teacher, since another student may already have
    // brought that teacher in.
    im->addContact(student, kStudentRole, number, kTeacherRole);
}
