#pragma once
// Registers the makers of the home screens that other libraries open through their keys: the router's
// "PreferCourseViewController", "PreferSubjectViewController" (the closure run after a save),
// "NewsViewController" and "NewsDetailViewController" (the article's address).
void registerHomeScreens();
