/*
 * Measures strings and turns them into wrapped, truncated lines. layoutText answers from a
 * per-measurer cache or runs layoutUncached, which splits text at newlines, groups each hard line
 * into break units and fills lines by asking the virtual widthOfText; heights come from
 * metricsOfFont. One measurer answers by arithmetic, the other through a single pango layout
 * guarded by a lock. The process-wide current measurer is made on first request, and a pango
 * measurer first waits for the font configuration or loads it itself. Line offsets are UTF-8 bytes
 * while ICU counts UTF-16 units, so units() translates between them.
 */
#include "platform/uikit/text/TextMeasurer.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/detail/CairoText.h"
#include "platform/uikit/detail/LineBreaks.h"

namespace {

struct CodePoint {
    char32_t value;
    size_t start, length;
};

// Every byte of the input belongs to exactly one entry, in order, so start + length of one entry
// is the start of the next and cuts made at these offsets lose nothing. Each step moves at least
// one byte, so malformed input still ends the loop.
std::vector<CodePoint> decode(const std::string& s) {
    std::vector<CodePoint> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t v = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            v = (v << 6) | (cc & 0x3F);
        }
        // A broken sequence gives up only its lead byte; the next pass starts again at the byte
        // after it.
        if (!ok) {
            len = 1;
            v = 0xFFFD;
        }
        out.push_back({v, i, len});
        i += len;
    }
    return out;
}

// Decides which characters take a full font size in the fixed-advance measurer; pango widths don't
// pass through here. The ellipsis U+2026 lies outside these ranges, so it counts as narrow there.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}
// These are the characters allowed to hang past the end of a line. A no-break space is not among
// them and counts as content.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// A function-local static is built on first use, so code running during static initialisation can
// ask for it too. Hold currentMutex() while touching the slot.
Ref<TextMeasurer>& currentSlot() {
    static Ref<TextMeasurer> slot;
    return slot;
}
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}

// A unit of line breaking: the text from one break opportunity to the next, the spaces after
// it included; by character, one character.
struct Unit {
    size_t start, end;  // bytes, spaces included
    size_t contentEnd;  // bytes, before trailing spaces
};

// Works on the bytes [from, to) of one hard line and returns offsets into the whole text. With
// byChar every code point is a unit of its own and ICU is not asked.
std::vector<Unit> units(const std::string& text, size_t from, size_t to, bool byChar) {
    std::vector<Unit> out;
    auto cps = decode(text.substr(from, to - from));
    std::vector<bool> breaks;
    if (!byChar) {
        std::u16string utf16;
        for (auto& cp : cps) {
            if (cp.value > 0xFFFF) {
                // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 bias in the same
                // addition. U+1F600 gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00 + 0x200 = 0xDE00.
                utf16 += static_cast<char16_t>(0xD7C0 + (cp.value >> 10));
                utf16 += static_cast<char16_t>(0xDC00 + (cp.value & 0x3FF));
            } else {
                utf16 += static_cast<char16_t>(cp.value);
            }
        }
        breaks = uikit_detail::lineBreakOpportunities(utf16);
    }
    // The code points at which a line may start.
    std::vector<bool> startsUnit(cps.size(), true);
    if (!byChar) {
        size_t offset = 0;
        for (size_t k = 0; k < cps.size(); ++k) {
            // Breaks are indexed by UTF-16 unit and startsUnit by code point, so the offset
            // advances by two past a surrogate pair.
            startsUnit[k] = breaks[offset];
            offset += cps[k].value > 0xFFFF ? 2 : 1;
        }
    }
    // Maps a code point index to a byte offset in the whole text; the index one past the last maps
    // to `to`.
    auto b = [&](size_t k) { return from + (k < cps.size() ? cps[k].start : to - from); };
    size_t i = 0;
    while (i < cps.size()) {
        // The first code point is taken without asking, so each pass consumes something. "ab cd"
        // gives a unit of bytes 0 to 3 with content ending at 2, then one of 3 to 5.
        size_t start = i++;
        while (i < cps.size() && !startsUnit[i]) ++i;
        size_t contentEnd = i;
        while (contentEnd > start && isSpace(cps[contentEnd - 1].value)) --contentEnd;
        out.push_back({b(start), b(i), b(contentEnd)});
    }
    return out;
}

}  // namespace

