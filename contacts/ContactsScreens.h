#pragma once
// The contacts library's screens, registered through their typed keys.

void registerContactsScreens();
