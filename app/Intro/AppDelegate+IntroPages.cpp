// The first start of a version: the intro page in its window above the home screen, and what
// its enter button starts.
#include <fmt/format.h>

#include "app/AppDelegate/AppDelegate.h"
#include "app/Intro/GuideView.h"
#include "network/core/NetTool.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"

std::string AppDelegate::firstStartFlagKey() {
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    return fmt::format("springFirstLoginStr{}", version.is_string() ? version.get<std::string>() : std::string());
}

void AppDelegate::enterIntroductionVC() {
    std::vector<Ref<UIImage>> pages;
    std::string name = GuideView::introImageName();
    // A screen of no known class still gets the tallest page, so the intro can be finished.
    if (name.empty()) name = "qi_1_iphone6";
    if (auto image = UIImage::imageNamed(name)) pages.push_back(image);
    CGRect b = UIScreen::mainScreen()->bounds();
    auto guide = make<GuideView>(CGRect{0, 0, b.size.width, b.size.height});
    guide->delegate = std::static_pointer_cast<GuideViewDelegate>(self<AppDelegate>());
    guide->addFullScreenImageArray(pages);
    guide->showInView(nullptr, 0, false);
    guideView_ = guide;
}

void AppDelegate::EntroHomeViewWith(const Ref<GuideView>& guide) {
    IntroPageFinish();
    if (guide) guide->hideWithFadeOutDuration(0.3);
    guideView_ = nullptr;
}

void AppDelegate::IntroPageFinish() {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setBool(true, firstStartFlagKey());
    if (!defaults->boolForKey("HasShowPreferIntroduction") && NetTool::netWorkIsUseful()) {
        Weak<AppDelegate> weak = self<AppDelegate>();
        performSelector("presentPreferViewController", 0.1, [weak] {
            if (auto d = weak.lock()) d->presentPreferViewController();
        });
    }
}
