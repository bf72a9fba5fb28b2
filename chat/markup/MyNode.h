#pragma once
// One element of a notification's markup: its name, attributes and children in document
// order (texts and elements), and its parent.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/NSObject.h"

class MyNode : public NSObject {
public:
    using Child = std::variant<std::string, Ref<MyNode>>;

    std::string nodeName;
    std::map<std::string, std::string> nodeAttributes;
    std::optional<std::vector<Child>> storageMutableArray;  // made on the first append
    Weak<MyNode> superNode;

    void appNode(const Ref<MyNode>& node);
    void appValue(const std::string& text);
    // The first child element of that name; nothing for no name or no match.
    Ref<MyNode> getSonNodeByNodeName(const std::string& name) const;
    // The direct text children joined ("" without any).
    std::string getNodeValue() const;
    std::vector<Child> getSonArray() const { return storageMutableArray.value_or(std::vector<Child>{}); }
};
