#pragma once
// A set of Unicode characters, used to choose what percent-encoding keeps and what trimming
// removes. A value type: the operations return or change a copy.

#include <array>
#include <functional>
#include <string_view>

class NSCharacterSet {
public:
    // The characters of a UTF-8 text.
    static NSCharacterSet characterSetWithCharactersInString(std::string_view characters);

    // The characters a URL component may hold unescaped (RFC 3986, ASCII only).
    static NSCharacterSet URLQueryAllowedCharacterSet();
    static NSCharacterSet URLFragmentAllowedCharacterSet();
    static NSCharacterSet URLPathAllowedCharacterSet();
    static NSCharacterSet URLHostAllowedCharacterSet();

    // Category Zs and tab; line separators; their union with every Z category and the controls
    // U+000A to U+000D and U+0085.
    static NSCharacterSet whitespaceCharacterSet();
    static NSCharacterSet newlineCharacterSet();
    static NSCharacterSet whitespaceAndNewlineCharacterSet();

    NSCharacterSet invertedSet() const;
    void addCharactersInString(std::string_view characters);
    void removeCharactersInString(std::string_view characters);

    bool characterIsMember(char32_t c) const { return tabulated_ && c < ascii_.size() ? ascii_[c] : member_(c); }

private:
    explicit NSCharacterSet(std::function<bool(char32_t)> member, bool tabulate = false) : member_(std::move(member)) {
        if (tabulate) tabulateAscii();
    }
    // A set made of listed characters (a URL's allowed ones) answers ASCII from a table: an
    // escape asks it of every byte of a form.
    void tabulateAscii();
    std::function<bool(char32_t)> member_;
    std::array<bool, 128> ascii_{};
    bool tabulated_ = false;
};
