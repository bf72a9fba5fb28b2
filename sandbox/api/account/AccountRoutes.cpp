/*
 * Plays the account service in memory: text message codes and captchas, sign-in and sign-up by
 * password, code or third-party account, profile, settings and bindings. install seeds two
 * accounts and registers a table of handlers. The usual path is sendSmsCode, which stores a code,
 * then a handler that checks it with codeMatches, finds or creates the account and ends in
 * loginResult, which issues the tokens later requests are recognised by. One non-recursive mutex
 * guards the state: handlers and public readers lock it, while the private lookups, codeMatches,
 * create and loginResult expect it to be held already.
 */
#include "sandbox/api/account/AccountRoutes.h"

#include <zlib.h>

#include <algorithm>

#include "sandbox/SandboxRouteRow.h"

namespace {

using nlohmann::json;

SandboxReply accountReply(int code, const json& result, const std::string& message) {
    return SandboxReply::json(json{{"code", code}, {"result", result}, {"message", message}}.dump());
}
// A refusal carries an empty object as its result.
SandboxReply refused(int code, const std::string& message) { return accountReply(code, json::object(), message); }

// The demo student's personal-centre summary: a profile to edit, a class running now, three orders to pay, news on
// a question.
const json kDemoProfile = {
    {"user",
     {{"nickname", "小明同学"},
      {"realname", "王小明"},
      {"sex", "1"},
      {"birthday", "2008-09-01"},
      {"location_addr", "北京市海淀区中关村大街1号"},
      {"user_info_auth", {{"is_realname_edit", true}}},
      {"have_been_used_invite_code", false},
      {"study_info", {{"integral", "120"}, {"study_time", "36"}, {"study_subject", "3"}}},
      {"video_course_info", {{"tag", "2门在学"}}},
      {"course_info",
       {{"tag", "3门课程"},
        {"has_point", 1},
        {"latest_course", {{"name", "高一物理力学专题"}, {"info", "直播中 19:00-20:30"}, {"is_living", 1}}}}},
      {"wd_read_status", true},
      {"user_account", {{"balance", "88.00"}, {"has_password", false}}}}},
    {"order_tab", {{"t3", {{"count", 3}}}}},
};

// "value" is the dialling code with 00 in place of the plus, so +852 becomes 00852. It is empty
// for +86. Two entries share +1, so the code alone does not identify a country.
const json kCountries = json::array({
    {{"text", "中国"}, {"code", "+86"}, {"pic", ""}, {"value", ""}},
    {{"text", "香港"}, {"code", "+852"}, {"pic", ""}, {"value", "00852"}},
    {{"text", "澳门"}, {"code", "+853"}, {"pic", ""}, {"value", "00853"}},
    {{"text", "台湾"}, {"code", "+886"}, {"pic", ""}, {"value", "00886"}},
    {{"text", "美国"}, {"code", "+1"}, {"pic", ""}, {"value", "001"}},
    {{"text", "加拿大"}, {"code", "+1"}, {"pic", ""}, {"value", "001"}},
    {{"text", "英国"}, {"code", "+44"}, {"pic", ""}, {"value", "0044"}},
    {{"text", "日本"}, {"code", "+81"}, {"pic", ""}, {"value", "0081"}},
    {{"text", "韩国"}, {"code", "+82"}, {"pic", ""}, {"value", "0082"}},
    {{"text", "新加坡"}, {"code", "+65"}, {"pic", ""}, {"value", "0065"}},
    {{"text", "澳大利亚"}, {"code", "+61"}, {"pic", ""}, {"value", "0061"}},
    {{"text", "德国"}, {"code", "+49"}, {"pic", ""}, {"value", "0049"}},
    {{"text", "法国"}, {"code", "+33"}, {"pic", ""}, {"value", "0033"}},
    {{"text", "新西兰"}, {"code", "+64"}, {"pic", ""}, {"value", "0064"}},
});

// 3 × 5 block digits, one row of three bits per line.
constexpr unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Appends one PNG chunk: data length, four-letter type, data, checksum. An empty chunk such as
// IEND still takes 12 bytes.
void chunk(std::string& png, const char* type, const std::string& data) {
    auto be32 = [&](uint32_t v) {
        // PNG numbers have the highest byte first: 60 is written as 00 00 00 3c.
        for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<char>((v >> s) & 0xff));
    };
    // The length counts the data alone, while the checksum below covers type and data.
    be32(static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    be32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

// Draws the digits as dark blocks on a light 60 × 24 picture and packs it as a greyscale PNG. Four
// digits fill x from 6 up to 51, so they fit; a fifth would start at 54 and lose its right edge.
std::string AccountRoutes::captchaPNG(const std::string& digits) {
    constexpr int W = 60, H = 24, scale = 3;
    std::vector<unsigned char> grey(W * H, 0xee);
    int x = 6;
    for (char c : digits) {
        // Other characters are skipped and take up no room; the check also keeps the index into
        // kDigits within its ten rows.
        if (c < '0' || c > '9') continue;
        // The mask 4 >> col reads a row's bits from the left: 5 is binary 101, so columns 0 and 2
        // are set and the middle one stays light.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kDigits[c - '0'][row] & (4 >> col))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx) {
                            // A set bit becomes a block of 3 × 3 pixels. With the top margin of 4,
                            // the five rows end at y = 18.
                            int px = x + col * scale + dx, py = 4 + row * scale + dy;
                            if (px < W && py < H) grey[py * W + px] = 0x33;
                        }
        // Nine pixels of digit and three of gap, so digits start 12 apart.
        x += 3 * scale + 3;
    }
    std::string raw;
    for (int y = 0; y < H; ++y) {
        raw.push_back(0);  // no filter
        raw.append(reinterpret_cast<const char*>(&grey[y * W]), W);
    }
    // compressBound gives the worst case to allocate. compress2 then writes the real length into
    // size, and the resize cuts off the unused rest, which would otherwise end up in the IDAT
    // chunk.
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 9);
    packed.resize(size);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    // Width, then height, four bytes each; with the five bytes added below, the header has the 13
    // bytes PNG requires.
    for (uint32_t v : {uint32_t(W), uint32_t(H)})
        for (int s = 24; s >= 0; s -= 8) header.push_back(static_cast<char>((v >> s) & 0xff));
    // The explicit length is needed: built from the bare literal, the string would stop at the
    // first zero byte.
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

// The account routes, one handler a route; each locks the routes' state for what it reads and writes.
struct AccountRoutes::Handlers {
    // Takes no lock here, because the member function locks the mutex itself and a second lock on
    // the same thread would hang.
    static SandboxReply sendSmsCode(AccountRoutes& a, const SandboxRequest& r) { return a.sendSmsCode(r); }

