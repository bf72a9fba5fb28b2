#pragma once
// Registers the maps-and-location screens in the screen registry under their class names.
void registerLocationScreens();
