/*
 * Maps described values to XML elements and back by way of pugixml trees. WriteElement and
 * ReadElement follow the type description recursively and must agree on names: a field's element
 * is looked up by the field, a list item by its type. An optional is told by presence alone, as an
 * empty one writes no element and any element found fills it.
 */
#include "engine/storage/Records.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace engine {

namespace {

using Kind = ValueType::Kind;

void WriteElement(pugi::xml_node parent, const std::string& name, const ValueType& type, const void* value) {
    if (type.kind == Kind::Optional) {
        if (type.size(value) > 0)
            WriteElement(parent, name, type.element(), ItemOf(type, value, 0));
        return;
    }
    pugi::xml_node element = parent.append_child(name.c_str());
    if (type.kind == Kind::Record) {
        for (const FieldInfo& field : type.record().fields)
            if (IsRecordable(*field.type))
                WriteElement(element, field.name, *field.type, field.In(value));
    } else if (type.kind == Kind::List) {
        for (size_t index = 0; index < type.size(value); ++index)
            WriteElement(element, type.element().Name(), type.element(), ItemOf(type, value, index));
    } else if (const std::string text = type.Format(value); !text.empty()) {
        element.text().set(text.c_str());
    }
}

void ReadElement(pugi::xml_node element, const ValueType& type, void* value) {
    // A nil element leaves the value as it was; in a list, the default item already added for it
    // stays.
    if (element.attribute("xsi:nil").as_bool())
        return;
    if (type.kind == Kind::Record) {
        // Goes by the fields rather than the elements, so the order in the document does not
        // matter, and of several elements with one name the first is read.
        for (const FieldInfo& field : type.record().fields)
            if (const pugi::xml_node child = element.child(field.name.c_str()); child && IsRecordable(*field.type))
                ReadElement(child, *field.type, field.In(value));
    } else if (type.kind == Kind::Optional) {
        // Gives the optional a default element to read into.
        type.resize(value, 1);
        ReadElement(element, type.element(), type.at(value, 0));
    } else if (type.kind == Kind::List) {
        const std::string itemName = type.element().Name();
        // The items read replace the old ones. Elements with another name than the item type's are
        // skipped.
        type.resize(value, 0);
        for (const pugi::xml_node item : element.children(itemName.c_str()))
            ReadElement(item, type.element(), AppendItem(type, value));
    } else if (!type.Parse(value, element.text().get())) {
        throw RecordError(fmt::format("<{}> holds no {}", element.name(), type.Name()));
    }
}

}

std::string WriteXml(const ValueType& type, const void* value) {
    pugi::xml_document document;
    WriteElement(document, type.Name(), type, value);
    pugi::xml_node root = document.document_element();
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    // Declares the prefix of the xsi:nil attribute that ReadElement looks for.
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    std::ostringstream text;
    // Saving also puts an XML declaration in front. The two-space indentation does no harm, as
    // ReadXml drops white space between elements.
    document.save(text, "  ");
    return text.str();
}

void ReadXml(const ValueType& type, void* value, std::string_view text) {
    // The text is UTF-8 by now, whatever its declaration says.
    pugi::xml_document document;
    // The extra flag keeps white space that is an element's only content, so a text of two spaces
    // survives, while the default parse would drop it.
    const auto parsed = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        throw RecordError(parsed.description());
    // Checked before anything is read, so a document of another type leaves the value untouched.
    if (type.Name() != document.document_element().name())
        throw RecordError(fmt::format("expected <{}>", type.Name()));
    ReadElement(document.document_element(), type, value);
}

}
