/*
 * Builds and reads the ordered children of one markup element; texts and elements share one list,
 * which keeps their document order, and lookups look only at direct children.
 */
#include "chat/markup/MyNode.h"

void MyNode::appNode(const Ref<MyNode>& node) {
    if (!node) return;
    if (!storageMutableArray) storageMutableArray.emplace();
    storageMutableArray->push_back(node);
}

void MyNode::appValue(const std::string& text) {
    if (!storageMutableArray) storageMutableArray.emplace();
    storageMutableArray->push_back(text);
}

Ref<MyNode> MyNode::getSonNodeByNodeName(const std::string& name) const {
    if (name.empty() || !storageMutableArray) return nullptr;
    for (const auto& child : *storageMutableArray)
        if (const auto* node = std::get_if<Ref<MyNode>>(&child); node && *node && (*node)->nodeName == name) return *node;
    return nullptr;
}

// Text inside child elements is left out: the children "a", an element and "c" give "ac".
std::string MyNode::getNodeValue() const {
    std::string value;
    if (!storageMutableArray) return value;
    for (const auto& child : *storageMutableArray)
        if (const auto* text = std::get_if<std::string>(&child)) value += *text;
    return value;
}
