/*
 * Shows one group file above a button that hands its cached copy to other apps. viewDidLoad builds
 * the bar, then previewGroupFile chooses: a picture goes through localPath and fittedFrame,
 * another file through requestPerivewURl if the server supports it. The button runs openFile,
 * which works from localPath whichever view is shown. Leaving dismisses the page, so it has to be
 * presented rather than pushed.
 */
#include "contacts/group/files/IMFilePreviewViewController.h"

#include <cstdlib>

#include "contacts/group/GroupPageLook.h"
#include "contacts/group/files/IMFileCellMode.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"

namespace {
// On a 375 by 667 screen the content gets 667 - 64 - 50 = 553 points of height, and the button bar
// starts at y = 553, just where the content ends.
constexpr double kBarHeight = 50, kTopBars = 64;
}

std::string IMFilePreviewViewController::localPath() const {
    // A throwaway row lends its naming rule, so this path matches the one downloads are copied to.
    // The result is empty without a groupFile; a path doesn't mean the file is there.
    auto row = make<IMFileCellMode>(groupFile);
    return row->groupCachePath().value_or("");
}

Ref<UIImageView> IMFilePreviewViewController::imageView() {
    // Made on first use, with an empty frame that previewGroupFile sets afterwards.
    if (!imageView_) {
        imageView_ = make<UIImageView>(CGRect{0, 0, 0, 0});
        view()->addSubview(imageView_);
    }
    return imageView_;
}

void IMFilePreviewViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    GroupPageLook::setUp(self<UIViewController>(), "文件预览");
    auto back = make<UIButton>(CGRect{0, 0, 14, 22});
    back->setImage(UIImage::imageNamed("im_black_leftarrow"), UIControlStateNormal);
    back->addTarget(self<IMFilePreviewViewController>(), &IMFilePreviewViewController::backAction, UIControlEventTouchUpInside);
    navigationItem()->setLeftBarButtonItem(make<UIBarButtonItem>(Ref<UIView>(back)));
    const double W = GroupPageLook::screenWidth(), H = GroupPageLook::screenHeight();
    operationView = make<UIView>(CGRect{0, H - (kTopBars + kBarHeight), W, kBarHeight});
    operationView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(operationView);
    operationBtn = make<UIButton>(CGRect{(W - 200) / 2, 10, 200, 25});
    operationBtn->setTitle(std::string("用其他应用打开"), UIControlStateNormal);
    operationBtn->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
    operationBtn->addTarget(self<IMFilePreviewViewController>(), &IMFilePreviewViewController::openFile,
                            UIControlEventTouchUpInside);
    operationView->addSubview(operationBtn);
    previewGroupFile();
}

void IMFilePreviewViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void IMFilePreviewViewController::backAction() { dismissViewControllerAnimated(true); }

CGRect IMFilePreviewViewController::fittedFrame(CGSize size, CGSize area) {
    // A picture without a size gets an empty frame. Otherwise the tighter side sets the scale:
    // 1000 by 500 in 375 by 553 has ratios 2.67 and 0.90, so the width becomes 375, the height
    // 187.5 and the top 182.75. Small pictures are enlarged by the same rule.
    if (size.width <= 0 || size.height <= 0) return {0, 0, 0, 0};
    double w, h;
    if (size.width / area.width > size.height / area.height) {
        w = area.width;
        h = size.height / (size.width / area.width);
    } else {
        h = area.height;
        w = size.width / (size.height / area.height);
    }
    return {(area.width - w) / 2, (area.height - h) / 2, w, h};
}

void IMFilePreviewViewController::previewGroupFile() {
    if (!groupFile) return;
    const std::string& type = groupFile->file_type;
    // The match is exact and lower case. A file that is neither such a picture nor marked
    // support_preview leaves the area blank, with the button still in place.
    if (type == "jpg" || type == "jpeg" || type == "png") {
        auto picture = UIImage::imageWithContentsOfFile(localPath());
        if (!picture) return;
        const CGSize area{GroupPageLook::screenWidth(), GroupPageLook::screenHeight() - kTopBars - kBarHeight};
        imageView()->setFrame(fittedFrame(picture->size(), area));
        imageView()->setImage(picture);
    } else if (groupFile->support_preview) {
        requestPerivewURl();
    }
}

void IMFilePreviewViewController::requestPerivewURl() {
    // The callback holds the page until the reply arrives. An error or empty address changes
    // nothing, and the web view is made with the first good address.
    auto me = self<IMFilePreviewViewController>();
    VXIMManager::shareInstance()->previewGroupFile(
        std::strtol(im_group_id.c_str(), nullptr, 10), groupFile->fileId,
        [me](const Ref<NSError>& error, const std::optional<std::string>& address) {
            if (error || !address || address->empty()) return;
            const double W = GroupPageLook::screenWidth(), H = GroupPageLook::screenHeight();
            if (!me->webView) {
                me->webView = make<UIWebView>(CGRect{0, 0, W, H - kTopBars - kBarHeight});
                me->view()->addSubview(me->webView);
            }
            me->webView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(*address)));
        });
}

void IMFilePreviewViewController::setupDocumentControllerWithURL(const Ref<NSURL>& url) {
    // Held in a member so that it outlives openFile while its menu is up; later calls swap the URL
    // alone.
    if (!docInteractionController) {
        docInteractionController = UIDocumentInteractionController::interactionControllerWithURL(url);
        docInteractionController->delegate =
            std::static_pointer_cast<UIDocumentInteractionControllerDelegate>(self<IMFilePreviewViewController>());
    } else {
        docInteractionController->URL = url;
    }
}

void IMFilePreviewViewController::openFile() {
    const std::string path = localPath();
    if (path.empty()) return;
    setupDocumentControllerWithURL(NSURL::fileURLWithPath(path));
    const CGSize size = view()->bounds().size;
    docInteractionController->presentOptionsMenuFromRect_inView_animated({0, 0, size.width, size.height}, view(), true);
}

Ref<UIViewController> IMFilePreviewViewController::documentInteractionControllerViewControllerForPreview(
    const Ref<UIDocumentInteractionController>&) {
    return self<UIViewController>();
}
