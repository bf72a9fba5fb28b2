/*
 * Keeps one shared table of title colours by button kind, which CustomAlertView reads as each
 * button is added.
 */
#include "platform/sdk/alertview/AlertViewAppearance.h"

#include "platform/sdk/journal/SDKJournal.h"

Ref<AlertViewAppearance> AlertViewAppearance::appearance() { return Singletons::shared<AlertViewAppearance>(); }

void AlertViewAppearance::setButtonTitleColor(unsigned rgb, long kind) {
    buttonTitleColors[kind] = rgb;
    SDKJournal::shared()->record("alertview", "setButtonTitleColor");
}
