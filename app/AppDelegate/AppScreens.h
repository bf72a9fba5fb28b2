#pragma once
// The app's one registration of the screens libraries open through their keys
// (ui/base/ScreenKeys.h): each owner's register…Screens(), in one place, called by the launch and
// by the census test that checks the registrations against the key list.
void registerAllScreens();

// The services that web pages and the home page call on libraries above them (the visitor's
// customer service, paying an order, saving the service numbers, the push tags, the
// customer-service contact), connected to the code that does the work. Called by the launch.
void connectPageServices();