namespace {
// The size's bits and the style, a fixed length: printing the size as decimal text cost a
// measurement more than the lookup it keys.
std::string fontKey(const UIFont& f) {
    const CGFloat size = f.pointSize();
    char key[sizeof size + 2];
    std::memcpy(key, &size, sizeof size);
    key[sizeof size] = f.isBold() ? 'b' : 'r';
    key[sizeof size + 1] = f.isItalic() ? 'i' : 'n';
    return std::string(key, sizeof key);
}
}  // namespace

// The first call may build the pango measurer while holding the lock, so other callers wait for
// the font configuration as well.
Ref<TextMeasurer> TextMeasurer::current() {
    std::lock_guard lock(currentMutex());
    auto& slot = currentSlot();
    if (!slot) slot = make<PangoTextMeasurer>();
    return slot;
}
void TextMeasurer::setCurrent(const Ref<TextMeasurer>& measurer) {
    std::lock_guard lock(currentMutex());
    currentSlot() = measurer;
}
// Empties the slot; the next current() builds a new pango measurer, whose caches start empty.
void TextMeasurer::useDefault() { setCurrent(nullptr); }

CGSize TextMeasurer::sizeOfText(const std::string& text, const UIFont& font) {
    // Width 0 means unbounded, so only newlines start a new line here.
    auto layout = layoutText(text, font, 0);
    return layout.size;
}

std::vector<std::string> TextMeasurer::linesOfText(const std::string& text, const UIFont& font, CGFloat width) {
    std::vector<std::string> out;
    for (auto& line : layoutText(text, font, width).lines) out.push_back(line.text);
    return out;
}

// The list holds the entries in order of use and the index points into it. Both must hold the same
// keys, and the mutex covers them together.
struct TextMeasurer::LayoutCache {
    static constexpr size_t kCapacity = 4096;
    std::mutex mutex;
    std::list<std::pair<std::string, TextLayout>> recent;  // most recently used first
    std::unordered_map<std::string, std::list<std::pair<std::string, TextLayout>>::iterator> index;
};

TextMeasurer::TextMeasurer() : layouts_(std::make_shared<LayoutCache>()) {}

// Any new parameter that changes the result has to join the key, or a stale layout is returned for
// it. The text goes last, after fields of fixed length, so its bytes can't be mistaken for a
// number.
TextLayout TextMeasurer::layoutText(const std::string& text, const UIFont& font, CGFloat maxWidth, long maxLines,
                                    NSLineBreakMode mode, CGFloat lineSpacing) {
    std::string key = fontKey(font);
    auto append = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(maxWidth);
    append(maxLines);
    append(mode);
    append(lineSpacing);
    key += text;
    auto& cache = *layouts_;
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.index.find(key); it != cache.index.end()) {
            // splice moves the node without copying it and keeps iterators valid, so the index
            // needs no update.
            cache.recent.splice(cache.recent.begin(), cache.recent, it->second);
            return it->second->second;
        }
    }
    // Laid out with the cache unlocked, so a long text doesn't hold up other threads' lookups.
    TextLayout layout = layoutUncached(text, font, maxWidth, maxLines, mode, lineSpacing);
    std::lock_guard lock(cache.mutex);
    // A second list entry for the same key would have no index entry of its own, and evicting it
    // would remove the index entry of the first.
    if (cache.index.count(key)) return layout;  // laid out meanwhile on another thread
    cache.recent.emplace_front(key, layout);
    cache.index.emplace(std::move(key), cache.recent.begin());
    if (cache.recent.size() > LayoutCache::kCapacity) {
        // The key is read from the list node, so the index entry goes before the node does.
        cache.index.erase(cache.recent.back().first);
        cache.recent.pop_back();
    }
    return layout;
}

