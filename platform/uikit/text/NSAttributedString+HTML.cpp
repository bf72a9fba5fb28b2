/*
 * Turns the bytes of an HTML or plain-text document into an attributed string. initWithData
 * decodes the bytes, has libxml2 parse the markup into a tree and gathers the rules of its style
 * elements before a Builder walks the tree, so a rule also reaches text that stands before it. For
 * an element the Builder merges the inherited style with tag defaults, matching rules and the
 * inline style, and hands the result down to the children. Text and line breaks are appended as
 * runs in that style. Failures come back as nil with an NSError.
 */
#include "platform/uikit/text/NSAttributedString+HTML.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <sstream>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

namespace {
// The NSFileReadCorruptFileError / NSFileReadInapplicableStringEncodingError codes.
constexpr long kCorruptDocument = 259;
constexpr long kWrongEncoding = 261;

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n\f");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n\f");
    return s.substr(b, e - b + 1);
}

struct RGBA {
    CGFloat r, g, b, a;
};

// CSS colour values: #rgb, #rrggbb, rgb()/rgba() and the basic names.
std::optional<RGBA> parseColor(std::string value) {
    value = lower(trim(value));
    if (value.empty()) return std::nullopt;
    if (value[0] == '#') {
        std::string hex = value.substr(1);
        // The digits are checked first, because stoul would stop at a bad character and accept
        // what came before it.
        if (!std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        // A short form doubles its digits: #0f0 becomes 00ff00, which gives red 0, green 255/255 =
        // 1 and blue 0.
        if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
        if (hex.size() != 6) return std::nullopt;
        unsigned long v = std::stoul(hex, nullptr, 16);
        return RGBA{CGFloat((v >> 16) & 0xFF) / 255, CGFloat((v >> 8) & 0xFF) / 255, CGFloat(v & 0xFF) / 255, 1};
    }
    if (value.starts_with("rgb")) {
        size_t open = value.find('('), close = value.find(')');
        if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
        std::stringstream in(value.substr(open + 1, close - open - 1));
        std::string part;
        std::vector<double> parts;
        while (std::getline(in, part, ',')) {
            try {
                parts.push_back(std::stod(trim(part)));
            } catch (...) {
                return std::nullopt;
            }
        }
        if (parts.size() < 3) return std::nullopt;
        // Channels out of range are clamped, so 300 counts as 255. A missing fourth part means
        // opaque.
        auto channel = [](double v) { return CGFloat(std::clamp(v, 0.0, 255.0) / 255); };
        return RGBA{channel(parts[0]), channel(parts[1]), channel(parts[2]),
                    parts.size() > 3 ? CGFloat(std::clamp(parts[3], 0.0, 1.0)) : 1};
    }
    static const std::map<std::string, std::string> names = {
        {"black", "#000000"},  {"white", "#ffffff"},   {"red", "#ff0000"},    {"green", "#008000"},  {"blue", "#0000ff"},
        {"gray", "#808080"},   {"grey", "#808080"},    {"orange", "#ffa500"}, {"yellow", "#ffff00"}, {"purple", "#800080"},
        {"silver", "#c0c0c0"}, {"maroon", "#800000"},  {"navy", "#000080"},   {"teal", "#008080"},   {"lime", "#00ff00"},
        {"aqua", "#00ffff"},   {"fuchsia", "#ff00ff"}, {"olive", "#808000"},
    };
    auto it = names.find(value);
    return it == names.end() ? std::nullopt : parseColor(it->second);
}

// What an element's styles say; unset members inherit.
struct Declarations {
    std::optional<RGBA> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<CGFloat> size;
    std::optional<bool> underline;

    // Members that `o` leaves unset keep their value here. Applying sources from weakest to
    // strongest therefore gives the cascade, and applying an element's style over the inherited
    // one gives inheritance.
    void apply(const Declarations& o) {
        if (o.color) color = o.color;
        if (o.bold) bold = o.bold;
        if (o.italic) italic = o.italic;
        if (o.size) size = o.size;
        if (o.underline) underline = o.underline;
    }
};

// 12pt becomes 12 × 4 / 3 = 16, and 150% of an inherited 16 becomes 24. Keywords such as large
// make stod throw; like negative numbers and other units they end in nullopt, which leaves the
// size as it was.
std::optional<CGFloat> parseSize(std::string value, CGFloat inherited) {
    value = lower(trim(value));
    try {
        size_t used = 0;
        double n = std::stod(value, &used);
        std::string unit = trim(value.substr(used));
        if (n < 0) return std::nullopt;
        if (unit.empty() || unit == "px") return CGFloat(n);
        if (unit == "pt") return CGFloat(n * 4 / 3);
        if (unit == "em" || unit == "rem") return CGFloat(n * inherited);
        if (unit == "%") return CGFloat(n * inherited / 100);
    } catch (...) {}
    return std::nullopt;
}

// Later items override earlier ones, and a colour or size that is not understood leaves what is
// already there. An item without a colon, such as the blank after a final semicolon, is skipped.
Declarations parseDeclarations(const std::string& text, CGFloat inheritedSize) {
    Declarations d;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ';')) {
        size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        std::string name = lower(trim(item.substr(0, colon)));
        std::string value = trim(item.substr(colon + 1));
        // Cuts off a mark such as !important, which would otherwise make the value unreadable; it
        // adds no priority.
        if (auto bang = value.find('!'); bang != std::string::npos) value = trim(value.substr(0, bang));
        std::string v = lower(value);
        if (name == "color") {
            if (auto c = parseColor(value)) d.color = c;
        } else if (name == "font-weight") {
            if (v == "bold" || v == "bolder") d.bold = true;
            else if (v == "normal" || v == "lighter") d.bold = false;
            else if (!v.empty() && std::isdigit(static_cast<unsigned char>(v[0]))) d.bold = std::atoi(v.c_str()) >= 600;
        } else if (name == "font-style") {
            d.italic = v == "italic" || v == "oblique";
        } else if (name == "font-size") {
            if (auto s = parseSize(value, inheritedSize)) d.size = s;
        } else if (name == "text-decoration") {
            // `none` sets false rather than leaving the member unset, so it ends an underline
            // inherited from a parent.
            d.underline = v.find("underline") != std::string::npos;
        }
    }
    return d;
}

