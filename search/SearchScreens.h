#pragma once
// Registers the makers of the search entry and the search screen through their keys.

void registerSearchScreens();
