#pragma once
// The video screens other subsystems open through their keys, registered at start-up.

void registerVideoScreens();
