#include "video/VideoScreens.h"

#include "ui/base/ScreenKeys.h"
#include "video/NBDownloadTestViewController.h"

void registerVideoScreens() {
    kNBDownloadTestViewController.registerMaker([]() -> Ref<UIViewController> { return make<NBDownloadTestViewController>(); });
}
