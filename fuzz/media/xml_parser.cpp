// Rich chat messages through the event-driven XML reader, with a delegate that takes every event.
#include "platform/foundation/coding/NSXMLParser.h"

namespace {
// Counts what the parser reports: one for each start tag, end tag and attribute, plus the length
// of text and CDATA, so empty text adds nothing.
class Sink : public NSXMLParserDelegate {
public:
    size_t events = 0;
    void parser_didStartElement(NSXMLParser&, const std::string&, const std::string&, const std::string&,
                                const std::map<std::string, std::string>& attributes) override {
        events += 1 + attributes.size();
    }
    void parser_didEndElement(NSXMLParser&, const std::string&, const std::string&, const std::string&) override { ++events; }
    void parser_foundCharacters(NSXMLParser&, const std::string& s) override { events += s.size(); }
    void parser_foundCDATA(NSXMLParser&, const Bytes& b) override { events += b.size(); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto sink = std::make_shared<Sink>();
    // The same bytes go through both modes, with a new parser each time so that an error from the
    // first pass cannot show up in the second.
    for (bool namespaces : {false, true}) {
        auto parser = make<NSXMLParser>(Bytes(data, data + size));
        parser->shouldProcessNamespaces = namespaces;
        parser->delegate = sink;
        bool ok = parser->parse();
        // Traps on a mismatch either way: true with an error set, or false with none.
        if (ok == (parser->parserError() != nullptr)) __builtin_trap();  // success and error agree
    }
    return 0;
}
