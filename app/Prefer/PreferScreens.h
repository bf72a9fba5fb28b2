#pragma once
// Registers the picker under "personalCustomizationViewController" (long type), the name the
// launch and the personalised course list open it by.
void registerPreferScreens();
