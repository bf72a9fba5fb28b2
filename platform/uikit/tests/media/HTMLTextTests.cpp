/*
 * Checks that HTML bytes become an attributed string with the expected text, colours and faces,
 * and that bad input gives nil and an error. Markup goes through read(), which encodes it and
 * calls the reader, and runs() flattens the result to one string, so a table row can state the
 * outcome of a whole document. The error cases call the reader directly, because they need raw
 * bytes and options that read() does not take.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/uikit/text/NSAttributedString+HTML.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

namespace {
std::string hex(const Ref<UIColor>& c) {
    if (!c) return "none";
    char buf[8];
    // Eight bytes hold the six digits and the terminator. Channels are fractions, so they are
    // rounded: 128 stored as 128/255 must come back as 80 and not be cut to 7f. Alpha is left out.
    snprintf(buf, sizeof buf, "%02x%02x%02x", int(std::lround(c->red() * 255)), int(std::lround(c->green() * 255)),
             int(std::lround(c->blue() * 255)));
    return buf;
}

// Each run as text, colour and a 'B' for a bold face, joined by " / ".
std::string runs(const Ref<NSAttributedString>& text) {
    std::string out;
    text->enumerateAttributesInRange({0, text->length()}, [&](const NSAttributes& a, NSRange r, bool&) {
        if (!out.empty()) out += " / ";
        out += text->attributedSubstringFromRange(r)->string() + "|" + hex(a.text.foregroundColor);
        if (a.text.font && a.text.font->fontName().find("Bold") != std::string::npos) out += "|B";
    });
    return out;
}

Ref<NSAttributedString> read(const std::string& html, NSStringEncoding encoding = NSUnicodeStringEncoding,
                             Ref<NSError>* error = nullptr) {
    auto data = NSString_dataUsingEncoding(html, encoding);
    // With no encoding in the options the reader must find it from the bytes, so UTF-16 input
    // relies on a byte order mark at its start.
    return NSAttributedString_HTML::initWithData(*data, {NSHTMLTextDocumentType, std::nullopt}, error);
}

// Text with equal attributes is expected as one run. A line break styled like the text after it
// therefore shares that text's run, while the break closing a paragraph that ends in bold stands
// alone in the paragraph's own style.
TEST(HTMLText, SnippetsBecomeRunsOfColourBoldAndLineBreaks) {
    struct Case {
        std::string html;
        std::string expected;
    } cases[] = {
        {"plain", "plain|000000"},
        {"<style>*{color: #9d9e9e}</style>共<strong>3</strong>节课", "共|9d9e9e / 3|9d9e9e|B / 节课|9d9e9e"},
        {"a<b>b</b><br>c", "a|000000 / b|000000|B / \nc|000000"},
        {"<p>one</p><p>two</p>", "one\ntwo\n|000000"},
        {"x<font color=\"#ff0000\">red</font>", "x|000000 / red|ff0000"},
        {"<span style=\"color: rgb(0, 128, 255); font-weight: bold\">s</span>", "s|0080ff|B"},
        {"<span style=\"color:#0f0\">g</span>", "g|00ff00"},
        {"&lt;tag&gt; &amp; &quot;q&quot; &#20013;&nbsp;!", "<tag> & \"q\" 中\u00a0!|000000"},
        {"  lots   of\n\n  space  ", "lots of space |000000"},
        // An inline style beats a rule, a rule beats the tag's colour attribute.
        {"<style>.k{color:blue} *{color:#111111}</style><font color=red class=k>k</font>", "k|0000ff"},
        {"<style>p{color:red}</style><p>a<b style='color:green'>b</b></p>", "a|ff0000 / b|008000|B / \n|ff0000"},
        {"<html><head><title>T</title></head><body>body</body></html>", "body|000000"},
        {"<div>unclosed <b>bold", "unclosed |000000 / bold|000000|B / \n|000000"},
        {"<script>alert(1)</script>safe", "safe|000000"},
    };
    for (const auto& c : cases) {
        Ref<NSError> error;
        auto text = read(c.html, NSUnicodeStringEncoding, &error);
        ASSERT_NE(text, nullptr) << c.html;
        EXPECT_EQ(error, nullptr);
        EXPECT_EQ(runs(text), c.expected) << c.html;
    }
}

TEST(HTMLText, DefaultFontAndUTF8Input) {
    auto text = read("<b>粗</b>细", NSUTF8StringEncoding);
    ASSERT_NE(text, nullptr);
    auto bold = text->attributesAtIndex(0).text.font;
    auto plain = text->attributesAtIndex(1).text.font;
    EXPECT_EQ(bold->fontName(), "TimesNewRomanPS-BoldMT");
    EXPECT_TRUE(bold->isBold());
    EXPECT_EQ(plain->fontName(), NSAttributedString_HTML::kDefaultFontName);
    EXPECT_EQ(plain->pointSize(), NSAttributedString_HTML::kDefaultFontSize);
}

TEST(HTMLText, UnreadableDocumentsGiveAnErrorNotText) {
    struct Case {
        Bytes data;
        NSAttributedStringDocumentOptions options;
    } cases[] = {
        {{}, {}},
        {{0xFF, 0xFE, 0x41}, {}},                                       // UTF-16 with an odd byte count
        {{0xFF, 0xFE, 0x00, 0xD8}, {}},                                 // a lone surrogate
        {{'a', 0xC3}, {NSHTMLTextDocumentType, NSUTF8StringEncoding}},  // cut UTF-8
        {{'a'}, {"NSRTF", std::nullopt}},
    };
    for (const auto& c : cases) {
        // A fresh error per case keeps an earlier failure from counting for a later one.
        Ref<NSError> error;
        EXPECT_EQ(NSAttributedString_HTML::initWithData(c.data, c.options, &error), nullptr);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->domain, NSCocoaErrorDomain);
    }
}

// Builds 40000 nested elements, none of them closed. The reader stops descending at a fixed depth,
// so the word at the bottom may be dropped; the test asks for a result, not for the text.
TEST(HTMLText, DeepNestingIsReadWithoutRunningOutOfStack) {
    std::string html;
    for (int i = 0; i < 20000; ++i) html += "<span><b>";
    html += "deep";
    auto text = read(html, NSUTF8StringEncoding);
    ASSERT_NE(text, nullptr);
}
}  // namespace
