#pragma once
// The IM pages' text and file tool: a text broken, one character at a time, into lines that fit
// a width in a font (line breaks end lines), and the number of such lines; the MD5 names of
// cache files, folder and file tests.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/text/UIFont.h"

class IMLinshiTool {
public:
    static long getMsgLineCount(const std::string& text, const Ref<UIFont>& font, double maxWidth);
    static std::vector<std::string> splitMsg(const std::string& text, const Ref<UIFont>& font, double maxWidth);
    // 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes.
    static std::string getStringWithStringByMD5(const std::string& text);
    // "%.2fG", "%.2fM", "%.2fK" or "%.2fB" by the largest unit the count reaches; none below 1.
    static std::optional<std::string> getSizeStrWithFileSize(long long bytes);
    static bool ifExistDircory(const std::string& path);
    // A file that is not a folder.
    static bool ifExistFile(const std::string& path);
    // With intermediate folders; true on success.
    static bool createDirectory(const std::string& path);
};
