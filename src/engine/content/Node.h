#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A mistake in content. The text starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a content file (nothing, a text, a list or a map) that knows where it was written.
/// Nodes never change and are cheap to copy. Asking one for the wrong shape throws a ContentError.
class Node {
public:
    using List = std::vector<Node>;
    using Map = std::vector<std::pair<std::string, Node>>;

    Node() = default;

    /// `source` names the text in error messages.
    static Node Parse(const std::string& yaml, const std::string& source);
    static Node Load(const std::filesystem::path& file);

    /// New nodes that report errors at this node's place.
    Node MakeText(std::string text) const;
    Node MakeList(List items) const;
    Node MakeMap(Map entries) const;

    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    /// False for a missing or empty value.
    explicit operator bool() const { return IsText() || IsList() || IsMap(); }

    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;

    /// A missing value counts as an empty list or map.
    const List& Items() const;
    const Map& Entries() const;

    /// The items of a list, or any other value as a list of one.
    List OneOrMany() const;

    bool Has(std::string_view key) const;

    /// A missing value when the map has no such key.
    Node operator[](std::string_view key) const;

    Node With(std::string_view key, Node value) const;
    Node Without(std::string_view key) const;

    /// Rejects misspelt keys in maps that are read by hand.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

    bool IsSame(const Node& other) const { return data == other.data; }

private:
    struct Data;
    class Builder;

    explicit Node(std::shared_ptr<const Data> data) : data(std::move(data)) {}
    std::shared_ptr<Data> BlankHere() const;

    std::shared_ptr<const Data> data;
};

}
