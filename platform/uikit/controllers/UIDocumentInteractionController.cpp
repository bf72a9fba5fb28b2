/*
 * Each successful presentation appends one record to a list shared by all controllers and sets the
 * presenting controller's own flag; dismissing clears the flag and leaves the record in place.
 */
#include "platform/uikit/controllers/UIDocumentInteractionController.h"

#include <filesystem>
#include <system_error>

Ref<UIDocumentInteractionController> UIDocumentInteractionController::interactionControllerWithURL(const Ref<NSURL>& url) {
    auto controller = make<UIDocumentInteractionController>();
    controller->URL = url;
    return controller;
}

std::string UIDocumentInteractionController::name() const {
    if (!URL) return {};
    return std::filesystem::path(URL->path()).filename().string();
}

std::vector<UIDocumentInteractionController::Offer>& UIDocumentInteractionController::offers() {
    static std::vector<Offer> all;
    return all;
}

bool UIDocumentInteractionController::presentOptionsMenuFromRect_inView_animated(CGRect rect, const Ref<UIView>& view, bool) {
    std::error_code error;
    // The error_code overload makes a failed file lookup return false here instead of throwing.
    // Directories are refused as well, and a refused call leaves the list and the flag as they
    // were.
    if (!URL || !URL->isFileURL() || !view || !std::filesystem::is_regular_file(URL->path(), error)) return false;
    offers().push_back({URL->path(), name(), rect});
    shown_ = true;
    return true;
}

void UIDocumentInteractionController::dismissMenuAnimated(bool) { shown_ = false; }