// Works in three steps: wrap every hard line, drop the lines over maxLines, then shorten the last
// one kept if the mode asks for it. All lines are wrapped even when few are kept, since that is
// how it learns that text was left over.
TextLayout TextMeasurer::layoutUncached(const std::string& text, const UIFont& font, CGFloat maxWidth, long maxLines,
                                        NSLineBreakMode mode, CGFloat lineSpacing) {
    TextLayout layout;
    FontMetrics metrics = metricsOfFont(font);
    layout.lineHeight = metrics.lineHeight;
    bool bounded = maxWidth > 0;
    const bool byChar = mode == NSLineBreakByCharWrapping;
    auto width = [&](size_t a, size_t b) { return widthOfText(text.substr(a, b - a), font); };

    // Break every hard line into the lines it wraps into.
    std::vector<TextLine> lines;
    size_t pos = 0;
    for (;;) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl;
        size_t lineEnd = end;
        if (end > pos && text[end - 1] == '\r') --lineEnd;
        // An empty hard line still makes a line, so "" gives one line and "a\n" gives two.
        if (!bounded || lineEnd == pos) {
            lines.push_back({text.substr(pos, lineEnd - pos), pos, lineEnd - pos, width(pos, lineEnd), false});
        } else {
            auto us = units(text, pos, lineEnd, byChar);
            size_t i = 0;
            while (i < us.size()) {
                size_t lineStart = us[i].start;
                size_t contentEnd = lineStart, fullEnd = lineStart;
                // Only the content has to fit; the spaces after it belong to the line's range but
                // not to its text or width. With 5-point characters and a width of 30, "hello wo"
                // gives "hello", 25 wide and 6 bytes long, then "wo". The 1e-9 absorbs rounding in
                // summed widths, so text exactly as wide as the line stays on it.
                while (i < us.size() && width(lineStart, us[i].contentEnd) <= maxWidth + 1e-9) {
                    contentEnd = us[i].contentEnd;
                    fullEnd = us[i].end;
                    ++i;
                }
                // Nothing was taken, so not even the first unit fits.
                if (fullEnd == lineStart) {
                    // A word wider than the line breaks between characters.
                    auto cps = decode(text.substr(lineStart, us[i].end - lineStart));
                    size_t taken = 0;
                    for (auto& cp : cps) {
                        size_t candidate = lineStart + cp.start + cp.length;
                        // The first character is taken even if it is wider than the line;
                        // otherwise a very narrow width would loop here for ever.
                        if (taken > 0 && width(lineStart, candidate) > maxWidth + 1e-9) break;
                        taken = cp.start + cp.length;
                    }
                    contentEnd = fullEnd = lineStart + taken;
                    if (fullEnd >= us[i].end) {
                        ++i;
                    } else {
                        // The unit keeps what is left of it and opens the next line. At 5 points a
                        // character and a width of 30, "abcdefghij" gives "abcdef", then "ghij".
                        us[i].start = fullEnd;
                    }
                }
                lines.push_back({text.substr(lineStart, contentEnd - lineStart), lineStart, fullEnd - lineStart,
                                 width(lineStart, contentEnd), false});
            }
        }
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }

    bool truncating =
        mode == NSLineBreakByTruncatingTail || mode == NSLineBreakByTruncatingHead || mode == NSLineBreakByTruncatingMiddle;
    size_t keep = lines.size();
    // A limit of zero or less keeps every line.
    if (maxLines > 0 && static_cast<size_t>(maxLines) < keep) keep = static_cast<size_t>(maxLines);
    bool cut = keep < lines.size();
    lines.resize(keep);
    // The last line can be too wide without any cut when a single character is wider than
    // maxWidth. Wrapping modes skip this block and keep the line as it was wrapped.
    if (!lines.empty() && (cut || (bounded && lines.back().width > maxWidth + 1e-9)) &&
        (truncating || mode == NSLineBreakByClipping)) {
        TextLine& last = lines.back();
        // The last line shows the rest of its hard line, shortened to fit.
        size_t restEnd = text.find('\n', last.start);
        if (restEnd == std::string::npos) restEnd = text.size();
        // Goes back to the source, because the wrapped line already lost whatever moved to the
        // lines after it.
        std::string rest = text.substr(last.start, restEnd - last.start);
        if (rest.size() && rest.back() == '\r') rest.pop_back();
        // Without a width nothing can be too wide, so dropped lines alone count as overflow and
        // the ellipsis goes where the mode puts it.
        bool overflows = !bounded ? cut : widthOfText(rest, font) > maxWidth + 1e-9;
        if (overflows || cut) {
            auto cps = decode(rest);
            std::string shown;
            if (mode == NSLineBreakByClipping) {
                // Counts whole code points that fit, so clipping never leaves part of a UTF-8
                // sequence.
                size_t n = 0;
                while (n < cps.size() &&
                       (!bounded || widthOfText(rest.substr(0, cps[n].start + cps[n].length), font) <= maxWidth + 1e-9))
                    ++n;
                shown = rest.substr(0, n ? cps[n - 1].start + cps[n - 1].length : 0);
            } else {
                // The three helpers count in code points. Each loop below starts from the whole
                // text and drops one at a time until the result with its ellipsis fits; at zero
                // the ellipsis stands alone, even if it is too wide itself.
                auto fits = [&](const std::string& s) { return !bounded || widthOfText(s, font) <= maxWidth + 1e-9; };
                auto prefix = [&](size_t n) { return rest.substr(0, n ? cps[n - 1].start + cps[n - 1].length : 0); };
                auto suffix = [&](size_t n) { return n ? rest.substr(cps[cps.size() - n].start) : std::string(); };
                size_t total = cps.size();
                if (!overflows) {
                    // Lines were dropped but this one fits: mark the cut at its end.
                    size_t n = total;
                    while (n > 0 && !fits(prefix(n) + kEllipsis)) --n;
                    shown = prefix(n) + kEllipsis;
                } else if (mode == NSLineBreakByTruncatingTail) {
                    // With every character and the ellipsis 5 points wide and a width of 30,
                    // "abcdefgh" becomes "abcde…" here, "…defgh" for head and "abc…gh" for middle.
                    size_t n = total;
                    while (n > 0 && !fits(prefix(n) + kEllipsis)) --n;
                    shown = prefix(n) + kEllipsis;
                } else if (mode == NSLineBreakByTruncatingHead) {
                    size_t n = total;
                    while (n > 0 && !fits(kEllipsis + suffix(n))) --n;
                    shown = kEllipsis + suffix(n);
                } else {
                    // An odd count gives the extra character to the front: 5 kept are 3 before the
                    // ellipsis and 2 after.
                    size_t n = total;
                    while (n > 0 && !fits(prefix((n + 1) / 2) + kEllipsis + suffix(n / 2))) --n;
                    shown = prefix((n + 1) / 2) + kEllipsis + suffix(n / 2);
                }
            }
            // Trailing spaces before an ellipsis are dropped, as the platform shows it.
            last.text = shown;
            // The range covers the whole rest of the hard line, including what the ellipsis stands
            // for, so it can be longer than the text shown.
            last.length = restEnd - last.start;
            last.width = widthOfText(shown, font);
            last.truncated = true;
            layout.truncated = true;
        }
    }
    // Wrapping modes skip the shortening above, so dropped lines are reported here for them.
    if (cut) layout.truncated = true;

    CGFloat widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width);
    size_t n = lines.size();
    // Spacing goes between lines only: three lines of 12 with spacing 4 are 44 high. The test for
    // zero keeps the unsigned n - 1 from wrapping round.
    layout.size = {widest, n ? n * metrics.lineHeight + (n - 1) * lineSpacing : 0};
    layout.lines = std::move(lines);
    return layout;
}

