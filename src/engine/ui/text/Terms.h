#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/scene/System.h"

#include <map>

namespace engine {

class World;

/// The texts under content/terms, in the language of the run, which never changes.
class Terms : public System {
public:
    /// Reads every file, and logs each term that is given twice or lacks a language.
    explicit Terms(World& world);

    /// "en" or "zh".
    const std::string& Language() const { return language; }

    bool Has(std::string_view term) const { return texts.contains(term); }

    /// An unknown term is logged as an error and gives the empty text.
    const std::string& Text(std::string_view term) const;

private:
    void Add(const std::string& term, const Node& translations);

    std::string language;
    std::map<std::string, std::string, std::less<>> texts;
};

/// The term's text in the language of the run; empty for an empty term.
const std::string& Translate(std::string_view term);

/// A field that names a term. Content that names an unknown one is reported at its place.
struct Term {
    std::string name;

    static void Describe(TypeBuilder<Term>& type);

    explicit operator bool() const { return !name.empty(); }
    const std::string& Text() const { return Translate(name); }
};

}
