#pragma once
// Registers the makers of the maps-and-location screens through their keys.
void registerLocationScreens();