struct Selector {
    std::string tag;  // empty: any
    std::string cls;
    std::string id;
    int specificity = 0;
};

struct Rule {
    Selector selector;
    // Kept as text because em and percentage sizes depend on the element, so the parsing waits
    // until the rule is applied.
    std::string declarations;
    size_t order;
};

// A compound selector (tag, .class, #id, *); selectors with combinators or pseudo-classes are
// not understood and never match.
std::optional<Selector> parseSelector(const std::string& text) {
    std::string s = trim(text);
    if (s.empty() || s.find_first_of(" >+~:[") != std::string::npos) return std::nullopt;
    Selector sel;
    size_t i = 0;
    auto word = [&] {
        size_t b = i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '_')) ++i;
        return s.substr(b, i - b);
    };
    if (s[0] == '*') {
        i = 1;
    } else if (s[0] != '.' && s[0] != '#') {
        sel.tag = lower(word());
        sel.specificity += 1;
    }
    // The weights add up, with 1 for the tag, 10 for a class and 100 for an id: p.k scores 11 and
    // beats .k with 10. A character that starts neither a class nor an id, such as @, refuses the
    // selector.
    while (i < s.size()) {
        char kind = s[i++];
        std::string name = word();
        if (name.empty()) return std::nullopt;
        if (kind == '.') sel.cls = name, sel.specificity += 10;
        else if (kind == '#') sel.id = name, sel.specificity += 100;
        else return std::nullopt;
    }
    return sel;
}

// Appends rules in source order, which the later stable sort relies on to let the last of equal
// rules win. A list such as p, b gives one rule per selector, with the same body. An unclosed
// comment drops the rest of the sheet, and an unclosed block runs to its end.
void parseStyleSheet(std::string css, std::vector<Rule>& rules) {
    for (size_t c; (c = css.find("/*")) != std::string::npos;) {
        size_t e = css.find("*/", c + 2);
        css.erase(c, e == std::string::npos ? std::string::npos : e + 2 - c);
    }
    size_t at = 0;
    while (at < css.size()) {
        size_t open = css.find('{', at);
        if (open == std::string::npos) break;
        size_t close = css.find('}', open);
        std::string selectors = css.substr(at, open - at);
        std::string body = css.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        std::stringstream in(selectors);
        std::string one;
        while (std::getline(in, one, ','))
            if (auto sel = parseSelector(one)) rules.push_back({*sel, body, rules.size()});
        if (close == std::string::npos) break;
        at = close + 1;
    }
}

