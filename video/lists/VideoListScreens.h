#pragma once
// The catalogue and teacher video-course screens other subsystems open through their keys.

void registerVideoListScreens();
