#pragma once

#include "platform/uikit/controllers/UIViewController.h"

class SearchDisplayController;

// What keeps a display controller and its page alive: the screen holds both, the page holds
// the display controller (which owns none of them).
class SearchDisplayControllerSupport {
public:
    virtual ~SearchDisplayControllerSupport() = default;
    Ref<SearchDisplayController> displayController;
    Ref<UIViewController> searchResultsViewController;
};
