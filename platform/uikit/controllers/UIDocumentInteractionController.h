#pragma once
// The document hand-over: a local file offered to the other applications of the device ("open
// in", preview). There are no other applications here, so presenting the options menu records
// the offer (file, name, the view it came from) for tests and the driver, and leaves the file
// as it is.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/controllers/UIViewController.h"

class UIDocumentInteractionController;

class UIDocumentInteractionControllerDelegate {
public:
    virtual ~UIDocumentInteractionControllerDelegate() = default;
    virtual Ref<UIViewController> documentInteractionControllerViewControllerForPreview(
        const Ref<UIDocumentInteractionController>& controller) {
        (void)controller;
        return nullptr;
    }
    virtual bool documentInteractionController_canPerformAction(const Ref<UIDocumentInteractionController>& controller,
                                                                const std::string& action) {
        (void)controller, (void)action;
        return false;
    }
    virtual bool documentInteractionController_performAction(const Ref<UIDocumentInteractionController>& controller,
                                                             const std::string& action) {
        (void)controller, (void)action;
        return false;
    }
};

class UIDocumentInteractionController : public NSObject {
public:
    static Ref<UIDocumentInteractionController> interactionControllerWithURL(const Ref<NSURL>& url);

    Ref<NSURL> URL;
    Weak<UIDocumentInteractionControllerDelegate> delegate;
    // The file's name as offered: the last part of the URL's path.
    std::string name() const;

    // False for a URL that is not an existing local file (the menu does not show).
    bool presentOptionsMenuFromRect_inView_animated(CGRect rect, const Ref<UIView>& view, bool animated);
    void dismissMenuAnimated(bool animated);

    struct Offer {
        std::string path, name;
        CGRect rect;
    };
    // Every menu shown, oldest first.
    static std::vector<Offer>& offers();
    bool isMenuShown() const { return shown_; }

private:
    bool shown_ = false;
};
