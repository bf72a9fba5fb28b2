#pragma once
// Reads a notification's markup into a tree of MyNode: the first element is the root, texts
// and elements are children in document order, CDATA is dropped. One parser per text.

#include <optional>
#include <string>

#include "chat/markup/MyNode.h"
#include "platform/foundation/coding/NSXMLParser.h"

class MyXmlDomParser : public NSObject, public NSXMLParserDelegate {
public:
    // True when the text (as UTF-8) is well-formed.
    bool parserStr(const std::string& text);
    bool parserData(const Bytes& data);

    Ref<MyNode> getRootNode() const { return rootNode; }
    // Names joined by "."; the first must be the root's, each further one picks the first
    // child element of that name.
    Ref<MyNode> getNodeByPath(const std::string& path) const;
    std::optional<std::string> getNodeValueByPath(const std::string& path) const;

    Ref<MyNode> rootNode;
    std::string cacheStr;
    Weak<MyNode> cursorNode;

    void parser_didStartElement(NSXMLParser& parser, const std::string& elementName, const std::string& namespaceURI,
                                const std::string& qualifiedName, const std::map<std::string, std::string>& attributes) override;
    void parser_didEndElement(NSXMLParser& parser, const std::string& elementName, const std::string& namespaceURI,
                              const std::string& qualifiedName) override;
    void parser_foundCharacters(NSXMLParser& parser, const std::string& text) override;

private:
    void flushText();
};
