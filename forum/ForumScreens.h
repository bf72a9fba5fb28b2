#pragma once
// The forum's screens that other libraries open, registered on their typed keys.

void registerForumScreens();
