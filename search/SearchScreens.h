#pragma once
// Registers the search entry and the search screen with the screen registry.

void registerSearchScreens();
