#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element of an XML document that came from outside, as plain values: its name, its text content, its inner
/// markup and its child elements. No entity of any kind is fetched from elsewhere.
struct XmlElement {
    std::string name;
    std::string text;
    std::string innerXml;
    std::vector<XmlElement> children;

    /// The first child element of the name; null when there is none.
    const XmlElement* Child(std::string_view childName) const;

    /// Every element of the name below this one, at any depth, in document order.
    std::vector<const XmlElement*> Descendants(std::string_view elementName) const;
};

/// The document's root element; nothing when the text is no well-formed XML.
std::optional<XmlElement> ParseXml(std::string_view text);

}
