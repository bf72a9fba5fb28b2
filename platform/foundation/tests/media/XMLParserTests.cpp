/*
 * Feeds small documents to the XML parser and compares the delegate calls, recorded as lines of
 * text, with the expected order. The parse() helper sets the options before starting and hands
 * back both recorder and parser, so a test can look at the events and the error. A malformed
 * document must leave exactly one error line and no end line.
 */
#include <gtest/gtest.h>

#include "platform/foundation/coding/NSXMLParser.h"

namespace {
// Copies the text byte for byte, so input that is not UTF-8 reaches the parser unchanged.
Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Writes every event as one line, so a test compares the whole order at once.
class Recorder : public NSXMLParserDelegate {
public:
    std::vector<std::string> events;
    // Empty means never abort, since an element name is not empty.
    std::string abortAt;
    void parserDidStartDocument(NSXMLParser&) override { events.push_back("begin"); }
    void parserDidEndDocument(NSXMLParser&) override { events.push_back("end"); }
    void parser_didStartElement(NSXMLParser& parser, const std::string& name, const std::string& uri, const std::string& qname,
                                const std::map<std::string, std::string>& attributes) override {
        std::string line = "<" + name;
        if (!uri.empty()) line += " {" + uri + "} " + qname;
        // The map is sorted by name, so id comes before type even where the document has them the
        // other way round.
        for (auto& [k, v] : attributes) line += " " + k + "=" + v;
        events.push_back(line);
        // The line is recorded first, so the aborting element itself appears in the events.
        if (name == abortAt) parser.abortParsing();
    }
    void parser_didEndElement(NSXMLParser&, const std::string& name, const std::string&, const std::string&) override {
        events.push_back("/" + name);
    }
    // Stored text is wrapped in quotes, and a new piece goes in just before the closing one: "Hi "
    // followed by & becomes "Hi &". The leading quote is what marks a text line, so no other event
    // may begin with one.
    void parser_foundCharacters(NSXMLParser&, const std::string& s) override {
        // Text may arrive in pieces; join neighbouring pieces.
        if (!events.empty() && events.back().starts_with("\"")) events.back().insert(events.back().size() - 1, s);
        else events.push_back("\"" + s + "\"");
    }
    void parser_foundCDATA(NSXMLParser&, const Bytes& block) override {
        events.push_back("cdata:" + std::string(block.begin(), block.end()));
    }
    void parser_parseErrorOccurred(NSXMLParser&, const Ref<NSError>& error) override {
        events.push_back("error:" + std::to_string(error->code));
    }
};

// Holding the recorder and the parser keeps both alive after parse() returns.
struct Run {
    bool ok;
    std::shared_ptr<Recorder> recorder;
    Ref<NSXMLParser> parser;
};

Run parse(const std::string& xml, bool namespaces = false, const std::string& abortAt = "") {
    auto recorder = std::make_shared<Recorder>();
    recorder->abortAt = abortAt;
    auto parser = make<NSXMLParser>(bytes(xml));
    parser->shouldProcessNamespaces = namespaces;
    parser->delegate = recorder;
    bool ok = parser->parse();
    return {ok, recorder, parser};
}

using Events = std::vector<std::string>;

TEST(NSXMLParser, ReportsEventsInDocumentOrder) {
    auto run = parse(
        R"(<msg type="rich" id="7"><title>Hi &amp; bye</title><body><![CDATA[<b>raw</b>]]></body><img src="a.png"/></msg>)");
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.parser->parserError(), nullptr);
    EXPECT_EQ(run.recorder->events, (Events{"begin", "<msg id=7 type=rich", "<title", "\"Hi & bye\"", "/title", "<body",
                                            "cdata:<b>raw</b>", "/body", "<img src=a.png", "/img", "/msg", "end"}));
}

TEST(NSXMLParser, AttributeValuesHoldTheirCharactersNotReferences) {
    struct Case {
        const char* xml;
        const char* element;
    } cases[] = {
        {R"(<a href="x?a=1&amp;b=2"/>)", "<a href=x?a=1&b=2"},
        {R"(<a href="&#38;&#x26;&lt;&gt;&quot;&apos;"/>)", "<a href=&&<>\"'"},
        {R"(<a href="&amp;#38;"/>)", "<a href=&#38;"},
    };
    for (const auto& c : cases) {
        auto run = parse(c.xml);
        ASSERT_TRUE(run.ok) << c.xml;
        // Event 0 is the document's start, so the element is at 1. References are resolved once:
        // &amp;#38; becomes &#38; and not a bare &.
        EXPECT_EQ(run.recorder->events.at(1), c.element) << c.xml;
    }
}

TEST(NSXMLParser, NamesWithAndWithoutNamespaceProcessing) {
    const std::string xml = R"(<r:root xmlns:r="urn:q"><r:item/></r:root>)";
    EXPECT_EQ(parse(xml, false).recorder->events, (Events{"begin", "<r:root", "<r:item", "/r:item", "/r:root", "end"}));
    // With processing on, the name is the local part and the prefixed form moves to the qualified
    // name; with it off, the prefix stays in the name.
    EXPECT_EQ(parse(xml, true).recorder->events,
              (Events{"begin", "<root {urn:q} r:root", "<item {urn:q} r:item", "/item", "/root", "end"}));
}

TEST(NSXMLParser, MalformedInputFailsWithOneErrorAndStops) {
    struct Case {
        std::string xml;
        long code;
    } cases[] = {
        {"<a><b></a>", NSXMLParserTagNameMismatchError},
        {"<a>", NSXMLParserPrematureDocumentEndError},
        {"", NSXMLParserEmptyDocumentError},
        {"<a>&undefined;</a>", 26},           // an entity that is not declared
        {"<a x='1' x='2'/>", 42},             // an attribute given twice
        {std::string("<a>\xff\xfe</a>"), 9},  // not UTF-8
    };
    for (const auto& c : cases) {
        auto run = parse(c.xml);
        EXPECT_FALSE(run.ok) << c.xml;
        // The next lines dereference the error, so the test must stop here if there is none.
        ASSERT_NE(run.parser->parserError(), nullptr) << c.xml;
        EXPECT_EQ(run.parser->parserError()->domain, NSXMLParserErrorDomain);
        EXPECT_EQ(run.parser->parserError()->code, c.code) << c.xml;
        auto& events = run.recorder->events;
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.starts_with("error:"); }), 1) << c.xml;
        EXPECT_EQ(std::find(events.begin(), events.end(), "end"), events.end()) << c.xml;
    }
}

TEST(NSXMLParser, AbortFromTheDelegateStopsTheEvents) {
    auto run = parse("<a><b/><c/><d/></a>", false, "b");
    EXPECT_FALSE(run.ok);
    // An abort is a failure with its own code, so it can be told from malformed input.
    EXPECT_EQ(run.parser->parserError()->code, NSXMLParserDelegateAbortedParseError);
    EXPECT_EQ(std::find(run.recorder->events.begin(), run.recorder->events.end(), "<c"), run.recorder->events.end());
}

TEST(NSXMLParser, ExternalEntitiesAreNeverRead) {
    auto run = parse(R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd">]><a>&x;</a>)");
    // The password file has a root: entry on Unix systems, so that text in an event would show the
    // entity had been loaded. Whether the parse succeeds is left open here.
    for (auto& e : run.recorder->events) EXPECT_EQ(e.find("root:"), std::string::npos) << e;
}
}  // namespace
