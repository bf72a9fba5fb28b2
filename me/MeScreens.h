#pragma once
// Registers the makers of the personal-centre screens that other libraries open through their keys:
// "FeedBackViewController" (no arguments), "MySettingViewController" (mobile number, social bindings)
// "MyAttentionAndFansViewController" (selfType), "MyAtAndFansNoScreenedViewController" (user number,
// user role, type), "MyCollectionViewController", "MyIntegarelListViewController" (has_checkin, for the
// day's sign-in), "AboutViewController" (type), "NotificationSettingViewController",
// "SecuritySettingViewController" and "MyCreditViewController".
void registerMeScreens();
