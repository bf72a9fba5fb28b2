#include "me/MeScreens.h"

#include "me/FeedBackViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerMeScreens() {
    ScreenRegistry::registerMaker<>("FeedBackViewController",
                                    [] { return std::static_pointer_cast<UIViewController>(make<FeedBackViewController>()); });
}