// Entry i tells whether a line may start at UTF-16 unit i. There is one entry more than units, so
// the end of the text has its own, and both ends are set.
std::vector<bool> uikit_detail::lineBreakOpportunities(const std::u16string& text) {
    std::vector<bool> out(text.size() + 1, false);
    out.front() = out.back() = true;
    if (text.size() < 2) return out;
    // One iterator a thread, made once: making one reads the rule tables.
    thread_local std::unique_ptr<icu::BreakIterator> lines = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale("zh"), status));
        return U_SUCCESS(status) ? std::move(it) : nullptr;
    }();
    if (!lines) {
        // Without ICU's rules, allow a break before every unit except a low surrogate, which keeps
        // pairs whole.
        for (size_t i = 1; i < text.size(); ++i) out[i] = !(text[i] >= 0xDC00 && text[i] <= 0xDFFF);
        return out;
    }
    // This string borrows the caller's buffer instead of copying it. The iterator outlives the
    // call, so it needs a new setText before each walk.
    icu::UnicodeString chars(false, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()));
    lines->setText(chars);
    for (int32_t at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) out[static_cast<size_t>(at)] = true;
    return out;
}

// --- fixed advance

CGFloat FixedAdvanceTextMeasurer::widthOfText(const std::string& text, const UIFont& font) {
    // With size 10 and fraction 0.5, "a中" is 5 + 10 = 15 wide. Line ends take no width.
    CGFloat w = 0;
    for (auto& cp : decode(text)) {
        if (cp.value == '\n' || cp.value == '\r') continue;
        w += isWide(cp.value) ? font.pointSize() : font.pointSize() * fraction_;
    }
    return w;
}

