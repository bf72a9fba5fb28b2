#pragma once
// What bar button items and tab bar items share: title, image, enabled, tag, title text
// attributes per control state.

#include <map>
#include <string>

#include "platform/uikit/text/NSText.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImage.h"

class UIBarItem : public NSObject {
public:
    std::string title;
    Ref<UIImage> image;
    Ref<UIImage> landscapeImagePhone;
    UIEdgeInsets imageInsets;
    bool enabled = true;
    long tag = 0;
    std::string accessibilityIdentifier;

    void setTitleTextAttributes(const TextAttributes& attributes, UIControlState state) { titleAttributes_[state] = attributes; }
    // The item's own attributes, else those set on the class's appearance proxy.
    TextAttributes titleTextAttributesForState(UIControlState state) const {
        auto it = titleAttributes_.find(state);
        if (it != titleAttributes_.end()) return it->second;
        if (const UIBarItem* proxy = appearanceProxy(); proxy && proxy != this) return proxy->titleTextAttributesForState(state);
        return TextAttributes{};
    }

protected:
    virtual const UIBarItem* appearanceProxy() const { return nullptr; }

public:
private:
    std::map<UIControlState, TextAttributes> titleAttributes_;
};
