#include "foundation/kit/VXCKNaviButtonItem.h"

Ref<VXCKNaviButtonItem> VXCKNaviButtonItem::naviItemWithView(const Ref<UIView>& view) {
    auto item = make<VXCKNaviButtonItem>();
    item->customView = view;
    return item;
}

Ref<VXCKNaviButtonItem> VXCKNaviButtonItem::naviItemWithTitle(const std::string& title, SelBlock block) {
    auto item = make<VXCKNaviButtonItem>();
    item->title = title;
    item->selBlock = std::move(block);
    return item;
}

Ref<VXCKNaviButtonItem> VXCKNaviButtonItem::naviItemWithImage(const Ref<UIImage>& image, SelBlock block) {
    auto item = make<VXCKNaviButtonItem>();
    item->image = image;
    item->selBlock = std::move(block);
    return item;
}

Ref<VXCKNaviButtonItem> VXCKNaviButtonItem::naviItemWithTitle(const std::string& title, const Ref<UIImage>& image,
                                                              SelBlock block) {
    auto item = make<VXCKNaviButtonItem>();
    item->image = image;
    item->title = title;
    item->selBlock = std::move(block);
    return item;
}

void VXCKNaviButtonItem::setTitleAttributes(std::optional<TextAttributes> attributes) {
    titleAttributes_ = std::move(attributes);
    if (!titlePressAttributes) titlePressAttributes = titleAttributes_;
}
