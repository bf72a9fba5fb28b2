/*
 * Runs libxml2's push parser over the data and passes what it finds to the delegate as method
 * calls. parse() fills a handler table with Reader's static functions, hangs a Reader on the
 * context and feeds the data in chunks; the event callbacks find that Reader again and call the
 * delegate only while live() holds. error_ and aborted_ are the shared state: once one of them is
 * set, further events are silenced and the feeding loop ends. parse() succeeds only if error_ is
 * still empty at the end.
 */
#include "platform/foundation/coding/NSXMLParser.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <mutex>

namespace {
std::string text(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }
std::string text(const xmlChar* s, int length) { return std::string(reinterpret_cast<const char*>(s), size_t(length)); }

std::string qualified(const xmlChar* prefix, const xmlChar* localname) {
    return prefix ? text(prefix) + ":" + text(localname) : text(localname);
}
}  // namespace

// Lives on parse()'s stack and holds a strong Ref, so the delegate cannot go away in the middle of
// a parse.
struct NSXMLParser::Reader {
    NSXMLParser& parser;
    Ref<NSXMLParserDelegate> delegate;

    static Reader& of(void* ctx) {
        auto* context = static_cast<xmlParserCtxtPtr>(ctx);
        return *static_cast<Reader*>(context->_private);
    }
    // Also false without a delegate; the document is then still checked for well-formedness.
    bool live() const { return delegate && !parser.aborted_ && !parser.error_; }

    static void startDocument(void* ctx) {
        auto& r = of(ctx);
        if (r.live()) r.delegate->parserDidStartDocument(r.parser);
    }
    static void endDocument(void* ctx) {
        auto& r = of(ctx);
        if (r.live()) r.delegate->parserDidEndDocument(r.parser);
    }
    // Without entity substitution the reader hands an attribute's "&" (written "&amp;" or
    // "&#38;") back as "&#38;"; every other reference it has already replaced.
    static std::string attributeValue(std::string value) {
        static const std::string escaped = "&#38;";
        // The search resumes after the "&" just written, so that it cannot join the text behind it
        // into a new reference: "&#38;#38;" becomes "&#38;" and stays so.
        for (size_t at = value.find(escaped); at != std::string::npos; at = value.find(escaped, at + 1))
            value.replace(at, escaped.size(), "&");
        return value;
    }
    static void startElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int, const xmlChar**,
                             int attributeCount, int, const xmlChar** attributes) {
        auto& r = of(ctx);
        if (!r.live()) return;
        std::map<std::string, std::string> values;
        // Five pointers per attribute: local name, prefix, URI, value start, value end.
        for (int i = 0; i < attributeCount; ++i) {
            const xmlChar** a = attributes + 5 * i;
            // For a:id the key is "id" with namespace processing and "a:id" without it.
            std::string name = r.parser.shouldProcessNamespaces ? text(a[0]) : qualified(a[1], a[0]);
            // The value is a slice with no terminating zero, so its length is the end pointer
            // minus the start pointer.
            values[name] = attributeValue(std::string(reinterpret_cast<const char*>(a[3]), size_t(a[4] - a[3])));
        }
        std::string qname = qualified(prefix, localname);
        if (r.parser.shouldProcessNamespaces)
            r.delegate->parser_didStartElement(r.parser, text(localname), text(uri), qname, values);
        else r.delegate->parser_didStartElement(r.parser, qname, "", "", values);
    }
    static void endElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri) {
        auto& r = of(ctx);
        if (!r.live()) return;
        std::string qname = qualified(prefix, localname);
        if (r.parser.shouldProcessNamespaces) r.delegate->parser_didEndElement(r.parser, text(localname), text(uri), qname);
        else r.delegate->parser_didEndElement(r.parser, qname, "", "");
    }
    static void characters(void* ctx, const xmlChar* ch, int length) {
        auto& r = of(ctx);
        // libxml2 may deliver one run of text in several calls, so a delegate has to join the
        // pieces.
        if (r.live()) r.delegate->parser_foundCharacters(r.parser, text(ch, length));
    }
    static void cdata(void* ctx, const xmlChar* value, int length) {
        auto& r = of(ctx);
        if (r.live()) r.delegate->parser_foundCDATA(r.parser, Bytes(value, value + length));
    }
    static void error(void* userData, xmlErrorPtr e) {
        auto* context = static_cast<xmlParserCtxtPtr>(userData);
        auto& r = *static_cast<Reader*>(context->_private);
        // Warnings are passed over, and after the first error or an abort later reports are
        // ignored, so the delegate hears of one error at most.
        if (!e || e->level < XML_ERR_ERROR || r.parser.error_ || r.parser.aborted_) return;
        std::string message = e->message ? e->message : "XML error";
        while (!message.empty() && message.back() == '\n') message.pop_back();
        // Set before the delegate is told, so the error is already in place during that call.
        r.parser.error_ = NSError::errorWithDomain(NSXMLParserErrorDomain, e->code, message);
        r.parser.line_ = e->line;
        if (r.delegate) r.delegate->parser_parseErrorOccurred(r.parser, r.parser.error_);
        xmlStopParser(context);
    }
    // Entities other than the five predefined ones are left out rather than expanded, so a
    // document cannot grow itself by reference.
    static xmlEntityPtr getEntity(void* ctx, const xmlChar* name) {
        if (xmlEntityPtr predefined = xmlGetPredefinedEntity(name)) return predefined;
        (void)ctx;
        return nullptr;
    }
};

