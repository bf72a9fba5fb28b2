#pragma once
// Registers the makers of the personal-centre screens that other libraries open through their keys:
// "FeedBackViewController" (no arguments).
void registerMeScreens();
