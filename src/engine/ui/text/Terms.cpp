/*
 * Loads the translated texts and looks them up by term. The constructor fills the map once in the
 * chosen language, and Translate and Term read from it through the current world. References to
 * texts stay valid as long as the Terms object, since nothing is added later.
 */
#include "engine/ui/text/Terms.h"

#include "engine/content/ContentReader.h"
#include "engine/content/Library.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

const std::string NoText;

void ReadTerm(Term& term, const Node& node, ContentReader& reader) {
    if (!node.Text().empty() && !reader.GetWorld().Get<Terms>().Has(node.Text()))
        node.Fail(fmt::format("there is no term '{}'", node.Text()));
    term.name = node.Text();
}

}

// Any language other than "zh" falls back to "en".
Terms::Terms(World& world) : language(world.GetEnvironment().language == "zh" ? "zh" : "en") {
    Library& library = world.GetLibrary();
    for (const std::string& file : library.FilesUnder("terms")) {
        // Guards around each file and each term let the others load when one fails.
        Guarded(this, [&] {
            const Node document = library.Document(file);
            for (const auto& [term, translations] : document.Entries())
                Guarded(this, [&] { Add(term, translations); });
        });
    }
}

const std::string& Terms::Text(std::string_view term) const {
    const auto found = texts.find(term);
    if (found != texts.end())
        return found->second;
    LogError("there is no term '{}'", term);
    return NoText;
}

void Terms::Add(const std::string& term, const Node& translations) {
    translations.AllowKeys({"en", "zh"});
    // Both languages are required though only one is kept, so a missing translation shows up in
    // either.
    for (const char* required : {"en", "zh"})
        if (!translations[required])
            translations.Fail(fmt::format("the term '{}' has no text in '{}'", term, required));
    if (!texts.emplace(term, translations[language].Text()).second)
        translations.Fail(fmt::format("the term '{}' is given twice", term));
}

const std::string& Translate(std::string_view term) {
    // An empty term is answered here, without the error that Text would log.
    return term.empty() ? NoText : World::Current().Get<Terms>().Text(term);
}

void Term::Describe(TypeBuilder<Term>& type) {
    type.Shorthand(ReadTerm).Field("name", &Term::name);
}

}
