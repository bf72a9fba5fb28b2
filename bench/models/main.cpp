// Models from a JSON reply: a page of 200 users (fourteen texts, an object, a flag and five
// nested parts each) built through the field-table engine, next to hand-written nlohmann reads
// of the same fields into a plain struct of the same members. Both start from the parsed
// reply; microseconds per user and the ratio (hand-written time / engine time).
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/UserModel.h"
#include "bench/common/Report.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds the input for both readers, so a key added here must also be read by handUser and by the
// model for the comparison to stay even. The index varies the texts, such as "name 7" for user 7,
// and even users get a true invite flag.
Json sampleUser(int i) {
    Json u = Json::object();
    for (const char* key : {"number", "name", "mobile", "sex", "avatar_url", "usertype", "realname", "location_addr", "birthday",
                            "nickname", "easemob_username", "short_introduce", "student_home_page", "detail_url"})
        u[key] = std::string(key) + " " + std::to_string(i);
    u["video_course_info"] = {{"count", i}, {"last", "课程 " + std::to_string(i)}};
    u["have_been_used_invite_code"] = i % 2 == 0;
    u["user_account"] = {{"balance", "12.50"}, {"freeze_money", "0.00"}, {"has_password", true}};
    u["study_info"] = {{"study_subject", "数学"}, {"study_time", "120"}, {"integral", "30"}};
    u["user_info_auth"] = {{"is_realname_edit", false}};
    u["config"] = {{"nodisturb", false}, {"traj_open", true}};
    u["cacheSetting"] = {{"operatorCanCache", true}, {"cacheResolution", "720p"}};
    return u;
}

// The same members, read by hand.
struct HandUser {
    // An empty optional keeps a missing text apart from one that is present but empty.
    std::optional<std::string> number, name, mobile, sex, avatar_url, usertype, realname, location_addr, birthday, nickname,
        easemob_username, short_introduce, student_home_page, detail_url;
    Json video_course_info;
    bool have_been_used_invite_code = false;
    struct Account {
        std::optional<std::string> balance, freeze_money;
        bool has_password = false;
    };
    struct Study {
        std::optional<std::string> study_subject, study_time, integral;
    };
    // The nested parts are separate heap objects, and a null pointer means the reply had no such
    // object.
    std::shared_ptr<Account> user_account;
    std::shared_ptr<Study> study_info;
    std::shared_ptr<bool> is_realname_edit;
    // The first flag is nodisturb and the second traj_open; the pair carries no names, so the
    // order in handUser must match.
    std::shared_ptr<std::pair<bool, bool>> config;
    std::shared_ptr<std::pair<bool, std::optional<std::string>>> cacheSetting;
};

