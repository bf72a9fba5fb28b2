#pragma once
// What the sandbox's routes agree on, so that a road across services ends as it would on the
// real marketplace: whose world a request's auth token opens (a signed-in user's number, so a
// second sign-in finds the same orders and lessons; a visitor's own token; else the token itself,
// as a test sets one up), the visitors an anonymous consult makes, and the IM service the
// marketplace's events reach once it is joined: a sign-in's IM account with the sample chats
// (once per student, however often they sign in), a visitor's IM account, and the teacher a
// student buys from as the student's contact.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class AccountRoutes;
class IMSandboxService;
class SandboxServer;

class SandboxMarketplace {
public:
    // Visitors are IM students numbered from here on.
    static constexpr long kFirstVisitor = 7000001;
    static constexpr const char* kVisitorName = "访客";

    // Hears every sign-in of `accounts` and answers the anonymous IM token route on `server`.
    static std::shared_ptr<SandboxMarketplace> install(SandboxServer& server, AccountRoutes& accounts);

    // The party a request's auth token stands for.
    std::string ownerOf(const std::string& authToken) const;
    // The student number of a signed-in token, "" for none.
    std::string studentOf(const std::string& authToken) const;

    struct Visitor {
        std::string imToken;
        long number = 0;
    };
    // The visitor an anonymous auth token consults as, made on its first ask.
    Visitor visitorOf(const std::string& authToken);

    // A user's orders, as the order routes hold them (set by the API).
    std::function<std::vector<nlohmann::json>(const std::string& authToken)> ordersOf;

    // From now on sign-ins, visitors and purchases reach `im`; `sample` is the IM sample data
    // whose student chats each student gets once, `base` the address its pictures name.
    void joinIM(IMSandboxService& im, nlohmann::json sample, std::string base);
    // The student of `authToken` bought from `teacher` ({"number", "name", "avatar_url"}): the
    // teacher is an IM teacher and the student's contact (nothing when either is unknown).
    void bought(const std::string& authToken, const nlohmann::json& teacher);

private:
    void signedIn(const std::string& number, const std::string& authToken, const std::string& imToken, const std::string& name);
    void teacherContact(long student, const nlohmann::json& teacher);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> students_;  // auth token → number
    std::map<std::string, Visitor> visitors_;      // anonymous auth token → visitor
    std::set<long> welcomed_;                      // students who got the sample chats
    std::set<long> teachers_;                      // teachers made IM accounts here
    IMSandboxService* im_ = nullptr;
    const AccountRoutes* accounts_ = nullptr;  // the routes that installed this, which outlive it
    nlohmann::json sample_;
    std::string base_;
};
