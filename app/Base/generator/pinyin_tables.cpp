// Build-time tool: writes the pinyin tables of PinYinConverter as a C++ source file.
//
// Readings come from ICU's Han-to-Latin transliteration (toneless, ASCII, capitals):
// - the GB2312 syllable table, by region-position code. Level 1 is ordered by reading, so each
//   syllable gets one run of consecutive codes: readings that break the alphabetical order
//   (the other reading of a character with several) take the run they stand in. Level 2 keeps
//   each character's own reading; a character ICU has no reading for gets no entry.
// - the first letter of every ideograph U+4E00..U+9FA5: the letter of its GB2312 syllable when
//   it has one (so list sections agree with the sort text), else of ICU's reading; an ideograph
//   without a reading is filed under the letter of the nearest earlier ideograph that has one
//   in ICU's pinyin collation order.
//
// Usage: quorvel-pinyin-tables <output.cpp>

#include <unicode/coll.h>
#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFirstRow = 16, kLevel2Row = 56, kLastRow = 87, kLastLevel1 = 5589;
constexpr char16_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FA5;

struct Tools {
    std::unique_ptr<icu::Transliterator> toLatin;
    UConverter* gb = nullptr;
    ~Tools() {
        if (gb) ucnv_close(gb);
    }
};

// Capital letters only; anything else (no reading, a symbol) gives "".
std::string reading(Tools& tools, const icu::UnicodeString& character) {
    icu::UnicodeString text = character;
    tools.toLatin->transliterate(text);
    std::string out;
    text.toUTF8String(out);
    if (out.empty() || !std::all_of(out.begin(), out.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return "";
    return out;
}

icu::UnicodeString decodeGB(Tools& tools, int row, int position) {
    char bytes[2] = {static_cast<char>(row + 160), static_cast<char>(position + 160)};
    UChar out[4];
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = ucnv_toUChars(tools.gb, out, 4, bytes, 2, &status);
    if (U_FAILURE(status)) return {};
    return icu::UnicodeString(out, n);
}

// Indices of a longest non-decreasing subsequence of `keys` (empty keys never take part).
std::vector<bool> longestOrderedRun(const std::vector<std::string>& keys) {
    std::vector<int> tails, previous(keys.size(), -1);
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        if (keys[i].empty()) continue;
        auto at = std::upper_bound(tails.begin(), tails.end(), i, [&](int value, int tail) { return keys[value] < keys[tail]; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) tails.push_back(i);
        else *at = i;
    }
    std::vector<bool> kept(keys.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i]) kept[i] = true;
    return kept;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quorvel-pinyin-tables <output.cpp>\n";
        return 2;
    }
    Tools tools;
    UErrorCode status = U_ZERO_ERROR;
    tools.toLatin.reset(icu::Transliterator::createInstance("Han-Latin; Latin-ASCII; Any-Upper", UTRANS_FORWARD, status));
    tools.gb = ucnv_open("GB18030", &status);
    if (U_FAILURE(status)) {
        std::cerr << "ICU: " << u_errorName(status) << "\n";
        return 1;
    }

    // Syllables by code (row * 100 + position).
    std::map<int, std::string> syllables;
    std::map<char16_t, int> codeOf;
    std::vector<int> level1Codes;
    std::vector<std::string> level1Readings;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        for (int position = 1; position <= 94; ++position) {
            int code = row * 100 + position;
            if (row < kLevel2Row && code > kLastLevel1) break;
            icu::UnicodeString character = decodeGB(tools, row, position);
            if (character.length() != 1) continue;
            char16_t c = character.charAt(0);
            if (c < kFirstIdeograph || c > kLastIdeograph) continue;
            codeOf[c] = code;
            std::string r = reading(tools, character);
            if (row < kLevel2Row) {
                level1Codes.push_back(code);
                level1Readings.push_back(r);
            } else if (!r.empty()) {
                syllables[code] = r;
            }
        }
    }
    std::vector<bool> ordered = longestOrderedRun(level1Readings);
    std::string run;
    for (size_t i = 0; i < level1Codes.size(); ++i) {
        if (ordered[i]) run = level1Readings[i];
        if (run.empty()) {  // before the first ordered reading: the next one
            for (size_t j = i; j < level1Codes.size() && run.empty(); ++j)
                if (ordered[j]) run = level1Readings[j];
        }
        syllables[level1Codes[i]] = run;
    }

    // First letters.
    std::unique_ptr<icu::Collator> pinyinOrder(
        icu::Collator::createInstance(icu::Locale("zh", "", "", "collation=pinyin"), status));
    if (U_FAILURE(status)) {
        std::cerr << "ICU collator: " << u_errorName(status) << "\n";
        return 1;
    }
    std::string letters(kLastIdeograph - kFirstIdeograph + 1, '\0');
    std::vector<char16_t> unread;
    for (char16_t c = kFirstIdeograph; c <= kLastIdeograph; ++c) {
        std::string r;
        if (auto it = codeOf.find(c); it != codeOf.end())
            if (auto s = syllables.find(it->second); s != syllables.end()) r = s->second;
        if (r.empty()) r = reading(tools, icu::UnicodeString(c));
        if (r.empty()) unread.push_back(c);
        else letters[c - kFirstIdeograph] = static_cast<char>(r[0] - 'A' + 'a');
    }
    if (!unread.empty()) {
        std::vector<char16_t> all;
        for (char16_t c = kFirstIdeograph; c <= kLastIdeograph; ++c) all.push_back(c);
        std::sort(all.begin(), all.end(), [&](char16_t a, char16_t b) {
            UErrorCode s = U_ZERO_ERROR;
            return pinyinOrder->compare(icu::UnicodeString(a), icu::UnicodeString(b), s) == UCOL_LESS;
        });
        char last = 'a';
        for (char16_t c : all) {
            char& letter = letters[c - kFirstIdeograph];
            if (letter) last = letter;
            else letter = last;
        }
    }
    // Pinyin has no syllable starting with i, u or v.
    for (char& letter : letters)
        if (letter == 'i' || letter == 'u' || letter == 'v') letter = 'y';

    std::vector<std::string> names;
    std::map<std::string, int> ids;
    for (auto& [code, s] : syllables)
        if (!ids.count(s)) ids[s] = 0;
    for (auto& [s, id] : ids) {
        id = static_cast<int>(names.size()) + 1;
        names.push_back(s);
    }

    std::ofstream out(argv[1]);
    out << "// Generated by quorvel-pinyin-tables from ICU's readings; do not edit.\n"
           "#include \"app/Base/detail/PinYinTables.h\"\n\nnamespace {\n"
           "const char* const kSyllables[] = {\"\",";
    for (size_t i = 0; i < names.size(); ++i) out << (i % 12 == 0 ? "\n" : " ") << '"' << names[i] << "\",";
    out << "\n};\n\n// Syllable number by code, from code " << kFirstRow * 100 << ".\n"
        << "const unsigned short kCodeSyllable[] = {";
    int firstCode = kFirstRow * 100, lastCode = kLastRow * 100 + 94;
    for (int code = firstCode; code <= lastCode; ++code) {
        auto it = syllables.find(code);
        out << ((code - firstCode) % 20 == 0 ? "\n" : " ") << (it == syllables.end() ? 0 : ids[it->second]) << ",";
    }
    out << "\n};\n\nconst char kFirstLetters[] =";
    for (size_t i = 0; i < letters.size(); i += 100) out << "\n    \"" << letters.substr(i, 100) << '"';
    out << ";\n}  // namespace\n\n"
        << "const char* PinYinTables::syllableForCode(int code) {\n"
        << "    if (code < " << firstCode << " || code > " << lastCode << ") return nullptr;\n"
        << "    unsigned short id = kCodeSyllable[code - " << firstCode << "];\n"
        << "    return id ? kSyllables[id] : nullptr;\n}\n\n"
        << "char PinYinTables::firstLetter(char16_t c) {\n"
        << "    if (c < 0x4E00 || c > 0x9FA5) return 0;\n"
        << "    return kFirstLetters[c - 0x4E00];\n}\n";
    std::cerr << "pinyin tables: " << names.size() << " syllables, " << syllables.size() << " codes, " << unread.size()
              << " ideographs without a reading\n";
    return out ? 0 : 1;
}
