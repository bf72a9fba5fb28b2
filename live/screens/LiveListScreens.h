#pragma once
// Registers the makers of the live lists: the live channel, the current lessons, today's lessons,
// the live hall and the replays (called once at start-up).
void registerLiveListScreens();
