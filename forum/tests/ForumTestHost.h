/*
 * Stands in for the app around the forum: each answer comes from a public field that a test can
 * change at any time, and the next call sees the new value. Most requests also raise a counter in
 * `calls` under a short key, and the page log is kept apart, as lines of text in `pages` in the
 * order they came. The answers are given within the call itself, so nothing has to be waited for
 * on the host's side.
 */
#pragma once
// A forum host for the tests: answers every host question from its fields and counts the
// calls it got.

#include <functional>
#include <map>
#include <string>

#include "forum/core/BBSUniqueDelegate.h"

class ForumTestHost : public BBSUniqueDelegate {
public:
    long environment = 0;
    std::string base;
    Json commonFields = Json::object();
    Ref<BBSUser> user;
    bool teacherConfirmation = false;
    bool answersPageEnds = true;
    std::map<std::string, int> calls;
    std::vector<std::string> pages;

    // The comma operator counts first and then returns the field; the answers below use the same
    // form.
    long bbsEnvironmentType() override { return ++calls["environment"], environment; }
    std::string bbsBaseURLString() override { return ++calls["base"], base; }
    Json bbsGlobalParametersWithURLString(const std::string&) override { return ++calls["fields"], commonFields; }
    Ref<BBSUser> bbsGetLoginUser() override { return ++calls["user"], user; }
    // Calls back before returning. With no `user` the callback gets a null user, false and the
    // error text; with one, the user, true and no error.
    void bbsRequireUserLoginWithCallback(UserCallback callback, const Ref<UIViewController>&) override {
        ++calls["login"];
        if (callback) callback(user, user != nullptr, user ? std::nullopt : std::optional<std::string>("未登录"));
    }
    // The last profile update asked for, answered by `updateAnswer` when one is set.
    std::vector<std::string> lastUpdate;
    // Gets the callback itself, so a test can choose when and how to answer. With none set, the
    // update is recorded and its callback is not called.
    std::function<void(UserCallback&)> updateAnswer;
    void bbsUpdateUserNickname(const std::string& nickname, const std::string& avatarID, const std::string& avatarURL,
                               UserCallback callback) override {
        ++calls["update"];
        lastUpdate = {nickname, avatarID, avatarURL};
        if (updateAnswer) updateAnswer(callback);
    }
    // A const question, so it isn't counted.
    bool answersTeacherConfirmation() const override { return teacherConfirmation; }
    bool bbsRequireTeacherConfirmationWithCallback(TeacherCallback, const Ref<UIViewController>&) override {
        return ++calls["teacher"], true;
    }
    void bbsShareWithDictionary(const Json&, const Ref<UIViewController>&) override { ++calls["share"]; }
    void bbsOpenURLString(const std::string&, const Ref<UIViewController>&) override { ++calls["open"]; }
    // What the host brings up as the forum home (nil: it refuses).
    Ref<UIViewController> home;
    Ref<UIViewController> bbsNavigateToBBSViewControllerFromViewController(const Ref<UIViewController>&, bool) override {
        return ++calls["home"], home;
    }
    Ref<UIViewController> bbsNavigateToUserHomePageWithUserID(const std::string&, long, const std::string&,
                                                              const Ref<UIViewController>&) override {
        return ++calls["userHome"], nullptr;
    }
    // Claims every log call, except the page end when `answersPageEnds` is off.
    bool answersLogSelector(BBSLogSelector selector) const override {
        return selector != BBSLogSelector::endLogPageView || answersPageEnds;
    }
    void beginLogPageView(const std::string& page) override { pages.push_back("begin " + page); }
    // A missing sku still leaves the space after the page's name, which tells this line from the
    // one-argument form.
    void beginLogPageView(const std::string& page, const std::optional<std::string>& sku) override {
        pages.push_back("begin " + page + " " + sku.value_or(""));
    }
    void endLogPageView(const std::string& page, long type) override {
        pages.push_back("end " + page + " " + std::to_string(type));
    }
};