FontMetrics FixedAdvanceTextMeasurer::metricsOfFont(const UIFont& font) {
    CGFloat s = font.pointSize();
    // The values are positional and must follow the field order of FontMetrics.
    return {s, -0.2 * s, 0, 1.2 * s, 0.7 * s, 0.5 * s};
}

// --- pango

struct PangoTextMeasurer::State {
    // Guards the layout and both caches, since measuring changes the layout's font and text. It is
    // not recursive, so widthOfText and metricsOfFont must not call each other while holding it.
    std::mutex mutex;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoLayout* layout = nullptr;
    std::string family;
    std::unordered_map<std::string, CGFloat> widths;
    std::unordered_map<std::string, FontMetrics> metrics;
};

// The caller frees the description. The absolute size is in pango units, not scaled by screen
// resolution: 17 points are 17 × 1024 = 17408.
PangoFontDescription* uikit_detail::describeFont(const std::string& family, const UIFont& font) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, family.c_str());
    pango_font_description_set_weight(d, font.isBold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, font.pointSize() * PANGO_SCALE);
    return d;
}

namespace {
using uikit_detail::describeFont;

// The mutex covers `started` and `thread`. Whoever sets `started` does the load, so it runs once
// whether it begins in the background or in the first pango measurer.
struct FontConfigurationLoad {
    std::mutex mutex;
    bool started = false;
    std::thread thread;
};
// Never destroyed: a load still running at exit must not meet a joinable thread's destructor.
FontConfigurationLoad& fontConfigurationLoad() {
    static auto* load = new FontConfigurationLoad;
    return *load;
}
// Makes the system's configuration fontconfig's current one, before pango asks for it.
void makeFontConfigurationCurrent() {
    FcConfig* config = uikit_detail::loadSystemFontConfiguration();
    // The current configuration holds its own reference.
    if (config && FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    if (config) FcConfigDestroy(config);
    // Falls back to fontconfig's own initialisation when the configuration could not be built or
    // made current.
    FcInit();
}
// A pango font map made during a load would load the configuration a second time on its own;
// one made before any load would load it the slower way.
void waitForFontConfiguration() {
    auto& load = fontConfigurationLoad();
    std::lock_guard lock(load.mutex);
    if (!load.started) {
        load.started = true;
        makeFontConfigurationCurrent();
    }
    // Joins with the mutex held, so the loading thread must never take it. Later callers find the
    // thread no longer joinable and go straight on.
    if (load.thread.joinable()) load.thread.join();
}
}  // namespace

// The caller owns the result and releases it with FcConfigDestroy. Null means that parsing failed,
// no cache folder is configured or the font set could not be built.
FcConfig* uikit_detail::loadSystemFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    // Without a cache folder every process would scan the font files themselves.
    FcStrList* caches = nullptr;
    bool loaded =
        FcConfigParseAndLoad(config, nullptr, FcTrue) && (caches = FcConfigGetCacheDirs(config)) && FcStrListNext(caches);
    if (caches) FcStrListDone(caches);
    if (loaded && FcConfigBuildFonts(config)) return config;
    FcConfigDestroy(config);
    return nullptr;
}

void TextMeasurer::loadFontConfigurationInBackground() {
    auto& load = fontConfigurationLoad();
    std::lock_guard lock(load.mutex);
    if (load.started) return;
    load.started = true;
    load.thread = std::thread(makeFontConfigurationCurrent);
}