// The string libxml2 returns is the caller's to free, so it is copied and released here. A missing
// attribute and an empty one both give an empty string.
std::string attribute(xmlNodePtr node, const char* name) {
    xmlChar* v = xmlGetProp(node, BAD_CAST name);
    if (!v) return "";
    std::string out = reinterpret_cast<const char*>(v);
    xmlFree(v);
    return out;
}

// Compares whole words of the class list, so k does not match kk.
bool hasClass(const std::string& classes, const std::string& cls) {
    std::stringstream in(classes);
    std::string c;
    while (in >> c)
        if (c == cls) return true;
    return false;
}

bool isBlock(const std::string& tag) {
    static const char* blocks[] = {"p",   "div", "h1", "h2",    "h3",         "h4",      "h5",      "h6",     "li",
                                   "ul",  "ol",  "tr", "table", "blockquote", "section", "article", "header", "footer",
                                   "pre", "dl",  "dt", "dd",    "center",     "address", "hr"};
    return std::any_of(std::begin(blocks), std::end(blocks), [&](const char* b) { return tag == b; });
}

// The contents of these elements are not shown; the text of style elements reaches the rules
// through collectStyles instead.
bool isSkipped(const std::string& tag) {
    return tag == "head" || tag == "style" || tag == "script" || tag == "title" || tag == "meta" || tag == "link" ||
           tag == "noscript" || tag == "template";
}

class Builder {
public:
    explicit Builder(std::vector<Rule> rules) : rules_(std::move(rules)) {}

    // Nesting deeper than any real snippet is read no further (the rest is dropped).
    static constexpr int kMaxDepth = 256;

    // Siblings are handled in the loop and children by recursion, so the stack grows with nesting,
    // which is bounded, and not with the number of siblings.
    void walk(xmlNodePtr node, const Declarations& inherited, const std::string& link, int depth = 0) {
        if (depth > kMaxDepth) return;
        for (xmlNodePtr n = node; n; n = n->next) {
            if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
                text(n->content ? reinterpret_cast<const char*>(n->content) : "", inherited, link);
                continue;
            }
            if (n->type != XML_ELEMENT_NODE) continue;
            std::string tag = lower(reinterpret_cast<const char*>(n->name));
            if (isSkipped(tag)) continue;
            Declarations style = inherited;
            style.apply(elementStyle(n, tag, inherited.size.value_or(NSAttributedString_HTML::kDefaultFontSize)));
            std::string href = tag == "a" ? attribute(n, "href") : "";
            // The nearest enclosing link wins; an anchor without an address keeps the link it
            // stands in.
            const std::string& childLink = href.empty() ? link : href;
            if (tag == "br") {
                breakLine(style, childLink, true);
                continue;
            }
            bool block = isBlock(tag);
            // Breaks on both sides keep a block on lines of its own. For two paragraphs, one and
            // two, the break before the first is skipped at the very start, the one after it is
            // written, the one before the second is skipped again and the last is written: two
            // breaks in all.
            if (block) breakLine(style, childLink, false);
            walk(n->children, style, childLink, depth + 1);
            if (block) breakLine(style, childLink, false);
        }
    }

    Ref<NSMutableAttributedString> result() { return out_; }

