#pragma once
// What the picker's animated view tells its screen. Both are optional.

#include "platform/foundation/coding/JsonFwd.h"

class CustomizationViewDelegate {
public:
    virtual ~CustomizationViewDelegate() = default;
    // 1: the identity step shows; 2: a sub-identity bubble was chosen.
    virtual void customizationViewButtonClickType(long type) { (void)type; }
    // The selection record: "mainName", "subName", "isGetPrefer" and "subBtnArray".
    virtual void customizationViewDataSend(const Json& record) { (void)record; }
};
