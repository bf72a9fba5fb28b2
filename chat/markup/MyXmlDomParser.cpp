/*
 * Builds a node tree from parser callbacks. parserStr passes its bytes to parserData, which parses
 * synchronously with this object as delegate. cursorNode marks the open element and cacheStr
 * gathers its text until the next tag; the path lookups read the tree afterwards from rootNode.
 */
#include "chat/markup/MyXmlDomParser.h"

bool MyXmlDomParser::parserStr(const std::string& text) { return parserData(Bytes(text.begin(), text.end())); }

bool MyXmlDomParser::parserData(const Bytes& data) {
    auto parser = make<NSXMLParser>(data);
    parser->delegate = self<MyXmlDomParser>();
    return parser->parse();
}

void MyXmlDomParser::flushText() {
    auto cursor = cursorNode.lock();
    if (cursor && !cacheStr.empty()) cursor->appValue(cacheStr);
    cacheStr.clear();
}

void MyXmlDomParser::parser_didStartElement(NSXMLParser&, const std::string& elementName, const std::string&, const std::string&,
                                            const std::map<std::string, std::string>& attributes) {
    auto node = make<MyNode>();
    node->nodeName = elementName;
    node->nodeAttributes = attributes;
    // Taken only while empty, so a second text in the same parser would still answer with the
    // first root.
    if (!rootNode) rootNode = node;
    if (auto cursor = cursorNode.lock()) {
        // Text before a child goes in ahead of it: for "a<b/>c" the order is "a", b, "c".
        flushText();
        node->superNode = cursor;
        cursor->appNode(node);
    }
    cursorNode = node;
}

void MyXmlDomParser::parser_didEndElement(NSXMLParser&, const std::string&, const std::string&, const std::string&) {
    flushText();
    if (auto cursor = cursorNode.lock()) cursorNode = cursor->superNode;
}

// One run of text can arrive in several calls, hence the append.
void MyXmlDomParser::parser_foundCharacters(NSXMLParser&, const std::string& text) { cacheStr += text; }

Ref<MyNode> MyXmlDomParser::getNodeByPath(const std::string& path) const {
    if (!rootNode) return nullptr;
    Ref<MyNode> node;
    size_t start = 0;
    // With "a.b", "a" is checked against the root and "b" is looked up below it. The <= lets "a."
    // still look up its empty last name.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        node = node ? node->getSonNodeByNodeName(name) : (name == rootNode->nodeName ? rootNode : nullptr);
        if (!node) return nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node;
}

std::optional<std::string> MyXmlDomParser::getNodeValueByPath(const std::string& path) const {
    auto node = getNodeByPath(path);
    if (!node) return std::nullopt;
    return node->getNodeValue();
}