    // Makes a new picture for the asking token. It replaces that token's earlier one, so only the
    // latest picture's digits count in sendSmsCode.
    static SandboxReply captcha(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        // The low bits of this kind of generator follow short cycles, so the digits are taken from
        // above the lowest eight. A remainder of 234 gives "1234", so a leading zero cannot occur.
        a.seed_ = a.seed_ * 1103515245 + 12345;
        std::string digits = std::to_string(1000 + (a.seed_ >> 8) % 9000);
        a.captchas_[r.field("auth_token")] = digits;
        SandboxReply png;
        png.contentType = "image/png";
        png.body = captchaPNG(digits);
        return png;
    }

    static SandboxReply login(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        Account* account = a.byMobile(r.field("value"));
        // An account without a password cannot sign in this way; without the check, an empty field
        // would match it.
        if (!account || account->password.empty() || account->password != r.field("password"))
            return refused(0, "账号或密码错误");
        return accountReply(1, a.loginResult(*account), "登录成功");
    }

    static SandboxReply loginBySMS(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        std::string mobile = r.field("mobile");
        // The code is checked before the account is looked up, so a wrong code gets the same
        // answer whether or not the number is registered.
        if (!a.codeMatches(mobile, r.field("code"), {"login"})) return refused(0, "验证码错误");
        Account* account = a.byMobile(mobile);
        if (!account) return refused(0, "该手机号尚未注册");
        return accountReply(1, a.loginResult(*account), "登录成功");
    }

