/*
 * Ties each screen key of the personal centre to a maker that builds the screen and hands over the
 * arguments the key was opened with. Callers such as the personal tab then need only the key from
 * ScreenKeys.h, not the screen's own header. A maker may answer with a null reference when its
 * arguments do not allow a usable screen, so whoever calls make has to expect that. Registration
 * has to run before the first key is opened.
 */
#include "me/MeScreens.h"

#include "me/feedback/FeedBackViewController.h"
#include "me/credit/MyCreditViewController.h"
#include "me/credits/MyIntegarelListViewController.h"
#include "me/favourites/MyCollectionViewController.h"
#include "me/follows/MyAtAndFansNoScreenedViewController.h"
#include "me/follows/MyAttentionAndFansViewController.h"
#include "me/profile/MyInfoViewController.h"
#include "me/settings/AboutViewController.h"
#include "me/settings/MySettingViewController.h"
#include "me/teachers/MyTeacherDetailViewController.h"
#include "me/settings/NotificationSettingViewController.h"
#include "me/settings/PrivacyViewController.h"
#include "me/settings/SecuritySettingViewController.h"
#include "me/teachers/MyTeacherViewController.h"
#include "ui/base/ScreenKeys.h"
#include "app/Base/Model/UserModel.h"
#include "app/Base/UserDefaultTool.h"

void registerMeScreens() {
    // The cast gives the lambda the base reference as its return type; without it the type deduced
    // would be the derived screen's. Makers with several statements state the return type instead.
    kFeedBackViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<FeedBackViewController>()); });
    kMySettingViewController.registerMaker([](ScreenArgs::Text mobileNum, Json snsDic) -> Ref<UIViewController> {
        auto settings = make<MySettingViewController>();
        settings->mobileNum = std::move(mobileNum);
        // Anything but an object, such as the null of a user without bindings, becomes {}, so the
        // settings screen can look up keys in snsDic without checking its type.
        settings->snsDic = snsDic.is_object() ? std::move(snsDic) : Json::object();
        return settings;
    });
    kMyInfoViewController.registerMaker([](Ref<UserModel> user, Json snsDic) -> Ref<UIViewController> {
        // The profile page has nothing to show without a user. The personal tab's push() ignores
        // the null returned here, so the tap then has no effect.
        if (!user) return nullptr;
        auto profile = make<MyInfoViewController>();
        profile->setUserModel(user);
        profile->snsDic = std::move(snsDic);
        // Set here as well as in the personal tab's push(), so the bottom bar also hides when
        // another caller pushes the screen itself.
        profile->hidesBottomBarWhenPushed = true;
        return profile;
    });
    kMyTeacherViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<MyTeacherViewController>()); });
    kMyAttentionAndFansViewController.registerMaker([](long selfType) -> Ref<UIViewController> {
        auto list = make<MyAttentionAndFansViewController>();
        list->selfType = selfType;
        return list;
    });
    // A web page names the user; only numbers are taken, as they go into requests and addresses.
    kMyAtAndFansNoScreenedViewController.registerMaker(
        [](ScreenArgs::Text userNumber, ScreenArgs::Text userRole, long type) -> Ref<UIViewController> {
            // Both values must pass before the screen is built, and one refusal is enough to open
            // nothing. The dereferences further down rely on this check, as an optional may only
            // be read when it holds a value.
            if (!MyAtAndFansNoScreenedViewController::isAcceptedNumber(userNumber) ||
                !MyAtAndFansNoScreenedViewController::isAcceptedNumber(userRole))
                return nullptr;
            auto list = make<MyAtAndFansNoScreenedViewController>();
            list->type = type;
            list->userNumber = *userNumber;
            list->userRole = *userRole;
            return list;
        });
    kMyTeacherDetailViewController.registerMaker([](ScreenArgs::Text teacherNumber) -> Ref<UIViewController> {
        auto page = make<MyTeacherDetailViewController>();
        // The number is handed on as an optional and is not checked here, unlike the user number
        // and role above.
        page->setTeacher_number(std::move(teacherNumber));
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kPrivacyViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<PrivacyViewController>()); });
    kNotificationSettingViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<NotificationSettingViewController>()); });
    // Opened by key alone, it shows the signed-in user's own number and pay-password state, as
    // the personal tab's summary stored them.
    kSecuritySettingViewController.registerMaker([]() -> Ref<UIViewController> {
        auto store = UserDefaultTool::shareInstance();
        auto security = make<SecuritySettingViewController>();
        // Without a stored user mobileNum keeps its default, and a user without a mobile gives an
        // empty string. NewMyprofileViewController::handleDataToUpdateView writes both stored
        // values read here.
        if (auto user = store->getUserInfoDic()) security->mobileNum = user->mobile.value_or("");
        security->isHavePayPwd = store->getIsHavePayPwd();
        return security;
    });
    kMyCreditViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<MyCreditViewController>()); });
    kMyCollectionViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<MyCollectionViewController>()); });
    // Opened through its key for the day's sign-in; the personal tab shows the credits only.
    kMyIntegarelListViewController.registerMaker([](bool hasCheckin) -> Ref<UIViewController> {
        auto credits = make<MyIntegarelListViewController>();
        // These two fields set the sign-in variant apart: the personal tab builds the same class
        // directly and leaves both at their defaults.
        credits->showTheView = true;
        credits->has_checkin = hasCheckin;
        return credits;
    });
    kAboutViewController.registerMaker([](long type) -> Ref<UIViewController> {
        auto about = make<AboutViewController>();
        about->type = type;
        return about;
    });
}
