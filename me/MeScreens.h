#pragma once
// Registers the makers of the personal-centre screens that other libraries open through their keys:
// "FeedBackViewController" (no arguments), "MySettingViewController" (mobile number, social bindings)
// "MyAttentionAndFansViewController" (selfType) and "MyAtAndFansNoScreenedViewController" (user number,
// user role, type).
void registerMeScreens();
