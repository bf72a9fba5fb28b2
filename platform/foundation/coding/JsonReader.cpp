#include "platform/foundation/coding/JsonReader.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {
// A reader of JSON text straight into the value, with the grammar, the UTF-8 check and the number
// types of the library's own reader: a BOM skipped, positive integers unsigned and negative ones
// signed, either becoming a double past 64 bits, a double past its range refused, a NUL after the
// value ending the text. A repeated key keeps its first place and takes its last value; nesting
// past kJsonMaxDepth is refused. Runs of plain text are copied at once rather than byte by byte,
// and each container is made at its full size when it closes: several times faster than the
// library's reader on the client's replies.
class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool read(Json& root) {
        if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
                return fail("invalid BOM");
            p_ += 3;
        }
        for (;;) {
            skipSpace();
            if (p_ == end_) return fail("unexpected end of input; expected a value");
            Json value;
            switch (*p_) {
                case '{':
                case '[': {
                    bool object = *p_ == '{';
                    if (levels_.size() >= size_t(kJsonMaxDepth)) return tooDeep();
                    ++p_;
                    skipSpace();
                    if (p_ < end_ && *p_ == (object ? '}' : ']')) {
                        ++p_;
                        value = object ? Json::object() : Json::array();
                        break;
                    }
                    levels_.push_back({object, object ? members_.size() : elements_.size(), 0, {}});
                    if (object && !readKey(levels_.back())) return false;
                    continue;
                }
                case '"': {
                    std::string text;
                    if (!readString(text)) return false;
                    value = std::move(text);
                    break;
                }
                case 't':
                    if (!literal("true")) return false;
                    value = true;
                    break;
                case 'f':
                    if (!literal("false")) return false;
                    value = false;
                    break;
                case 'n':
                    if (!literal("null")) return false;
                    break;
                default:
                    if (!readNumber(value)) return false;
            }
            // After a value: the next member or element, or the ends of the containers it closes.
            for (;;) {
                if (levels_.empty()) {
                    skipSpace();
                    // A NUL ends the text, as it does for the library's reader (C strings, padded frames).
                    if (p_ != end_ && *p_ != '\0') return fail("unexpected text after the value");
                    root = std::move(value);
                    return true;
                }
                Level& top = levels_.back();
                if (top.object) members_[top.slot].second = std::move(value);
                else elements_.push_back(std::move(value));
                skipSpace();
                if (p_ == end_) return fail("unexpected end of input");
                if (*p_ == ',') {
                    ++p_;
                    if (top.object && !readKey(top)) return false;
                    break;
                }
                if (*p_ != (top.object ? '}' : ']')) return fail(top.object ? "expected ',' or '}'" : "expected ',' or ']'");
                ++p_;
                value = close(top);
                levels_.pop_back();
            }
        }
    }

    std::string error;

