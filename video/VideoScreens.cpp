/*
 * Connects screen keys with functions that build the video pages, so a page can be opened without
 * its class being known to the opener. Nothing is built during registration: each maker creates a
 * new page when it is called, passing on the arguments that its key carries.
 */
#include "video/VideoScreens.h"

#include "ui/base/ScreenKeys.h"
#include "video/NBDownloadTestViewController.h"
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"
#include "video/cache/CacheSettingViewController.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/channel/QVLHotVideoCourseViewController.h"
#include "video/channel/QVLVideoChannelViewController.h"
#include "video/course/VideoCourseViewController.h"
#include "video/myvideos/VXVideoClassListViewController.h"

void registerVideoScreens() {
    kNBDownloadTestViewController.registerMaker([]() -> Ref<UIViewController> { return make<NBDownloadTestViewController>(); });
    // The offline cache opens as the student's videos page on its cache tab.
    kVXCacheVideoViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<VXMyVideoClassViewController>();
        page->setSelectIndex(VXMyVideoClassViewController::kCacheTab);
        return page;
    });
    kCacheSettingViewController.registerMaker([]() -> Ref<UIViewController> { return make<CacheSettingViewController>(); });
    kQVLVideoChannelViewController.registerMaker([]() -> Ref<UIViewController> { return make<QVLVideoChannelViewController>(); });
    // The caller's type goes straight to the page's constructor.
    kQVLHotVideoCourseViewController.registerMaker(
        [](unsigned long type) -> Ref<UIViewController> { return make<QVLHotVideoCourseViewController>(type); });
    kMyVideoClassListViewController.registerMaker(
        []() -> Ref<UIViewController> { return make<MyVideoClassListViewController>(); });
    // A missing course number becomes an empty string, so the page is still built and its
    // constructor has to cope with that.
    kVideoCourseViewController.registerMaker([](const ScreenArgs::Text& number) -> Ref<UIViewController> {
        return make<VideoCourseViewController>(number.value_or(""));
    });
    // The player a page of another folder embeds (the live replays), through VXEmbeddedPlayer.
    kVXPlayerViewController.registerMaker([](unsigned long type, ScreenArgs::PlayerFields fields) -> Ref<UIViewController> {
        // The type is needed for construction, while the history flag is set afterwards but before
        // the caller receives the player.
        auto player = make<VXPlayerViewController>(type);
        player->needVideoPlayHistory = fields.needVideoPlayHistory;
        return player;
    });
}
