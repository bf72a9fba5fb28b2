#pragma once
// The marketplace API on the sandbox: "group/action" routes that answer success, the signature
// check of signed requests, the anonymous-token route and a route answering a forced-logout
// code. The check is written here on its own, from the rule the server applies, so a fault in
// the client's signing shows as a refused request.

#include <atomic>
#include <string>

#include "sandbox/SandboxServer.h"
#include "sandbox/api/learning/CourseRoutes.h"
#include "sandbox/api/money/PayRoutes.h"
#include "sandbox/api/teachers/TeacherRoutes.h"
#include "sandbox/api/account/WebRoutes.h"

class AccountRoutes;
class SandboxMarketplace;
class ScheduleRoutes;
class QaRoutes;
class ForumRoutes;
class LiveRoutes;
class ForumPersonalRoutes;
class MyTeacherRoutes;
class ForumCommunityRoutes;
class PersonalCentreRoutes;

class SandboxAPI {
public:
    // Installs the routes and the check on `server`; routes added later win over these.
    SandboxAPI(SandboxServer& server, std::string signingKey);

    // The reply of a request whose signature does not match.
    static constexpr int kSignatureErrorCode = 1006;
    // POST /sandbox/offline answers the code of its "code" field (1003 when absent).
    static constexpr const char* kOfflinePath = "/sandbox/offline";

    static std::string expectedSignature(const SandboxRequest& request, const std::string& signingKey);
    int anonymousTokensIssued() const { return tokens_->load(); }
    const WebRoutes& webRoutes() const { return *web_; }
    const CourseRoutes& courseRoutes() const { return *course_; }
    // The account routes' state (issued codes, captchas, accounts, logins).
    AccountRoutes& accounts() const { return *accounts_; }
    PayRoutes& payRoutes() const { return *pay_; }
    // The question-and-answer routes' state (replies received, the balance).
    const QaRoutes& qaRoutes() const { return *qa_; }
    ForumRoutes& forum() const { return *forum_; }
    // The live routes' state (what the reminder poll answers).
    LiveRoutes& live() const { return *live_; }
    ForumPersonalRoutes& forumPersonal() const { return *forumPersonal_; }
    MyTeacherRoutes& myTeachers() const { return *myTeachers_; }
    // The member's own forum pages and message switches.
    ForumCommunityRoutes& forumCommunity() const { return *forumCommunity_; }
    // The credits ledger and the feedback received.
    const PersonalCentreRoutes& personalCentre() const { return *personalCentre_; }
    // What the routes share: whose world a token opens, visitors, the IM service joined.
    SandboxMarketplace& marketplace() const { return *marketplace_; }
    ScheduleRoutes& schedule() const { return *schedule_; }

private:
    std::shared_ptr<std::atomic<int>> tokens_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<WebRoutes> web_;
    std::shared_ptr<AccountRoutes> accounts_;
    std::shared_ptr<TeacherRoutes> teacher_;
    std::shared_ptr<CourseRoutes> course_;
    std::shared_ptr<PayRoutes> pay_;
    std::shared_ptr<QaRoutes> qa_;
    std::shared_ptr<ForumRoutes> forum_;
    std::shared_ptr<LiveRoutes> live_;
    std::shared_ptr<ForumPersonalRoutes> forumPersonal_;
    std::shared_ptr<MyTeacherRoutes> myTeachers_;
    std::shared_ptr<ForumCommunityRoutes> forumCommunity_;
    std::shared_ptr<PersonalCentreRoutes> personalCentre_;
    std::shared_ptr<SandboxMarketplace> marketplace_;
    std::shared_ptr<ScheduleRoutes> schedule_;
};