// Gives nullopt for a missing key and also for a value of another type: the number 12 is not
// turned into "12". The returned string is a copy and does not depend on the reply.
std::optional<std::string> text(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
// A missing key, a null and a non-boolean such as 1 all read as false, so the caller cannot tell
// them from a real false.
bool flag(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}
// Returns a pointer into the parsed reply instead of a copy, which keeps nested reads cheap. It
// stays valid only while that reply is alive and unmodified; null covers both a missing key and a
// value that is not an object.
const Json* object(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? &*it : nullptr;
}

// Only an input that is not an object gives null. Missing or mistyped fields leave their members
// empty or false, so a partial user still counts as built.
std::shared_ptr<HandUser> handUser(const Json& j) {
    if (!j.is_object()) return nullptr;
    auto u = std::make_shared<HandUser>();
    u->number = text(j, "number");
    u->name = text(j, "name");
    u->mobile = text(j, "mobile");
    u->sex = text(j, "sex");
    u->avatar_url = text(j, "avatar_url");
    u->usertype = text(j, "usertype");
    u->realname = text(j, "realname");
    u->location_addr = text(j, "location_addr");
    u->birthday = text(j, "birthday");
    u->nickname = text(j, "nickname");
    u->easemob_username = text(j, "easemob_username");
    u->short_introduce = text(j, "short_introduce");
    u->student_home_page = text(j, "student_home_page");
    u->detail_url = text(j, "detail_url");
    // This copies the whole JSON subtree, so the user can outlive the reply it was read from.
    if (auto* v = object(j, "video_course_info")) u->video_course_info = *v;
    u->have_been_used_invite_code = flag(j, "have_been_used_invite_code");
    if (auto* a = object(j, "user_account"))
        u->user_account = std::make_shared<HandUser::Account>(
            HandUser::Account{text(*a, "balance"), text(*a, "freeze_money"), flag(*a, "has_password")});
    if (auto* s = object(j, "study_info"))
        u->study_info = std::make_shared<HandUser::Study>(
            HandUser::Study{text(*s, "study_subject"), text(*s, "study_time"), text(*s, "integral")});
    // The pointer separates two cases: null when user_info_auth is absent, and a stored false when
    // the object is there without the flag.
    if (auto* a = object(j, "user_info_auth")) u->is_realname_edit = std::make_shared<bool>(flag(*a, "is_realname_edit"));
    if (auto* c = object(j, "config"))
        u->config = std::make_shared<std::pair<bool, bool>>(flag(*c, "nodisturb"), flag(*c, "traj_open"));
    if (auto* c = object(j, "cacheSetting"))
        u->cacheSetting = std::make_shared<std::pair<bool, std::optional<std::string>>>(flag(*c, "operatorCanCache"),
                                                                                        text(*c, "cacheResolution"));
    return u;
}

// Times the whole nested loop with a single pair of clock reads, so the clock's own cost is spread
// over all users. With 200 users and 50 rounds, 500000 us in total gives 50 us per user. The list
// must not be empty and rounds must be above zero, since their product is the divisor.
template <class Build> double microsecondsPerUser(const Json& list, int rounds, Build build) {
    size_t built = 0;
    auto start = Clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const Json& element : list) built += build(element) ? 1 : 0;
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    // Comparing the count reports failed builds, which would otherwise make a side look faster,
    // and it also gives the loop's result a use. The time is still returned after a mismatch.
    if (built != list.size() * size_t(rounds)) std::fprintf(stderr, "models: %zu of the users built\n", built);
    return us / double(list.size() * size_t(rounds));
}

}  // namespace

int main() {
    // The doubled braces around "list" make an object with one key; the empty array is spelled out
    // so that push_back has an array to append to.
    Json reply = {{"code", 1}, {"data", {{"list", Json::array()}}}};
    for (int i = 0; i < 200; ++i) reply["data"]["list"].push_back(sampleUser(i));
    // A reference into the reply, which is not changed after this point, so both sides read the
    // same elements and building the sample stays outside the timing.
    const Json& list = reply["data"]["list"];
    const int rounds = 50;
    // A warm-up round each, so both run with their tables built and their allocations warm.
    microsecondsPerUser(list, 1, [](const Json& j) { return UserModel::initWithDictionary(j) != nullptr; });
    // The returned time is dropped on purpose; only the side effects of the round matter.
    microsecondsPerUser(list, 1, [](const Json& j) { return handUser(j) != nullptr; });
    // The lambda reduces the model to a flag and gives up its reference before returning, so
    // releasing models falls within the measured time, as it does for the hand-written side.
    const double engine =
        microsecondsPerUser(list, rounds, [](const Json& j) { return UserModel::initWithDictionary(j) != nullptr; });
    const double hand = microsecondsPerUser(list, rounds, [](const Json& j) { return handUser(j) != nullptr; });
    std::printf("models: %zu users x %d rounds; field-table engine %.2f us per user, hand-written nlohmann %.2f us\n",
                list.size(), rounds, engine, hand);
    // The ratio has the hand-written time on top, so above 1 means the engine is faster: 10 us by
    // hand against 20 us for the engine gives 0.5.
    bench::row("Models from a reply (user)", bench::figure(engine, "us/model", 2),
               "hand-written nlohmann " + bench::figure(hand, "us/model", 2), bench::ratio(hand / engine), "-");
    return 0;
}
