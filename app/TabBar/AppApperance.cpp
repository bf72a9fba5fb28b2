/*
 * Writes the title font to the shared UIBarButtonItem appearance, for the normal state only,
 * rather than button by button.
 */
#include "app/TabBar/AppApperance.h"

#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/text/UIFont.h"

void AppApperance::setUpAppearance() {
    TextAttributes attributes;
    attributes.font = UIFont::systemFontOfSize(14);
    UIBarButtonItem::appearance()->setTitleTextAttributes(attributes, UIControlStateNormal);
}
