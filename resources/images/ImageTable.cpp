/*
 * Reads the image table into checked rows and looks rows up by image name. The palette and the
 * icon font's code points are loaded first, because the rows name their colours and glyphs through
 * them. Each line is split into words, the name and size are taken from the first two, and the
 * remaining key=value words fill the row. Rules that span several keys are checked after the last
 * word, so those keys may come in any order. The first fault ends the reading with an empty table
 * and a message.
 */
#include "resources/images/ImageTable.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// False means that the file could not be opened, and `out` is then left as it was.
bool readText(const std::string& path, std::string* out) {
    std::ifstream in(path);
    if (!in) return false;
    std::ostringstream text;
    // For an empty file this sets the stream's fail bit, but str() still yields "", so the file
    // counts as read.
    text << in.rdbuf();
    *out = text.str();
    return true;
}

// The trailing %c catches leftovers: "12" converts one item and passes, "12pt" converts two and
// fails, and an empty text converts none. `out` may have been written even when the result is
// false, so callers must not use it then.
bool number(const std::string& text, double* out) {
    char tail = 0;
    return std::sscanf(text.c_str(), "%lf%c", out, &tail) == 1;
}

// "vx_orange" or "white@0.9": a palette colour, with an optional opacity.
std::optional<ImageColor> colorNamed(const std::string& text, const std::map<std::string, ImageColor>& palette) {
    // Without an "@" find gives npos, and substr then takes the whole text as the name.
    std::string name = text.substr(0, text.find('@'));
    auto it = palette.find(name);
    if (it == palette.end()) return std::nullopt;
    ImageColor color = it->second;
    color.name = text;
    // The lengths differ only when there is an "@". A bare "white@" leaves an empty opacity, which
    // number refuses.
    if (name.size() != text.size()) {
        double alpha = 0;
        if (!number(text.substr(name.size() + 1), &alpha) || alpha < 0 || alpha > 1) return std::nullopt;
        // Replaces the palette's own opacity and does not multiply it: a colour of 0.6 written
        // with "@0.9" gets 0.9, not 0.54.
        color.alpha = alpha;
    }
    return color;
}

