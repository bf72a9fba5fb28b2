#pragma once
// Registers the makers of the schedule's screens on their keys.

void registerScheduleScreens();
