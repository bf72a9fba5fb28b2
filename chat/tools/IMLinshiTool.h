#pragma once
// The IM pages' text tool: a text broken, one character at a time, into lines that fit a width
// in a font (line breaks end lines), and the number of such lines.

#include <string>
#include <vector>

#include "platform/uikit/UIFont.h"

class IMLinshiTool {
public:
    static long getMsgLineCount(const std::string& text, const Ref<UIFont>& font, double maxWidth);
    static std::vector<std::string> splitMsg(const std::string& text, const Ref<UIFont>& font, double maxWidth);
};
