#pragma once
// The logged-in student (or visitor) as the "user" object of the login and profile replies
// describes it, with its account, study, edit-right, settings and cache-setting parts.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class User_accountModel : public ServerModel<User_accountModel> {
public:
    std::optional<std::string> balance;
    std::optional<std::string> freeze_money;
    bool has_password = false;
    static void describe(ModelSchema<User_accountModel>& s) {
        s.text("balance", &User_accountModel::balance, true)
            .text("freeze_money", &User_accountModel::freeze_money, true)
            .boolean("has_password", &User_accountModel::has_password, false);
    }
};

class User_studyInfoModel : public ServerModel<User_studyInfoModel> {
public:
    std::optional<std::string> study_subject;
    std::optional<std::string> study_time;
    std::optional<std::string> integral;
    static void describe(ModelSchema<User_studyInfoModel>& s) {
        s.text("study_subject", &User_studyInfoModel::study_subject, true)
            .text("study_time", &User_studyInfoModel::study_time, true)
            .text("integral", &User_studyInfoModel::integral, true);
    }
};

class User_authModel : public ServerModel<User_authModel> {
public:
    bool is_realname_edit = false;
    static void describe(ModelSchema<User_authModel>& s) {
        s.boolean("is_realname_edit", &User_authModel::is_realname_edit, false);
    }
};

class UserConfigModel : public ServerModel<UserConfigModel> {
public:
    bool nodisturb = false;
    bool traj_open = false;
    static void describe(ModelSchema<UserConfigModel>& s) {
        s.boolean("nodisturb", &UserConfigModel::nodisturb, true).boolean("traj_open", &UserConfigModel::traj_open, true);
    }
};

class UserCacheSettingModel : public ServerModel<UserCacheSettingModel> {
public:
    bool operatorCanCache = false;
    std::optional<std::string> cacheResolution;
    static void describe(ModelSchema<UserCacheSettingModel>& s) {
        s.boolean("operatorCanCache", &UserCacheSettingModel::operatorCanCache, true)
            .text("cacheResolution", &UserCacheSettingModel::cacheResolution, true);
    }
};

class UserModel : public ServerModel<UserModel> {
public:
    std::optional<std::string> number, name, mobile, sex, avatar_url, usertype, realname, location_addr, birthday, nickname,
        easemob_username, short_introduce, student_home_page, detail_url;
    Json video_course_info;
    bool have_been_used_invite_code = false;
    Ref<User_accountModel> user_account;
    Ref<User_studyInfoModel> study_info;
    Ref<User_authModel> user_info_auth;
    Ref<UserConfigModel> config;
    Ref<UserCacheSettingModel> cacheSetting;

    static void describe(ModelSchema<UserModel>& s) {
        using M = UserModel;
        for (auto [key, member] : {std::pair{"number", &M::number},
                                   {"name", &M::name},
                                   {"mobile", &M::mobile},
                                   {"sex", &M::sex},
                                   {"avatar_url", &M::avatar_url},
                                   {"usertype", &M::usertype},
                                   {"realname", &M::realname},
                                   {"location_addr", &M::location_addr},
                                   {"birthday", &M::birthday},
                                   {"nickname", &M::nickname},
                                   {"easemob_username", &M::easemob_username},
                                   {"short_introduce", &M::short_introduce},
                                   {"student_home_page", &M::student_home_page},
                                   {"detail_url", &M::detail_url}})
            s.text(key, member, true);
        s.dictionary("video_course_info", &M::video_course_info, true)
            .boolean("have_been_used_invite_code", &M::have_been_used_invite_code, true)
            .model("user_account", &M::user_account, true)
            .model("study_info", &M::study_info, true)
            .model("user_info_auth", &M::user_info_auth, true)
            .model("config", &M::config, true)
            .model("cacheSetting", &M::cacheSetting, true);
    }
};