    // Registers a number, or signs its owner in when it is registered already.
    static SandboxReply signupStudent(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        std::string mobile = r.field("mobile");
        // A code sent for signing in is good here too, so someone who asked for one and turns out
        // to have no account needs no second message.
        if (!a.codeMatches(mobile, r.field("verifycode"), {"register", "login"})) return refused(0, "验证码错误");
        // The demo's free number stays free: registering it again starts a new account, so a tour
        // runs again on the same sandbox.
        if (mobile == kDemoNewMobile)
            a.accounts_.erase(std::remove_if(a.accounts_.begin(), a.accounts_.end(),
                                             [&](const Account& known) { return known.mobile == mobile; }),
                              a.accounts_.end());
        // Code 1006 still carries a full sign-in result. The password sent along is not stored, so
        // the known account keeps its own.
        if (Account* known = a.byMobile(mobile)) return accountReply(1006, a.loginResult(*known), "该手机号已注册");
        Account& account = a.create(mobile);
        account.password = r.field("password");
        return accountReply(1, a.loginResult(account), "注册成功");
    }

    static SandboxReply snsLogin(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        Account* account = a.bySns(r.field("sns_type"), r.field("openid"));
        // 4002 tells an unbound third-party account apart from the plain refusals with code 0.
        if (!account) return refused(4002, "该账号尚未绑定手机号");
        return accountReply(1, a.loginResult(*account), "登录成功");
    }

    // Ties a third-party account to an existing mobile number and signs that user in.
    static SandboxReply snsBinding(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        std::string mobile = r.field("mobile"), type = r.field("sns_type");
        if (!a.codeMatches(mobile, r.field("verifycode"), {"bind"})) return refused(0, "验证码错误");
        Account* account = a.byMobile(mobile);
        if (!account) return refused(0, "该手机号尚未注册");
        auto bound = account->sns.find(type);
        // Only a different openid of the same type is refused; binding the same one again
        // succeeds.
        if (bound != account->sns.end() && bound->second != r.field("openid")) return refused(4003, "该手机号已绑定其他账号");
        account->sns[type] = r.field("openid");
        return accountReply(1, a.loginResult(*account), "绑定成功");
    }

    static SandboxReply snsSignup(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        std::string mobile = r.field("mobile");
        if (!a.codeMatches(mobile, r.field("verifycode"), {"bind", "register"})) return refused(0, "验证码错误");
        // Unlike signupStudent, this refuses a registered number without signing its owner in.
        if (a.byMobile(mobile)) return refused(1006, "该手机号已注册");
        Account& account = a.create(mobile);
        account.password = r.field("password");
        account.sns[r.field("sns_type")] = r.field("openid");
        return accountReply(1, a.loginResult(account), "注册成功");
    }

    // Takes only a code requested for "forget_password". The reply has no tokens, so the user
    // signs in afterwards.
    static SandboxReply setPasswordByMobile(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        std::string mobile = r.field("mobile");
        if (!a.codeMatches(mobile, r.field("verify_code"), {"forget_password"})) return refused(0, "验证码错误");
        Account* account = a.byMobile(mobile);
        if (!account) return refused(0, "该手机号尚未注册");
        account->password = r.field("password");
        return accountReply(1, json::object(), "密码修改成功");
    }

    static SandboxReply useInviteCode(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        Account* account = a.byToken(r.field("auth_token"));
        if (!account) return refused(0, "请先登录");
        // Codes are not used up: the limit is one code for an account, kept as a flag in its
        // profile, and several accounts may use the same code.
        if (!a.inviteCodes_.count(r.field("code"))) return refused(0, "邀请码无效");
        json& user = account->profile["user"];
        if (user.value("have_been_used_invite_code", false)) return refused(7001, "您已经使用过邀请码了");
        user["have_been_used_invite_code"] = true;
        return accountReply(1, json::object(), "邀请码使用成功");
    }

