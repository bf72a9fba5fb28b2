#pragma once
// Registers the makers of the pay library's screens that the host app opens by their keys
// (ui/base/ScreenKeys.h): the pay page of an order and the set-pay-password page, each made
// through the library's facade, so the host needs neither screen's header.

void registerPayScreens();
