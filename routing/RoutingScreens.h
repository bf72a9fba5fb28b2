#pragma once
// Registers the makers of the web page screens this library owns (called once at start-up).
void registerRoutingScreens();
