#pragma once
// One bar button described: title, image, text attributes and the action.
#include <functional>
#include <optional>
#include <string>

#include "platform/uikit/text/NSText.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/views/UIView.h"

class VXCKNaviButtonItem : public NSObject {
public:
    using SelBlock = std::function<void(const Ref<VXCKNaviButtonItem>& item)>;

    static Ref<VXCKNaviButtonItem> naviItemWithView(const Ref<UIView>& view);
    static Ref<VXCKNaviButtonItem> naviItemWithTitle(const std::string& title, SelBlock block);
    static Ref<VXCKNaviButtonItem> naviItemWithImage(const Ref<UIImage>& image, SelBlock block);
    static Ref<VXCKNaviButtonItem> naviItemWithTitle(const std::string& title, const Ref<UIImage>& image, SelBlock block);

    std::optional<std::string> title;
    Ref<UIImage> image;
    const std::optional<TextAttributes>& titleAttributes() const { return titleAttributes_; }
    // Also sets the pressed attributes while those are still unset.
    void setTitleAttributes(std::optional<TextAttributes> attributes);
    std::optional<TextAttributes> titlePressAttributes;
    SelBlock selBlock;
    Ref<UIView> customView;

private:
    std::optional<TextAttributes> titleAttributes_;
};
