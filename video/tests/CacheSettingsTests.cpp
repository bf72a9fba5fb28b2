// The cache settings, opened through their key as the video screens register it, driven by
// touches: the mobile-network switch with its confirmation and the definition page.

#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controls/UISwitch.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/BaseSwitchTableViewCell.h"
#include "ui/base/ScreenKeys.h"
#include "ui/basewidgets/MySettingTableViewCell.h"
#include "video/VideoScreens.h"
#include "video/cache/CacheSettingViewController.h"
#include "video/download/VXPDownloadManager.h"

namespace {

using CacheSettingsTest = UIKitTest;

TEST_F(CacheSettingsTest, TheMobileNetworkSwitchTurnsOnOnlyByConfirmationAndTheDefinitionIsKept) {
    registerVideoScreens();
    auto settings = std::dynamic_pointer_cast<CacheSettingViewController>(kCacheSettingViewController.make());
    ASSERT_TRUE(settings);
    auto nav = make<UINavigationController>(make<UIViewController>());
    showWindow(nav);
    nav->pushViewController(settings, false);
    runUntilIdle();
    auto defaults = UserDefaultTool::shareInstance();
    auto manager = VXPDownloadManager::sharedManager();
    auto row = findViewOfClass<BaseSwitchTableViewCell>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(findViewByText(" 允许运营商网络启动离线缓存"));
    EXPECT_FALSE(row->switchView->isOn());
    ASSERT_TRUE(findViewByText("标清"));  // nothing stored

    // On, then "取消": off again, nothing stored.
    tap(row->switchView);
    ASSERT_TRUE(findViewByText("运营商网络下载视频可能产生超额流量，确认开启"));
    EXPECT_FALSE(defaults->operatorCanCache());  // until answered
    ASSERT_TRUE(tapText("取消"));
    EXPECT_FALSE(row->switchView->isOn());
    EXPECT_FALSE(defaults->operatorCanCache());
    EXPECT_FALSE(manager->shouldAllowDownloadViaWWAN);
    // On, then "确定"; off needs no answer.
    tap(row->switchView);
    ASSERT_TRUE(tapText("确定"));
    EXPECT_TRUE(defaults->operatorCanCache());
    EXPECT_TRUE(manager->shouldAllowDownloadViaWWAN);
    tap(row->switchView);
    EXPECT_FALSE(findViewByText("运营商网络下载视频可能产生超额流量，确认开启"));
    EXPECT_FALSE(defaults->operatorCanCache());
    EXPECT_FALSE(manager->shouldAllowDownloadViaWWAN);

    // The definition page: the chosen row again stores nothing; another is stored at once.
    ASSERT_TRUE(tapText("缓存清晰度"));
    runUntilIdle();
    auto page = std::dynamic_pointer_cast<CacheResolutionViewController>(nav->topViewController());
    ASSERT_TRUE(page);
    auto low = std::dynamic_pointer_cast<SelectResolutionView>(page->view()->viewWithTag(1234));
    ASSERT_TRUE(low && low->isSelected());
    tap(low);
    EXPECT_EQ(defaults->cacheResolution(), std::nullopt);
    ASSERT_TRUE(tapText("高清"));
    EXPECT_EQ(defaults->cacheResolution(), "高清");
    EXPECT_FALSE(low->isSelected());
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    auto cell = findViewOfClass<MySettingTableViewCell>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->subTextLabel->text(), "高清");
}

}  // namespace
