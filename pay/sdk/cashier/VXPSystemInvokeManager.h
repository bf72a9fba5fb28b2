#pragma once
// Phone calls from the pay library: asked first ("拨打 <number>", 取消 / 拨打), then dialled.

#include <string>

class VXPSystemInvokeManager {
public:
    // An empty number is logged and does nothing.
    static void call(const std::string& number);
};
