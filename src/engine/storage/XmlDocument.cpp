/*
 * Parses XML with pugixml and copies it into plain XmlElement values that outlive the parsed
 * document. ParseXml loads the text, Convert copies it from the root down, and Child and
 * Descendants search the copy. The pointers these two return lead into that tree, so they hold
 * only while it lives unchanged.
 */
#include "engine/storage/XmlDocument.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

/// Documents from outside are small; anything deeper is refused rather than walked.
constexpr int DeepestElement = 64;

// For <a>x<b>y</b></a> the text is "x", the inner markup is "x<b>y</b>", and b becomes the one
// child.
XmlElement Convert(const pugi::xml_node& node, int depth) {
    XmlElement element{node.name(), node.text().get(), {}, {}};
    std::ostringstream inner;
    for (const pugi::xml_node& child : node.children())
        child.print(inner, "", pugi::format_raw);
    element.innerXml = inner.str();
    // The root has depth 0. An element at depth 64 is still copied, with its markup in innerXml,
    // but its list of children stays empty.
    if (depth < DeepestElement)
        for (const pugi::xml_node& child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child, depth + 1));
    return element;
}

void Collect(const XmlElement& element, std::string_view name, std::vector<const XmlElement*>& found) {
    for (const XmlElement& child : element.children) {
        // Added before its own descendants are searched, which gives document order.
        if (child.name == name)
            found.push_back(&child);
        Collect(child, name, found);
    }
}

}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children)
        if (child.name == childName)
            return &child;
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::Descendants(std::string_view elementName) const {
    std::vector<const XmlElement*> found;
    Collect(*this, elementName, found);
    return found;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
    pugi::xml_document document;
    // The default parse leaves doctypes and their entities alone, so nothing outside the text is ever read.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype))
        return std::nullopt;
    const pugi::xml_node root = document.document_element();
    if (!root)
        return std::nullopt;
    return Convert(root, 0);
}

}
