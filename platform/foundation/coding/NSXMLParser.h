#pragma once
// An event-driven XML reader: the delegate hears the document's elements, text and CDATA
// in order, and at most one error, after which parsing stops. External entities and DTDs
// are never fetched, so a document cannot make the reader touch the network or files.

#include <map>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

inline constexpr const char* NSXMLParserErrorDomain = "NSXMLParserErrorDomain";

// The platform's codes are those of the underlying reader; these are the ones callers name.
enum NSXMLParserError : long {
    NSXMLParserInternalError = 1,
    NSXMLParserEmptyDocumentError = 4,
    NSXMLParserPrematureDocumentEndError = 5,
    NSXMLParserTagNameMismatchError = 76,
    NSXMLParserDelegateAbortedParseError = 512,
};

class NSXMLParser;

class NSXMLParserDelegate {
public:
    virtual ~NSXMLParserDelegate() = default;
    virtual void parserDidStartDocument(NSXMLParser&) {}
    virtual void parserDidEndDocument(NSXMLParser&) {}
    virtual void parser_didStartElement(NSXMLParser&, const std::string& /*elementName*/, const std::string& /*namespaceURI*/,
                                        const std::string& /*qualifiedName*/,
                                        const std::map<std::string, std::string>& /*attributes*/) {}
    virtual void parser_didEndElement(NSXMLParser&, const std::string& /*elementName*/, const std::string& /*namespaceURI*/,
                                      const std::string& /*qualifiedName*/) {}
    // Text may come in several pieces for one text node.
    virtual void parser_foundCharacters(NSXMLParser&, const std::string& /*string*/) {}
    virtual void parser_foundCDATA(NSXMLParser&, const Bytes& /*CDATABlock*/) {}
    virtual void parser_parseErrorOccurred(NSXMLParser&, const Ref<NSError>& /*parseError*/) {}
};

class NSXMLParser : public NSObject {
public:
    explicit NSXMLParser(Bytes data);

    Weak<NSXMLParserDelegate> delegate;
    // With namespaces on, element names are local names and the URI is reported; off, the
    // element name is the qualified name as written and the URI is empty.
    bool shouldProcessNamespaces = false;

    // Runs the whole document through the delegate; false after an error or an abort.
    bool parse();
    // From a delegate call: stops at once; parse() then fails with the aborted code.
    void abortParsing();
    Ref<NSError> parserError() const { return error_; }
    long lineNumber() const { return line_; }

private:
    struct Reader;
    friend struct Reader;
    Bytes data_;
    Ref<NSError> error_;
    long line_ = 0;
    bool aborted_ = false;
    void* context_ = nullptr;  // the running reader's context while parse() runs
};