private:
    Declarations elementStyle(xmlNodePtr n, const std::string& tag, CGFloat inheritedSize) {
        Declarations d;
        // The user agent's own sheet and presentational attributes come first ...
        if (tag == "b" || tag == "strong" || tag == "th" || (tag.size() == 2 && tag[0] == 'h' && std::isdigit(tag[1])))
            d.bold = true;
        if (tag == "i" || tag == "em" || tag == "cite") d.italic = true;
        if (tag == "u" || tag == "ins") d.underline = true;
        static const std::map<std::string, CGFloat> headingScale = {{"h1", 2}, {"h2", 1.5},  {"h3", 1.17},
                                                                    {"h4", 1}, {"h5", 0.83}, {"h6", 0.67}};
        // The scale applies to the inherited size: an h2 inside text of 16 gets 24.
        if (auto it = headingScale.find(tag); it != headingScale.end()) d.size = inheritedSize * it->second;
        if (tag == "font") {
            if (auto c = parseColor(attribute(n, "color"))) d.color = c;
            std::string size = attribute(n, "size");
            static const CGFloat fontSizes[] = {10, 13, 16, 18, 24, 32, 48};
            // Sizes 1 to 7 index the table, so 5 gives 24, and 9 is clamped to 7. A relative size
            // such as +1 does not start with a digit and is ignored.
            if (!size.empty() && std::isdigit(static_cast<unsigned char>(size[0]))) {
                int s = std::clamp(std::atoi(size.c_str()), 1, 7);
                d.size = fontSizes[s - 1];
            }
        }
        // ... then the document's rules by specificity and order, then the inline style.
        std::string cls = attribute(n, "class"), id = attribute(n, "id");
        // Pointers into rules_ stay valid because the list is not changed after construction.
        std::vector<const Rule*> matching;
        for (const auto& r : rules_) {
            const Selector& s = r.selector;
            if ((!s.tag.empty() && s.tag != tag) || (!s.cls.empty() && !hasClass(cls, s.cls)) || (!s.id.empty() && s.id != id))
                continue;
            matching.push_back(&r);
        }
        // Weakest first, so that stronger rules are applied later and overwrite the others: .k
        // with 10 comes after * with 0, wherever they stand in the sheet.
        std::stable_sort(matching.begin(), matching.end(),
                         [](const Rule* a, const Rule* b) { return a->selector.specificity < b->selector.specificity; });
        for (const Rule* r : matching) d.apply(parseDeclarations(r->declarations, inheritedSize));
        d.apply(parseDeclarations(attribute(n, "style"), inheritedSize));
        return d;
    }

    TextAttributes attributes(const Declarations& d, const std::string& link) {
        TextAttributes a;
        bool bold = d.bold.value_or(false), italic = d.italic.value_or(false);
        const char* name = bold && italic ? "TimesNewRomanPS-BoldItalicMT"
                           : bold         ? "TimesNewRomanPS-BoldMT"
                           : italic       ? "TimesNewRomanPS-ItalicMT"
                                          : NSAttributedString_HTML::kDefaultFontName;
        a.font = make<UIFont>(name, d.size.value_or(NSAttributedString_HTML::kDefaultFontSize), bold, italic);
        RGBA c = d.color.value_or(RGBA{0, 0, 0, 1});
        a.foregroundColor = UIColor::colorWithRed(c.r, c.g, c.b, c.a);
        if (d.underline.value_or(false)) a.underlineStyle = NSUnderlineStyleSingle;
        if (!link.empty()) a.link = link;
        return a;
    }

    // Everything written to out_ passes through here, so atLineStart_ can follow from the last
    // character appended.
    void append(const std::string& s, const Declarations& d, const std::string& link) {
        out_->appendAttributedString(make<NSAttributedString>(s, attributes(d, link)));
        atLineStart_ = !s.empty() && s.back() == '\n';
    }

    // White space collapses to one space, and none at the start of a line.
    void text(const std::string& raw, const Declarations& d, const std::string& link) {
        std::string s;
        // pendingSpace_ carries the rule across elements: when one piece ended in a space, a space
        // opening the next is dropped even if it stands in another element. A non-breaking space
        // is encoded as two other bytes in UTF-8, so it is kept.
        for (char c : raw) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                if (s.empty() ? (pendingSpace_ || atLineStart_) : s.back() == ' ') continue;
                s += ' ';
            } else {
                s += c;
            }
        }
        if (s.empty()) return;
        append(s, d, link);
        pendingSpace_ = s.back() == ' ';
    }

    // A <br> always breaks; a block edge breaks only where the text does not already stand
    // at the start of a line.
    void breakLine(const Declarations& d, const std::string& link, bool forced) {
        if (!forced && atLineStart_) return;
        append("\n", d, link);
        pendingSpace_ = false;
    }

    std::vector<Rule> rules_;
    Ref<NSMutableAttributedString> out_ = make<NSMutableAttributedString>();
    bool atLineStart_ = true;  // also at the very start
    bool pendingSpace_ = false;
};

