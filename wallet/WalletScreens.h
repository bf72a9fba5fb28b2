#pragma once
// The wallet's screen makers, registered on their keys.

void registerWalletScreens();
