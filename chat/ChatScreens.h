#pragma once
// The chat library's screens, registered through their typed keys.

void registerChatScreens();
