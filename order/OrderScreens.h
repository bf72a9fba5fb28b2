#pragma once
// Registers the orders screen (kMyOrdersViewController: segment index, list type) and the
// cancel and appeal pop-up that web pages open.

void registerOrderScreens();
