/*
 * Breaks text into lines greedily, growing a line one character at a time and measuring the whole
 * candidate before each character is accepted. Both line functions get their characters from the
 * same surrogate-aware splitter and their widths from the same one-line measurement. The remaining
 * functions keep no state either: they hash text, format byte counts and query or create folders,
 * reporting file system errors as false instead of throwing.
 */
#include "chat/tools/IMLinshiTool.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/foundation/Crypto.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/TextUTF16.h"

namespace {

// The text's characters, a surrogate pair kept whole.
std::vector<std::string> characters(const std::string& text) {
    const std::u16string units = TextUTF16::fromUTF8(text);
    std::vector<std::string> out;
    for (size_t i = 0; i < units.size(); ++i) {
        // At a surrogate pair, two units go out as one string; cutting between them would leave
        // halves that are not valid characters. The loop's own ++i covers the first unit, so i
        // moves on by n - 1.
        size_t n = (i + 1 < units.size() && TextUTF16::splitsPair(units, i + 1)) ? 2 : 1;
        out.push_back(TextUTF16::toUTF8(units.substr(i, n)));
        i += n - 1;
    }
    return out;
}

double lineWidth(const std::string& line, const Ref<UIFont>& font) { return NSString_Drawing::sizeWithFont(line, font).width; }

}  // namespace

// With 16-point glyphs and a width of 220, 13 glyphs take 208 and a 14th would make 224, so 20
// glyphs count as 13 + 7, two lines. A first character that alone exceeds the width gives 0.
long IMLinshiTool::getMsgLineCount(const std::string& text, const Ref<UIFont>& font, double maxWidth) {
    long lines = 0;
    std::string current;
    for (const auto& c : characters(text)) {
        if (lineWidth(current + c, font) > maxWidth) {
            if (current.empty()) break;
            ++lines;
            current = c;
        } else {
            current += c;
        }
    }
    return lines + (current.empty() ? 0 : 1);
}

std::vector<std::string> IMLinshiTool::splitMsg(const std::string& text, const Ref<UIFont>& font, double maxWidth) {
    std::vector<std::string> lines;
    std::string current;
    for (const auto& c : characters(text)) {
        if (c == "\n") {
            lines.push_back(current);
            current.clear();
        } else if (lineWidth(current + c, font) > maxWidth) {
            if (current.empty()) return lines;  // one character wider than the line: the rest goes
            lines.push_back(current);
            current = c;
        } else {
            current += c;
        }
    }
    // Text ending in a line break gets no extra empty line, while a break in the middle does:
    // "ab\n\ncd" gives "ab", "" and "cd".
    if (!current.empty()) lines.push_back(current);
    return lines;
}

std::string IMLinshiTool::getStringWithStringByMD5(const std::string& text) { return md5Hex(text); }

bool IMLinshiTool::ifExistDircory(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool IMLinshiTool::ifExistFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

bool IMLinshiTool::createDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The folder test decides, because create_directories returns false for a folder that already
    // exists, which counts as success here.
    return !error && std::filesystem::is_directory(path, error);
}

std::optional<std::string> IMLinshiTool::getSizeStrWithFileSize(long long bytes) {
    if (bytes < 1) return std::nullopt;
    const double b = static_cast<double>(bytes);
    char text[48];
    // The unit is chosen before rounding: 1536 gives "1.50K", and 1048575 still gives "1024.00K".
    if (bytes >= 1073741824LL) std::snprintf(text, sizeof text, "%.2fG", b / 1073741824.0);
    else if (bytes >= 1048576LL) std::snprintf(text, sizeof text, "%.2fM", b / 1048576.0);
    else if (bytes >= 1024LL) std::snprintf(text, sizeof text, "%.2fK", b / 1024.0);
    else std::snprintf(text, sizeof text, "%.2fB", b);
    return std::string(text);
}