void collectStyles(xmlNodePtr node, std::vector<Rule>& rules, int depth = 0) {
    if (depth > 256) return;
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST "style") == 0) {
            xmlChar* css = xmlNodeGetContent(n);
            if (css) parseStyleSheet(reinterpret_cast<const char*>(css), rules);
            xmlFree(css);
        }
        collectStyles(n->children, rules, depth + 1);
    }
}

Ref<NSAttributedString> fail(Ref<NSError>* error, long code, const std::string& why) {
    if (error) *error = NSError::errorWithDomain(NSCocoaErrorDomain, code, why);
    return nullptr;
}

std::optional<std::string> decode(const Bytes& data, const NSAttributedStringDocumentOptions& options) {
    // An encoding in the options wins over the byte order mark, and without either the bytes are
    // taken as UTF-8.
    bool utf16Mark = data.size() >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF));
    NSStringEncoding encoding = options.characterEncoding.value_or(utf16Mark ? NSUnicodeStringEncoding : NSUTF8StringEncoding);
    Bytes body = data;
    // A UTF-8 mark would otherwise become the first character of the text and hide a leading html
    // tag from the test in initWithData.
    if (encoding == NSUTF8StringEncoding && body.size() >= 3 && body[0] == 0xEF && body[1] == 0xBB && body[2] == 0xBF)
        body.erase(body.begin(), body.begin() + 3);
    return NSString_initWithData(body, encoding);
}
}  // namespace

namespace NSAttributedString_HTML {
Ref<NSAttributedString> initWithData(const Bytes& data, const NSAttributedStringDocumentOptions& options, Ref<NSError>* error) {
    // Cleared first, so a caller that reuses the variable does not see an old error after a
    // success.
    if (error) *error = nullptr;
    if (data.empty()) return fail(error, kCorruptDocument, "The document is empty.");
    auto text = decode(data, options);
    if (!text) return fail(error, kWrongEncoding, "The document's bytes are not text in its encoding.");
    if (options.documentType == NSPlainTextDocumentType) {
        TextAttributes a;
        a.font = make<UIFont>(kDefaultFontName, kDefaultFontSize);
        a.foregroundColor = UIColor::blackColor();
        return make<NSAttributedString>(*text, a);
    }
    if (options.documentType != NSHTMLTextDocumentType)
        return fail(error, kCorruptDocument, "Unknown document type " + options.documentType + ".");

    // A snippet is read as the body of a page, so text right after a <style> is not wrapped
    // in a paragraph of the parser's own (which would end it with a line break).
    std::string source = *text;
    // Whole pages are left as they are; case and leading white space do not matter to the test.
    std::string head = lower(trim(source.substr(0, 64)));
    if (!head.starts_with("<html") && !head.starts_with("<!doctype")) source = "<html><body>" + source;
    // htmlReadMemory takes the length as an int, so a longer source must be refused before the
    // cast.
    if (source.size() > size_t(INT32_MAX)) return fail(error, kCorruptDocument, "The document is too large.");
    // The text is already decoded, so UTF-8 is named here instead of leaving the choice to a
    // charset in the markup. The flags make the parser recover from broken markup, print no
    // messages and load nothing over the network.
    htmlDocPtr doc = htmlReadMemory(source.data(), int(source.size()), nullptr, "UTF-8",
                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_RECOVER);
    if (!doc) return fail(error, kCorruptDocument, "The document could not be read as HTML.");
    // Frees the tree on leaving the function; the text was copied out of it during the walk.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> owner(doc, xmlFreeDoc);
    std::vector<Rule> rules;
    collectStyles(xmlDocGetRootElement(doc), rules);
    Builder builder(std::move(rules));
    builder.walk(xmlDocGetRootElement(doc), Declarations{}, "");
    return builder.result();
}
}  // namespace NSAttributedString_HTML
