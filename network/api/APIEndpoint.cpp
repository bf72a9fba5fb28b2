#include "network/api/APIEndpoint.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient.h"
#include "network/core/AppConfig.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/Settings.h"

namespace api_detail {

void badEndpointRow(const char* why) { throw std::logic_error(why); }

namespace {

enum class Kind { List, ConditionalList, OrEmpty, Single, SingleNonEmpty, SingleNonZero };

struct Entry {
    bool query = false;
    Kind kind = Kind::List;
    std::string name;
    std::optional<std::string> fixed;  // a fixed or derived value: takes no argument
};

std::vector<Entry> parse(const std::string& notation) {
    std::vector<Entry> entries;
    size_t start = 0;
    while (start < notation.size()) {
        size_t comma = notation.find(',', start);
        std::string token = notation.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? notation.size() : comma + 1;
        while (!token.empty() && token.front() == ' ') token.erase(0, 1);
        if (token.empty()) continue;
        Entry e;
        if (token.front() == '?') e.query = true, token.erase(0, 1);
        bool bracketed = token.size() > 1 && token.front() == '[' && token.back() == ']';
        if (bracketed) token = token.substr(1, token.size() - 2);
        if (size_t eq = token.find('='); eq != std::string::npos) {
            e.fixed = token.substr(eq + 1);
            token = token.substr(0, eq);
        }
        char mark = token.empty() ? 0 : token.back();
        if (mark == '!' || mark == '#' || mark == '?' || mark == '*') token.pop_back();
        e.name = token;
        if (bracketed) e.kind = mark == '!' ? Kind::SingleNonEmpty : mark == '#' ? Kind::SingleNonZero : Kind::Single;
        else e.kind = mark == '?' ? Kind::ConditionalList : mark == '*' ? Kind::OrEmpty : Kind::List;
        entries.push_back(std::move(e));
    }
    return entries;
}

Json optionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

Json userNumber() {
    auto user = UserDefaultTool::shareInstance()->getUserInfoDic();
    return user && user->number ? Json(*user->number) : Json();
}

// One entry per name of kDerivedValues, in its order.
using Deriver = Json (*)();
constexpr std::pair<const char*, Deriver> kDerivers[] = {
    {"@uuid", [] { return Json(UUIDHelper::getUUIDFromKeyChain()); }},
    {"@timestamp", [] { return Json(fmt::format("{:f}", NSDate::date().timeIntervalSince1970())); }},
    {"@device_account_uuid",
     [] {
         std::string idfa = Settings::shared()->string("device.advertisingIdentifier");
         return idfa.empty() ? Json() : Json(idfa);
     }},
    {"@deviceToken", [] { return optionalText(UserDefaultTool::shareInstance()->getDeviceToken()); }},
    {"@imToken", [] { return optionalText(UserDefaultTool::shareInstance()->getIm_token()); }},
    {"@cityId",
     [] {
         auto city = UserDefaultTool::shareInstance()->getCity();
         return city ? Json(city->city_id) : Json(0);
     }},
    {"@lat", [] { return Json(UserDefaultTool::shareInstance()->getLocate().first); }},
    {"@lng", [] { return Json(UserDefaultTool::shareInstance()->getLocate().second); }},
    {"@userNumber", userNumber},
    {"@searchUserId", [] { return UserDefaultTool::shareInstance()->isAnonymous() ? Json("0") : userNumber(); }},
    {"@channel", [] { return Json(jsonText(UserDefaultTool::shareInstance()->appInfo(), "channel")); }},
    {"@time", [] { return Json(NSDate::date().timeIntervalSince1970()); }},
    {"@wholeSeconds", [] { return Json(static_cast<long long>(NSDate::date().timeIntervalSince1970())); }},
};
consteval bool derivesEveryValue() {
    if (std::size(kDerivers) != std::size(kDerivedValues)) return false;
    for (size_t i = 0; i < std::size(kDerivers); ++i)
        if (std::string_view(kDerivers[i].first) != kDerivedValues[i]) return false;
    return true;
}
static_assert(derivesEveryValue(), "every derived value has its deriver, in the same order");

Json derived(const std::string& value) {
    if (value.empty() || value.front() != '@') return value;
    for (const auto& [name, derive] : kDerivers)
        if (value == name) return derive();
    return Json();
}

bool isZero(const Json& v) { return v.is_null() || (v.is_number() && v.get<double>() == 0); }

}  // namespace

BuiltForm buildForm(const APIEndpoint& endpoint, const std::vector<Json>& args) {
    if (args.size() != endpoint.arguments)
        NSLog("endpoint {} takes {} arguments, {} given", endpoint.path, endpoint.arguments, args.size());
    BuiltForm built;
    Json fields[2] = {Json::object(), Json::object()};  // the form, the query
    bool listEnded[2] = {false, false};
    size_t next = 0;
    auto take = [&]() -> Json { return next < args.size() ? args[next++] : Json(); };
    for (const Entry& e : parse(endpoint.fields)) {
        Json value = e.fixed ? derived(*e.fixed) : take();
        Json& out = fields[e.query];
        bool& ended = listEnded[e.query];
        switch (e.kind) {
            case Kind::List:
                if (value.is_null()) ended = true;
                if (!ended) out[e.name] = value;
                break;
            case Kind::ConditionalList:
                if (!ended && !isEmptyValue(value)) out[e.name] = value;
                break;
            case Kind::OrEmpty: out[e.name] = value.is_null() ? Json("") : value; break;
            case Kind::Single:
                if (!value.is_null()) out[e.name] = value;
                break;
            case Kind::SingleNonEmpty:
                if (!isEmptyValue(value)) out[e.name] = value;
                break;
            case Kind::SingleNonZero:
                if (!isZero(value)) out[e.name] = value;
                break;
        }
    }
    if (!fields[0].empty()) built.form = fields[0];
    if (!fields[1].empty()) built.urlData = fields[1];
    return built;
}

bool isEmptyValue(const Json& v) { return v.is_null() || (v.is_string() && v.get<std::string>().empty()); }

Json unlessText(const Json& value, const char* text) {
    return value.is_string() && value.get<std::string>() == text ? Json() : value;
}

VXCNFailureHandler errorToast(VXCNFailureHandler failure) {
    return [failure = std::move(failure)](const Ref<NSError>& error, const Ref<VXCNRequestParams>& request) {
        if (failure) failure(error, request);
        NetTool::handleAFHttpNetworkError(error);
    };
}

Ref<VXCNNetRequestOperation> sendForm(const APIEndpoint& endpoint, const Json& formIn, const Json& urlData,
                                      NetToolSuccess success, VXCNFailureHandler failure) {
    Json form = formIn;
    if (endpoint.flags & APILoginCommon) form = APIClient::addLoginCommonParameter(form);
    auto config = UIApplication_AppConfig::appConfig();
    std::string base = endpoint.hostSetting               ? Settings::shared()->string(endpoint.hostSetting, config->analyzeUrl())
                       : (endpoint.flags & APISecureBase) ? config->securityBaseUrl().value_or("")
                       : (endpoint.flags & APITrackingBase) ? config->analyzeUrl()
                                                            : config->baseUrl().value_or("");
    if (endpoint.flags & APIErrorToast) failure = errorToast(std::move(failure));
    long method = (endpoint.flags & APIGet) ? VXCNHttpMethodGET : VXCNHttpMethodPOST;
    return NetTool::vxHttpRequestMethod(method, !(endpoint.flags & APIUnsigned), base + endpoint.path, endpoint.retryCount, form,
                                        urlData, nullptr, std::move(success), std::move(failure));
}

Ref<VXCNNetRequestOperation> sendArguments(const APIEndpoint& endpoint, const std::vector<Json>& args, NetToolSuccess success,
                                           VXCNFailureHandler failure) {
    BuiltForm built = buildForm(endpoint, args);
    return sendForm(endpoint, built.form, built.urlData, std::move(success), std::move(failure));
}

}  // namespace api_detail