    // The profile fields sent are kept (an avatar by its upload id); the reply is the whole user.
    // A nickname naming the staff is refused, so a refusal can be seen.
    static SandboxReply updateInfo(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        // Looks for the field's name, not its value, so a field sent empty overwrites the stored
        // text while one left out keeps it.
        auto sent = [&r](const char* key) {
            return std::any_of(r.fields.begin(), r.fields.end(), [key](const auto& f) { return f.first == key; });
        };
        Account* account = a.byToken(r.field("auth_token"));
        if (!account) return refused(0, "请先登录");
        if (sent("nickname") && r.field("nickname").find("管理员") != std::string::npos)
            return refused(0, "昵称不能包含“管理员”");
        json& user = account->profile["user"];
        for (const char* key : {"realname", "nickname", "birthday", "sex", "location_addr"})
            if (sent(key)) user[key] = r.field(key);
        if (sent("avatar_id"))
            user["avatar_url"] =
                SandboxServer::withBase(std::string(SandboxServer::kBaseToken) + "/uploads/" + r.field("avatar_id") + ".jpg", r);
        // The account's own fields come first and the profile is laid over them, so the empty
        // avatar_url stands only until the profile has one.
        json reply{{"number", account->number}, {"name", account->name}, {"mobile", account->mobile}, {"avatar_url", ""}};
        reply.update(user);
        return accountReply(1, json{{"user", reply}}, "保存成功");
    }

    // The user settings sent ("0" or "1" each) are kept in the user's config, which later
    // sign-ins carry; any other value is refused.
    static SandboxReply setConfig(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        Account* account = a.byToken(r.field("auth_token"));
        if (!account) return refused(0, "请先登录");
        // Values are collected first and stored only when the whole request has passed:
        // nodisturb=1 with traj_open=2 is refused and leaves nodisturb as it was.
        json changed = json::object();
        for (const char* key : {"nodisturb", "traj_open"}) {
            bool sent = std::any_of(r.fields.begin(), r.fields.end(), [key](const auto& f) { return f.first == key; });
            if (!sent) continue;
            if (r.field(key) != "0" && r.field(key) != "1") return refused(0, "设置参数有误");
            changed[key] = r.field(key) == "1" ? 1 : 0;
        }
        // A request that names neither setting is refused as well.
        if (changed.empty()) return refused(0, "设置参数有误");
        // Indexing creates what is absent, so an account with an empty profile gets "user" and
        // "config" here. The new config is null, which the next line turns into an object.
        json& config = account->profile["user"]["config"];
        if (!config.is_object()) config = json::object();
        // Merges, so a setting not sent this time keeps its earlier value.
        config.update(changed);
        return accountReply(1, json::object(), "");
    }

    static SandboxReply countryMobile(AccountRoutes&, const SandboxRequest&) {
        return accountReply(1, json{{"list", kCountries}}, "");
    }

    static json snsList(const Account& account) {
        json list = json::array();
        for (const auto& [type, openid] : account.sns) list.push_back({{"sns_type", type}, {"openid", openid}});
        return list;
    }

    // Binds a third-party account to the signed-in user. The token says who that is, so no message
    // code is asked for.
    static SandboxReply addBind(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        Account* account = a.byToken(r.field("auth_token"));
        if (!account) return refused(0, "请先登录");
        std::string type = r.field("sns_type"), openid = r.field("openid");
        // One openid of a type belongs to one user here. Binding one's own again passes, and a new
        // openid replaces the user's earlier one of that type.
        if (Account* other = a.bySns(type, openid); other && other != account) return refused(0, "该账号已绑定其他用户");
        account->sns[type] = openid;
        return accountReply(1, json{{"sns_list", snsList(*account)}}, "绑定成功");
    }

    static SandboxReply destroyBind(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        Account* account = a.byToken(r.field("auth_token"));
        if (!account) return refused(0, "请先登录");
        // erase returns how many entries went, so 0 means there was no such binding.
        if (!account->sns.erase(r.field("sns_type"))) return refused(0, "尚未绑定该账号");
        return accountReply(1, json{{"sns_list", snsList(*account)}}, "解绑成功");
    }

