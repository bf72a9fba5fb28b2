#pragma once
// Registers the orders screen ("MyOrdersViewController": segment index, list type) with the
// screen registry, and the cancel and appeal pop-up that web pages open.

void registerOrderScreens();
