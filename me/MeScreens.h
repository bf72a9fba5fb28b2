#pragma once
// Registers the makers of the personal-centre screens that other libraries open by name:
// "FeedBackViewController" (no arguments).
void registerMeScreens();
