#pragma once
// Registers the makers of the home screens that other libraries open by name:
// "personalCustomizationViewController" (long type) and the router's "PreferCourseViewController" and
// "NewsViewController".
void registerHomeScreens();
