#pragma once
// Offers, once (every time in the test and dev environments), to save the product's customer
// service numbers into the phone's address book as one contact, and saves them on consent.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/views/UIView.h"

class VXSaveCallNumberHelper {
public:
    static constexpr const char* kShownKey = "isShowSaveNumberTip";

    static void saveCallNumber();
    // The alert's content (the head picture, the heading and the reason) and its background.
    static Ref<UIView> customView();
    static Ref<UIView> customBackgroundView();
    // Asks for the address book and, once access is granted, adds the contact.
    static void addPeople();
};
