#pragma once
// Passes each delegate event of an action sheet first to the sheet's matching closure, then
// to the delegate the sheet had before its first closure.
#include "platform/uikit/alerts/UIActionSheet.h"

class VXCKActionSheetProxy : public NSObject, public UIActionSheetDelegate {
public:
    void willPresentActionSheet(const Ref<UIActionSheet>& sheet) override;
    void didPresentActionSheet(const Ref<UIActionSheet>& sheet) override;
    void actionSheet_clickedButtonAtIndex(const Ref<UIActionSheet>& sheet, long index) override;
    void actionSheetCancel(const Ref<UIActionSheet>& sheet) override;
    void actionSheet_willDismissWithButtonIndex(const Ref<UIActionSheet>& sheet, long index) override;
    void actionSheet_didDismissWithButtonIndex(const Ref<UIActionSheet>& sheet, long index) override;
};
