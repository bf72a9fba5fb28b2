#pragma once
// Registers the makers of the home screens that other libraries open by name:
// "personalCustomizationViewController" (long type).
void registerHomeScreens();