    static SandboxReply info(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        Account* account = a.byToken(r.field("auth_token"));
        if (!account) return refused(0, "请先登录");
        json user{{"number", account->number}, {"name", account->name}, {"mobile", account->mobile}, {"avatar_url", ""}};
        // Profile values win over the account's own fields of the same name.
        user.update(account->profile.value("user", json::object()));
        // When creditsOf is set, its live count replaces the stored points, in the reply only. It
        // is called with the mutex held, so it must not call a method here that locks.
        if (a.creditsOf && user.contains("study_info") && user["study_info"].is_object())
            user["study_info"]["integral"] = std::to_string(a.creditsOf(account->number));
        json result{{"number", account->number},
                    {"name", account->name},
                    {"mobile", account->mobile},
                    {"user", user},
                    {"sns_list", snsList(*account)}};
        // An account without order data reports no orders to pay instead of leaving the key out.
        result["order_tab"] = account->profile.value("order_tab", json{{"t3", {{"count", 0}}}});
        return accountReply(1, result, "");
    }

    // The session's token stops answering; the client goes on with a fresh anonymous one.
    static SandboxReply logout(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        a.tokens_.erase(r.field("auth_token"));
        // The counter is shared with loginResult, so a number is not used twice. The new token is
        // not put in tokens_, and requests with it count as not signed in.
        return accountReply(1, json{{"auth_token", "anonymous-" + std::to_string(++a.issued_)}}, "");
    }

    static SandboxReply share(AccountRoutes& a, const SandboxRequest& r) {
        std::lock_guard lock(a.mutex_);
        // The token is looked up with count first, because indexing tokens_ with an unknown one
        // would add it. Shares by anonymous users are kept with an empty user.
        a.shares_.push_back({{"url", r.field("url")},
                             {"share_channel", r.field("share_channel")},
                             {"user", a.tokens_.count(r.field("auth_token")) ? a.tokens_[r.field("auth_token")] : ""}});
        return accountReply(1, json::object(), "");
    }

