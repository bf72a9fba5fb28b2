#include "forum/ForumScreens.h"

#include "forum/core/BBSViewController.h"
#include "ui/base/ScreenKeys.h"

void registerForumScreens() {
    kMyBBSViewController.registerMaker([](bool showInTabBarController) -> Ref<UIViewController> {
        auto home = make<MyBBSViewController>();
        home->setShowInTabBarController(showInTabBarController);
        return home;
    });
}