// The line cut at its comment and split into words; a value in double quotes (text="a b")
// keeps its blanks and "#". Nil for an unclosed quote.
std::optional<std::vector<std::string>> splitWords(const std::string& line) {
    // Quotes are dropped and may open in mid-word, so text="a b" becomes the single word text=a b.
    // inWord is kept apart from the word's length, so a quoted empty value still counts as a word.
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // "\r" ends a word like a blank does, so a table with Windows line ends reads the
            // same.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace

namespace ImageTableFiles {

std::map<std::string, ImageColor> readPalette(const std::string& path, std::string* error) {
    std::string text;
    if (!readText(path, &text)) {
        *error = "cannot read the palette " + path;
        return {};
    }
    // These three can be used in a table without standing in the palette file.
    std::map<std::string, ImageColor> palette{
        {"white", {"white", 1, 1, 1, 1}}, {"black", {"black", 0, 0, 0, 1}}, {"clear", {"clear", 0, 0, 0, 0}}};
    // The palette's rows: {"vx_orange", 0xff9100} or, translucent, {"vx_bg_mask", 0x000000, 0.6}.
    static const std::regex entry(R"re(\{"(vx_\w+)",\s*0x([0-9a-fA-F]{6})(?:,\s*([0-9.]+))?\})re");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
        // The pattern allows exactly six hex digits, so the conversion cannot overflow. 0xff9100
        // splits into 255, 145 and 0, giving 1, about 0.569 and 0. A name listed twice keeps its
        // last colour.
        unsigned long rgb = std::stoul((*it)[2].str(), nullptr, 16);
        double alpha = (*it)[3].matched ? std::stod((*it)[3].str()) : 1.0;
        palette[(*it)[1].str()] = {(*it)[1].str(), ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                   (rgb & 0xFF) / 255.0, alpha};
    }
    // Three entries means that nothing matched: the pattern takes only vx_ names, which cannot
    // collide with the built-in three, so one match already raises the count.
    if (palette.size() == 3) *error = "no palette colours in " + path;
    return palette;
}

std::map<std::string, char32_t> readCodepoints(const std::string& path, std::string* error) {
    std::string text;
    if (!readText(path, &text)) {
        *error = "cannot read the icon font's code points " + path;
        return {};
    }
    std::map<std::string, char32_t> codepoints;
    // The content has to be the first declaration after the brace, in double quotes and with one
    // backslash before the digits. "\e88a" is then read as hex, 0xE88A.
    static const std::regex entry(R"re(\.material-icons\.([\w-]+):before\s*\{\s*content:\s*"\\([0-9a-fA-F]+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
        codepoints[(*it)[1].str()] = static_cast<char32_t>(std::stoul((*it)[2].str(), nullptr, 16));
    if (codepoints.empty()) *error = "no code points in " + path;
    return codepoints;
}

}  // namespace ImageTableFiles

// At most one ending is removed, and the comparison is case-sensitive. A name that consists of
// nothing but an extension, such as ".png", stays whole, so a stem is never empty unless the name
// was.
std::string ImageTable::fileStem(const std::string& name) {
    // An empty extension ("btn_go.") loads the same file as no extension.
    if (name.size() > 1 && name.back() == '.') return name.substr(0, name.size() - 1);
    for (const char* ext : {".png", ".gif", ".jpg", ".jpeg"}) {
        std::string e(ext);
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
            return name.substr(0, name.size() - e.size());
    }
    return name;
}

// Both sides go through fileStem, so either spelling finds the row. The pointer leads into `rows`
// and is valid only while that vector is neither changed nor destroyed.
const ImageRow* ImageTable::find(const std::string& name) const {
    std::string stem = fileStem(name);
    for (const ImageRow& row : rows)
        if (fileStem(row.name) == stem) return &row;
    return nullptr;
}

ImageTable ImageTable::read(const std::string& tablePath, const std::string& palettePath, const std::string& codepointsPath,
                            std::string* error) {
    // `error` must not be null. It is cleared first because a non-empty text is the sign of
    // failure after each of the two helper calls.
    error->clear();
    auto palette = ImageTableFiles::readPalette(palettePath, error);
    if (!error->empty()) return {};
    auto codepoints = ImageTableFiles::readCodepoints(codepointsPath, error);
    if (!error->empty()) return {};
    std::ifstream in(tablePath);
    if (!in) {
        *error = "cannot read the image table " + tablePath;
        return {};
    }
    ImageTable table;
    std::set<std::string> stems;
    std::string line;
    int number_ = 0;
    // Also discards the good rows read so far, so a caller never gets part of a table.
    auto fail = [&](const std::string& why) {
        *error = tablePath + ":" + std::to_string(number_) + ": " + why;
        return ImageTable{};
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message is the line of the file.
        ++number_;
        auto split = splitWords(line);
        if (!split) return fail("a quote is not closed");
        if (split->empty()) continue;
        const std::vector<std::string>& words = *split;
        ImageRow row;
        row.line = number_;
        row.name = words[0];
        std::string size = words.size() > 1 ? words[1] : "";
        // Both numbers have to be read: "24" alone yields one and is refused, as is a missing
        // size. Each side must be above 0 and at most 2000.
        if (size.empty() || std::sscanf(size.c_str(), "%lfx%lf", &row.width, &row.height) != 2 || row.width <= 0 ||
            row.height <= 0 || row.width > 2000 || row.height > 2000)
            return fail(row.name + ": expected a size in points, such as 24x24");
        if (row.name.find("..") != std::string::npos || row.name.front() == '/')
            return fail(row.name + ": a name stays inside the images folder");
        // Compares stems and not names, so "btn_go" and "btn_go.png" collide. In a finished table
        // find can therefore match only one row.
        if (!stems.insert(fileStem(row.name)).second) return fail(row.name + ": a second row for one file");
        // glyphColor is not optional and starts as opaque black, so this flag is what tells a
        // colour given in the table from the default.
        bool hasGlyphColor = false;
        for (size_t w = 2; w < words.size(); ++w) {
            const std::string& word = words[w];
            // Only the first "=" divides the word, so text=a=b keeps the value "a=b".
            auto eq = word.find('=');
            if (eq == std::string::npos) return fail("expected key=value, not " + word);
            std::string key = word.substr(0, eq), value = word.substr(eq + 1);
            if (key == "fill" || key == "stroke" || key == "color") {
                std::vector<ImageColor> colors;
                std::istringstream parts(value);
                for (std::string part; std::getline(parts, part, ',');) {
                    auto color = colorNamed(part, palette);
                    if (!color) return fail(part + ": not a colour of the palette");
                    colors.push_back(*color);
                }
                // An empty value yields no parts and ends up here. The limit is two colours for a
                // fill and one for the others.
                if (colors.empty() || colors.size() > (key == "fill" ? 2u : 1u))
                    return fail(key + " takes " + (key == "fill" ? "one or two colours" : "one colour"));
                if (key == "fill") row.fill = colors;
                else if (key == "stroke") row.stroke = colors[0];
                else row.glyphColor = colors[0], hasGlyphColor = true;
            } else if (key == "shape") {
                if (value == "rect") row.shape = ImageRow::Shape::Rect;
                else if (value == "round") row.shape = ImageRow::Shape::Round;
                else if (value == "circle") row.shape = ImageRow::Shape::Circle;
                else return fail("shape is rect, round or circle, not " + value);
            } else if (key == "glyph") {
                auto it = codepoints.find(value);
                if (it == codepoints.end()) return fail(value + ": no such glyph in the icon font");
                row.glyph = value;
                row.codepoint = it->second;
            } else if (key == "text" || key == "qr" || key == "label") {
                if (value.empty()) return fail(key + " takes the words to draw");
                (key == "text" ? row.text : key == "qr" ? row.qr : row.label) = value;
            } else if (key == "button") {
                std::vector<double> v;
                std::istringstream parts(value);
                for (std::string part; std::getline(parts, part, ',');) {
                    double d = 0;
                    if (!number(part, &d)) return fail("button takes x,y,w,h in points, not " + value);
                    v.push_back(d);
                }
                if (v.size() != 4) return fail("button takes x,y,w,h in points, not " + value);
                std::array<double, 4> frame{v[0], v[1], v[2], v[3]};
                // Uses the size from the row's second word, which is already known here. In a
                // 24x24 picture 4,4,20,20 just fits, as 4 + 20 = 24, while 5,4,20,20 reaches 25
                // and is refused.
                if (frame[2] <= 0 || frame[3] <= 0 || frame[0] < 0 || frame[1] < 0 || frame[0] + frame[2] > row.width ||
                    frame[1] + frame[3] > row.height)
                    return fail("button takes x,y,w,h inside the picture, not " + value);
                row.button = frame;
            } else if (key == "em" && value == "fit") {
                // Has to be caught ahead of the numeric keys below, where "fit" would be refused
                // as no number.
                row.fitInk = true;
            } else if (key == "radius" || key == "em" || key == "rotate") {
                double v = 0;
                if (!number(value, &v)) return fail(key + " takes a number, not " + value);
                if (key == "radius") row.radius = v;
                else if (key == "em") row.em = v;
                else row.rotate = v;
                // Only a first bound: whether the row draws words is not known until all keys are
                // read, so values between 1 and 2 are judged again after the loop.
                if (key == "em" && (v <= 0 || v > 2)) return fail("em is a fraction above 0, at most 1 (2 for words)");
            } else {
                return fail("unknown key " + key);
            }
        }
        // True when just one of the two is present; both together or neither pass.
        if (row.button.has_value() != !row.label.empty())
            return fail(row.name + ": a button takes its label, and a label its button");
        if (row.button && row.fill.empty()) return fail(row.name + ": a button takes the fill's colour");
        // Words may grow to half the shorter side (a small badge's word); a glyph or code fits its picture.
        if (row.em > 1 && (row.text.empty() || !row.glyph.empty() || !row.qr.empty()))
            return fail("em is a fraction above 0, at most 1 (2 for words)");
        if (row.fitInk && row.glyph.empty()) return fail(row.name + ": em=fit sizes a glyph");
        bool hasMark = !row.glyph.empty() || !row.text.empty() || !row.qr.empty() || !row.label.empty();
        // Catches both halves: a mark without a colour would silently be drawn in the default
        // black, and a colour without a mark would have no effect.
        if (hasMark != hasGlyphColor)
            return fail(row.name + ": a glyph or text takes its colour, and a colour its glyph or text");
        if (!hasMark && row.fill.empty()) return fail(row.name + ": draws nothing");
        // Refuses a round shape whose radius was left at 0 as well as a rect or circle given a
        // radius of 4.
        if ((row.shape == ImageRow::Shape::Round) != (row.radius > 0))
            return fail(row.name + ": a round shape takes a radius, and only it");
        table.rows.push_back(std::move(row));
    }
    // A table of nothing but blanks and comments gets here without a fault in any line, so the
    // message carries no line number.
    if (table.rows.empty()) *error = tablePath + ": no rows";
    return table;
}
