#include "order/OrderText.h"

#include <cstdio>
#include <cstdlib>

Ref<NSAttributedString> orderStyledText(const std::vector<OrderTextRun>& runs) {
    auto text = make<NSMutableAttributedString>(std::string());
    for (const auto& run : runs) {
        TextAttributes attributes;
        attributes.font = run.font;
        attributes.foregroundColor = run.color;
        text->appendAttributedString(make<NSAttributedString>(run.text, attributes));
    }
    return text;
}

double orderNumber(const std::optional<std::string>& text) {
    if (!text) return 0;
    return std::strtod(text->c_str(), nullptr);
}

long orderInteger(const std::optional<std::string>& text) {
    if (!text) return 0;
    long value = 0;
    return std::sscanf(text->c_str(), "%ld", &value) == 1 ? value : 0;
}

Ref<UILabel> orderLabel(CGFloat size, const Ref<UIColor>& colour, NSTextAlignment alignment) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = colour;
    l->textAlignment = alignment;
    l->setBackgroundColor(UIColor::clearColor());
    return l;
}

Ref<UIImage> orderStretchedImage(const char* name) {
    auto image = UIImage::imageNamed(name);
    return image ? image->stretchableImageWithLeftCapWidth(4, 4) : image;
}