NSXMLParser::NSXMLParser(Bytes data) : data_(std::move(data)) {}

bool NSXMLParser::parse() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    error_ = nullptr;
    aborted_ = false;
    Reader reader{*this, delegate.lock()};

    xmlSAXHandler handler{};
    // Without this mark libxml2 would take the table for a SAX1 one and not use startElementNs,
    // endElementNs or serror.
    handler.initialized = XML_SAX2_MAGIC;
    handler.startDocument = Reader::startDocument;
    handler.endDocument = Reader::endDocument;
    handler.startElementNs = Reader::startElement;
    handler.endElementNs = Reader::endElement;
    handler.characters = Reader::characters;
    handler.cdataBlock = Reader::cdata;
    handler.serror = Reader::error;
    handler.getEntity = Reader::getEntity;

    xmlParserCtxtPtr context = xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, nullptr);
    if (!context) {
        error_ = NSError::errorWithDomain(NSXMLParserErrorDomain, NSXMLParserInternalError, "no parser");
        return false;
    }
    // Has to be set before the first chunk, because the callbacks reach the Reader through it.
    context->_private = &reader;
    context->userData = context;  // callbacks receive the context; the reader hangs off it
    xmlCtxtUseOptions(context, XML_PARSE_NONET);
    context_ = context;
    if (data_.empty()) {
        error_ = NSError::errorWithDomain(NSXMLParserErrorDomain, NSXMLParserEmptyDocumentError, "empty document");
        if (reader.delegate) reader.delegate->parser_parseErrorOccurred(*this, error_);
    } else {
        // In chunks, so an abort from a delegate call takes effect before the rest is read.
        constexpr size_t kChunk = 64 * 1024;
        for (size_t at = 0; at < data_.size() && !aborted_ && !error_; at += kChunk) {
            size_t n = std::min(kChunk, data_.size() - at);
            // 150000 bytes go in as 65536, 65536 and 18928; the flag on the third tells libxml2
            // that the document is complete, which lets it report unclosed elements.
            bool last = at + n == data_.size();
            xmlParseChunk(context, reinterpret_cast<const char*>(data_.data() + at), int(n), last);
        }
    }
    // Covers a document that libxml2 found not well formed without error() having recorded why.
    if (!error_ && !aborted_ && !context->wellFormed)
        error_ = NSError::errorWithDomain(NSXMLParserErrorDomain, context->errNo ? context->errNo : 1, "not well formed");
    if (!line_) line_ = xmlSAX2GetLineNumber(context);
    // Cleared before the context is freed, so a later abortParsing() does not touch freed memory.
    context_ = nullptr;
    xmlFreeParserCtxt(context);
    // An abort makes parse() return false, but an error recorded earlier is kept.
    if (aborted_ && !error_)
        error_ = NSError::errorWithDomain(NSXMLParserErrorDomain, NSXMLParserDelegateAbortedParseError, "aborted");
    return !error_;
}

void NSXMLParser::abortParsing() {
    // This flag silences later events and ends the loop in parse(). Set while no parse is running
    // it has no effect on the next one, since parse() clears it.
    aborted_ = true;
    if (context_) xmlStopParser(static_cast<xmlParserCtxtPtr>(context_));
}
