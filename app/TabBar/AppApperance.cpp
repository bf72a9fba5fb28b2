#include "app/TabBar/AppApperance.h"

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIFont.h"

void AppApperance::setUpAppearance() {
    TextAttributes attributes;
    attributes.font = UIFont::systemFontOfSize(14);
    UIBarButtonItem::appearance()->setTitleTextAttributes(attributes, UIControlStateNormal);
}
