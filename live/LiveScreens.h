#pragma once
// Registers the makers of the live screens and gives every web page screen the live
// classroom's commands (called once at start-up).
void registerLiveScreens();
