#include "me/MeScreens.h"

#include "me/FeedBackViewController.h"
#include "ui/base/ScreenKeys.h"

void registerMeScreens() {
    kFeedBackViewController.registerMaker([] { return std::static_pointer_cast<UIViewController>(make<FeedBackViewController>()); });
}