PangoTextMeasurer::PangoTextMeasurer() : state_(std::make_unique<State>()) {
    // Must come before the pango layout is created, as that brings in the font map and with it the
    // configuration.
    waitForFontConfiguration();
    state_->family = Settings::shared()->string("uikit.fontFamily", "Noto Sans CJK SC");
    // Nothing is drawn on this surface; it only gives pango a cairo context to measure with.
    state_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    state_->cr = cairo_create(state_->surface);
    state_->layout = pango_cairo_create_layout(state_->cr);
    // Glyphs advance by their fractional widths, as the phone lays text out: rounded to whole
    // points on this one-point surface, four 17.6-point characters measured 72 points, not 70.3.
    pango_context_set_round_glyph_positions(pango_layout_get_context(state_->layout), FALSE);
    // The layout keeps results computed from its context, so it has to be told when the context's
    // settings change.
    pango_layout_context_changed(state_->layout);
}

PangoTextMeasurer::~PangoTextMeasurer() {
    if (state_->layout) g_object_unref(state_->layout);
    if (state_->cr) cairo_destroy(state_->cr);
    if (state_->surface) cairo_surface_destroy(state_->surface);
}

CGFloat PangoTextMeasurer::widthOfText(const std::string& text, const UIFont& font) {
    if (text.empty() || font.pointSize() <= 0) return 0;
    std::lock_guard lock(state_->mutex);
    std::string key = fontKey(font) + '\x1f' + text;
    if (auto it = state_->widths.find(key); it != state_->widths.end()) return it->second;
    PangoFontDescription* d = describeFont(state_->family, font);
    pango_layout_set_font_description(state_->layout, d);
    pango_font_description_free(d);
    // A width of -1 turns off pango's own wrapping.
    pango_layout_set_width(state_->layout, -1);
    pango_layout_set_text(state_->layout, text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical;
    // The logical rectangle counts the advance of spaces, which the ink rectangle would leave out.
    pango_layout_get_extents(state_->layout, nullptr, &logical);
    CGFloat w = static_cast<CGFloat>(logical.width) / PANGO_SCALE;
    // Bounds the cache by emptying it whole, which needs no record of use; widths are simply
    // measured again.
    if (state_->widths.size() > 50000) state_->widths.clear();
    state_->widths.emplace(std::move(key), w);
    return w;
}

FontMetrics PangoTextMeasurer::metricsOfFont(const UIFont& font) {
    std::lock_guard lock(state_->mutex);
    std::string key = fontKey(font);
    if (auto it = state_->metrics.find(key); it != state_->metrics.end()) return it->second;
    PangoFontDescription* d = describeFont(state_->family, font);
    PangoContext* context = pango_layout_get_context(state_->layout);
    FontMetrics out;
    // The ascent and descent pango reports for a font are its first font's, as cairo gives them
    // (rounded when metrics are hinted). Asking pango for its metrics also lays out a sample text
    // for the average character widths, which are not used here and cost more than the font itself.
    PangoFont* first = pango_context_load_font(context, d);
    cairo_scaled_font_t* scaled =
        first && PANGO_IS_CAIRO_FONT(first) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(first)) : nullptr;
    if (scaled) {
        cairo_font_extents_t extents;
        cairo_scaled_font_extents(scaled, &extents);
        // In pango's units, as pango gives them.
        out.ascender = std::round(extents.ascent * PANGO_SCALE) / PANGO_SCALE;
        // Cairo gives the descent as a positive distance, while FontMetrics wants it negative.
        out.descender = -std::round(extents.descent * PANGO_SCALE) / PANGO_SCALE;
    } else {
        PangoFontMetrics* m = pango_context_get_metrics(context, d, nullptr);
        out.ascender = static_cast<CGFloat>(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
        out.descender = -static_cast<CGFloat>(pango_font_metrics_get_descent(m)) / PANGO_SCALE;
        pango_font_metrics_unref(m);
    }
    // The scaled font belongs to this font, so it is released only after the extents are read.
    if (first) g_object_unref(first);
    // Subtracting the negative descender adds the two: 18 and -5 give 23.
    out.lineHeight = out.ascender - out.descender;
    out.leading = 0;
    // Cap height and x-height are estimates from the ascender, not values read from the font.
    out.capHeight = out.ascender * 0.7;
    out.xHeight = out.ascender * 0.5;
    pango_font_description_free(d);
    state_->metrics.emplace(key, out);
    return out;
}