    using Handler = SandboxReply (*)(AccountRoutes& a, const SandboxRequest& r);
    // install registers these rows in turn, so a new route needs a handler above and a row here.
    static constexpr SandboxRouteRow<Handler> kRows[] = {
        {"POST", "/auth/sendSmsCode", &sendSmsCode},
        {"GET", "/captcha", &captcha},
        {"POST", "/auth/login", &login},
        {"POST", "/auth/loginBySMS", &loginBySMS},
        {"POST", "/auth/signupStudent", &signupStudent},
        {"POST", "/sns/login", &snsLogin},
        {"POST", "/sns/binding", &snsBinding},
        {"POST", "/sns/signup", &snsSignup},
        {"POST", "/user/setPasswordByMobile", &setPasswordByMobile},
        {"POST", "/student_center/useInviteCode", &useInviteCode},
        {"POST", "/student_center/updateInfo", &updateInfo},
        {"POST", "/student_center/setConfig", &setConfig},
        {"POST", "/resource/countryMobile", &countryMobile},
        {"POST", "/sns/addBind", &addBind},
        {"POST", "/sns/destroyBind", &destroyBind},
        {"POST", "/student_center/info", &info},
        {"POST", "/auth/logout", &logout},
        {"POST", "/stat/share", &share},
    };
};

// Seeds the accounts and registers the routes. The caller must keep the returned pointer: the
// server's handlers hold only weak ones and refuse requests once the object is gone.
std::shared_ptr<AccountRoutes> AccountRoutes::install(SandboxServer& server) {
    auto self = std::make_shared<AccountRoutes>();
    // The seeded numbers lie below 2003, where create starts counting, so the two do not clash.
    // The second account has no bindings and an empty profile.
    self->accounts_ = {
        {"1001", kDemoMobile, "小明", "abc123", {{"wechat", "wx-demo-openid"}}, kDemoProfile},
        {"1002", "13900000000", "小红", "qwe456", {}, json::object()},
    };
    std::weak_ptr<AccountRoutes> weak = self;
    auto on = [&server, weak](const char* method, const char* path,
                              std::function<SandboxReply(AccountRoutes&, const SandboxRequest&)> handler) {
        server.route(method, path, [weak, handler](const SandboxRequest& r) {
            auto routes = weak.lock();
            if (!routes) return refused(0, "服务不可用");
            return handler(*routes, r);
        });
    };
    for (const auto& route : Handlers::kRows) on(route.method, route.path, route.handle);
    return self;
}

// Issues a code for a number and purpose and keeps it for codeMatches. After
// kRequestsBeforeCaptcha requests, the next one must also bring the digits of the picture its
// token was last given.
SandboxReply AccountRoutes::sendSmsCode(const SandboxRequest& r) {
    std::lock_guard lock(mutex_);
    std::string mobile = r.field("mobile"), type = r.field("type"), captcha = r.field("captcha");
    if (mobile.size() < 2) return refused(0, "请输入正确的手机号");
    // Counted per number and asking device (its token), so a new install starts afresh.
    int& count = requests_[{mobile, r.field("auth_token")}];
    if (count >= kRequestsBeforeCaptcha) {
        auto found = captchas_.find(r.field("auth_token"));
        // A captcha answers once: the next wrong or missing one asks again.
        bool matches = !captcha.empty() && found != captchas_.end() && found->second == captcha;
        // Removed before the result is looked at, so a wrong guess uses the picture up too and a
        // new one must be fetched.
        if (found != captchas_.end()) captchas_.erase(found);
        if (!matches) return refused(1007, "请输入图形验证码");
        // The request that solved the captcha counts as the first of the new round, as the
        // increment below brings the counter to 1.
        count = 0;
    }
    ++count;
    std::string code;
    // Two demo numbers have a fixed code, so a scripted run can type it without reading it from
    // issuedCode.
    if (mobile == kDemoMobile || mobile == kDemoNewMobile) {
        code = kDemoCode;
    } else {
        seed_ = seed_ * 1103515245 + 12345;
        // A remainder of 23456 gives "123456", so the code has six digits with no leading zero.
        code = std::to_string(100000 + (seed_ >> 8) % 900000);
    }
    // Kept by number and purpose: a new request replaces only the code of the same purpose.
    codes_[{mobile, type}] = code;
    std::string message = r.field("voice") == "1" ? "电话拨打中" : "验证码已发送";
    // "registerd" is the key as sent, and says whether the number has an account yet.
    return accountReply(1, json{{"registerd", byMobile(mobile) != nullptr}}, message);
}

// True when the code is the latest one issued to this number for one of the given purposes. It
// does not use the code up, so the same code matches until a new request replaces it.
bool AccountRoutes::codeMatches(const std::string& mobile, const std::string& code,
                                std::initializer_list<const char*> types) const {
    // A form sent without a code fails here, before any lookup.
    if (code.empty()) return false;
    for (const char* type : types) {
        auto found = codes_.find({mobile, type});
        if (found != codes_.end() && found->second == code) return true;
    }
    return false;
}

// Signs the account in and builds the reply the sign-in handlers share. The first sign-in on a
// fresh sandbox, by account 1001, gets "user-1001-1" and "im-1001-1". Earlier tokens of the
// account keep working, so it can be signed in on several devices.
nlohmann::json AccountRoutes::loginResult(const Account& account) {
    ++issued_;
    Login login{account.number, "user-" + account.number + "-" + std::to_string(issued_),
                "im-" + account.number + "-" + std::to_string(issued_), account.name};
    tokens_[login.authToken] = account.number;
    logins_.push_back(login);
    // Runs after the token is stored but with the mutex still held, so the callback must not call
    // a method here that locks.
    if (onLogin) onLogin(login);
    json result{{"auth_token", login.authToken},
                {"im_token", login.imToken},
                {"user", {{"number", account.number}, {"name", account.name}, {"mobile", account.mobile}, {"avatar_url", ""}}}};
    // Settings saved by setConfig come back with the sign-in; without any, the key is left out.
    if (auto user = account.profile.find("user"); user != account.profile.end() && user->contains("config"))
        result["user"]["config"] = user->at("config");
    if (!activityURL_.empty()) result["login_activity"] = {{"url", activityURL_}, {"title", activityTitle_}};
    return result;
}

// Returns a pointer into accounts_, good only while the mutex is held and until an account is
// added or erased.
AccountRoutes::Account* AccountRoutes::byMobile(const std::string& mobile) {
    for (auto& a : accounts_)
        if (a.mobile == mobile) return &a;
    return nullptr;
}
// Goes from token to number to account. The second step can fail too: registering the demo's free
// number again erases its old account but leaves the old tokens.
AccountRoutes::Account* AccountRoutes::byToken(const std::string& token) {
    auto found = tokens_.find(token);
    if (found == tokens_.end()) return nullptr;
    for (auto& a : accounts_)
        if (a.number == found->second) return &a;
    return nullptr;
}
AccountRoutes::Account* AccountRoutes::bySns(const std::string& type, const std::string& openid) {
    // A request without an openid must not match a binding stored with an empty one.
    if (openid.empty()) return nullptr;
    for (auto& a : accounts_) {
        auto found = a.sns.find(type);
        if (found != a.sns.end() && found->second == openid) return &a;
    }
    return nullptr;
}
// Adds an account without a password, which the caller sets. The first one is number 2003, and a
// mobile number ending in 5678 is named "同学5678".
AccountRoutes::Account& AccountRoutes::create(const std::string& mobile) {
    // The demo's number for signing up gets the demo summary, so the tour's new student has one.
    json profile = mobile == kDemoNewMobile ? kDemoProfile : json::object();
    // Numbers are never given twice, even when an account goes.
    accounts_.push_back({std::to_string(2003 + created_++), mobile, "同学" + mobile.substr(mobile.size() - 4), "", {}, profile});
    // The reference holds until accounts_ next changes, so callers finish with it under the same
    // lock.
    return accounts_.back();
}

// Lets code in this process read a code, as no message is really sent; empty when none was issued
// for that purpose.
std::optional<std::string> AccountRoutes::issuedCode(const std::string& mobile, const std::string& type) const {
    std::lock_guard lock(mutex_);
    auto found = codes_.find({mobile, type});
    return found == codes_.end() ? std::nullopt : std::optional(found->second);
}
// Empty again once sendSmsCode has used the captcha up.
std::optional<std::string> AccountRoutes::captchaText(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto found = captchas_.find(token);
    return found == captchas_.end() ? std::nullopt : std::optional(found->second);
}
// Hands out a copy, unlike byMobile, so the caller can keep it after the lock is released.
std::optional<AccountRoutes::Account> AccountRoutes::account(const std::string& mobile) const {
    std::lock_guard lock(mutex_);
    for (auto& a : accounts_)
        if (a.mobile == mobile) return a;
    return std::nullopt;
}
std::vector<AccountRoutes::Account> AccountRoutes::allAccounts() const {
    std::lock_guard lock(mutex_);
    return accounts_;
}
// Gives "" for a token that is anonymous, unknown or logged out.
std::string AccountRoutes::userOfToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto found = tokens_.find(token);
    return found == tokens_.end() ? "" : found->second;
}
std::vector<AccountRoutes::Login> AccountRoutes::logins() const {
    std::lock_guard lock(mutex_);
    return logins_;
}
std::vector<nlohmann::json> AccountRoutes::shares() const {
    std::lock_guard lock(mutex_);
    return shares_;
}
// Replaces the whole profile, settings saved by setConfig included. An unknown number changes
// nothing.
void AccountRoutes::setProfile(const std::string& number, const nlohmann::json& profile) {
    std::lock_guard lock(mutex_);
    for (auto& a : accounts_)
        if (a.number == number) a.profile = profile;
}
// Stored as given, with no check for duplicates; lookups return the first match, so an earlier
// account with the same mobile number hides this one.
void AccountRoutes::addAccount(const Account& account) {
    std::lock_guard lock(mutex_);
    accounts_.push_back(account);
}
// An empty address takes the activity out of later sign-in replies.
void AccountRoutes::setLoginActivity(const std::string& url, const std::string& title) {
    std::lock_guard lock(mutex_);
    activityURL_ = url, activityTitle_ = title;
}