private:
    // An open array or object: its values so far are on the reader's stacks from `first` on, so
    // each container is made once at its full size when it closes.
    struct Level {
        bool object;
        size_t first;
        size_t slot;  // the member whose value comes next
        // Past a few members a repeated key is found by an index rather than by a scan.
        std::unordered_map<std::string, size_t> index;
    };
    static constexpr size_t kScannedMembers = 24;

    bool fail(const char* what) {
        if (error.empty()) error = std::string("syntax error: ") + what + " at byte " + std::to_string(offset());
        return false;
    }
    size_t offset() const { return static_cast<size_t>(p_ - start_); }

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return fail("invalid literal");
        p_ += word.size();
        return true;
    }

    bool tooDeep() {
        error = "too many nested arrays or objects";
        return false;
    }
    Json close(const Level& top) {
        if (!top.object) {
            Json list(Json::value_t::array);
            auto& items = list.get_ref<Json::array_t&>();
            items.assign(std::make_move_iterator(elements_.begin() + static_cast<std::ptrdiff_t>(top.first)),
                         std::make_move_iterator(elements_.end()));
            elements_.resize(top.first);
            return list;
        }
        Json object(Json::value_t::object);
        auto& items = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
        items.reserve(members_.size() - top.first);
        for (size_t i = top.first; i < members_.size(); ++i)
            items.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
        members_.resize(top.first);
        return object;
    }
    // Reads `"key" :` of the open object and points its slot at that member; a repeated key
    // keeps its first place and takes its last value.
    bool readKey(Level& top) {
        skipSpace();
        if (p_ == end_ || *p_ != '"') return fail("expected a member's key");
        std::string key;
        if (!readString(key)) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return fail("expected ':'");
        ++p_;
        size_t count = members_.size() - top.first;
        if (count < kScannedMembers) {
            for (size_t i = top.first; i < members_.size(); ++i)
                if (members_[i].first == key) {
                    top.slot = i;
                    return true;
                }
        } else {
            if (top.index.empty())
                for (size_t i = top.first; i < members_.size(); ++i) top.index.emplace(members_[i].first, i);
            auto [it, added] = top.index.try_emplace(key, members_.size());
            if (!added) {
                top.slot = it->second;
                return true;
            }
        }
        top.slot = members_.size();
        members_.emplace_back(std::move(key), Json());
        return true;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool readHex4(unsigned& out) {
        if (end_ - p_ < 4) return fail("incomplete \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int d = hexDigit(p_[i]);
            if (d < 0) return fail("invalid \\u escape");
            out = out * 16 + static_cast<unsigned>(d);
        }
        p_ += 4;
        return true;
    }
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // The length of the well-formed UTF-8 sequence at p_ (RFC 3629: no overlong forms, no
    // surrogates, nothing past U+10FFFF), or 0.
    size_t utf8Length() const {
        auto byte = [&](size_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u; };
        auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
        unsigned b0 = byte(0);
        if (in(b0, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
            return in(byte(1), lo, hi) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
            return in(byte(1), lo, hi) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }
    // p_ at the opening quote.
    bool readString(std::string& out) {
        ++p_;
        for (;;) {
            const char* run = p_;
            while (p_ < end_) {
                unsigned char c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20) break;
                if (c < 0x80) {
                    ++p_;
                    continue;
                }
                size_t n = utf8Length();
                if (!n) return fail("invalid UTF-8 in a string");
                p_ += n;
            }
            out.append(run, static_cast<size_t>(p_ - run));
            if (p_ == end_) return fail("unterminated string");
            char c = *p_;
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c != '\\') return fail("control character in a string");
            ++p_;
            if (p_ == end_) return fail("unterminated string");
            switch (*p_++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!readHex4(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a low surrogate without its high one");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail("a high surrogate without its low one");
                        p_ += 2;
                        if (!readHex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("a high surrogate without its low one");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default: return fail("invalid escape");
            }
        }
    }

    bool readNumber(Json& out) {
        const char* begin = p_;
        auto digits = [&] {
            const char* from = p_;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ > from;
        };
        bool negative = p_ < end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return fail("invalid value");
        if (*p_ == '0') ++p_;
        else digits();
        bool integral = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (!digits()) return fail("a fraction without digits");
            integral = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return fail("an exponent without digits");
            integral = false;
        }
        if (integral) {
            if (negative) {
                int64_t v = 0;
                if (std::from_chars(begin, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            } else {
                uint64_t v = 0;
                if (std::from_chars(begin, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            }
        }
        double v = 0;
        auto [end, ec] = std::from_chars(begin, p_, v);
        if (ec == std::errc::result_out_of_range) v = cDouble(begin, p_);  // tiny values, as strtod gives them
        else if (ec != std::errc() || end != p_) return fail("invalid number");
        if (!std::isfinite(v)) return fail("number overflow");
        out = v;
        return true;
    }
    // strtod in the C locale, whatever the process's locale says of the decimal point.
    static double cDouble(const char* begin, const char* end) {
        static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        std::string token(begin, end);
        return c ? strtod_l(token.c_str(), nullptr, c) : std::strtod(token.c_str(), nullptr);
    }

    const char* p_;
    const char* end_;
    const char* start_ = p_;
    std::vector<Level> levels_;
    std::vector<Json> elements_;
    std::vector<std::pair<std::string, Json>> members_;
};
}  // namespace

Json jsonParse(std::string_view text, std::string* error) {
    Json root;
    Reader reader(text);
    if (!reader.read(root)) {
        if (error) *error = reader.error.empty() ? "not JSON" : reader.error;
        return Json(Json::value_t::discarded);
    }
    return root;
}

Json jsonParse(const std::vector<uint8_t>& data, std::string* error) {
    return jsonParse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
}

void jsonRemoveNulls(Json& value) {
    std::vector<Json*> pending;
    pending.reserve(32);  // a reply's objects, most of the time without growing
    pending.push_back(&value);
    while (!pending.empty()) {
        Json* v = pending.back();
        pending.pop_back();
        if (v->is_array()) {
            for (auto& e : *v) pending.push_back(&e);
        } else if (v->is_object()) {
            auto& members = v->get_ref<Json::object_t&>();
            bool anyNull = false;
            for (auto& m : members) anyNull |= m.second.is_null();
            if (anyNull) {
                // Rebuilt by appending: the keys are already unique, and erasing one by one
                // would cost a pass over the members per null.
                Json::object_t kept;
                auto& list = static_cast<Json::object_t::Container&>(kept);
                list.reserve(members.size());
                for (auto& m : members)
                    if (!m.second.is_null()) list.emplace_back(m.first, std::move(m.second));
                members = std::move(kept);
            }
            for (auto& m : members) pending.push_back(&m.second);
        }
    }
}
