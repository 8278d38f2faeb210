/*
 * Reads an XML file into plain Nodes that no longer depend on the parser. Reader loads the whole
 * text and notes where its lines end, and then turns the parser's offsets into line numbers for
 * origins and faults. The nodes share ownership of the file name, so it lives on after the Reader
 * is gone.
 */
#include "content/markup/node.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>

#include "content/markup/values.h"

namespace pond {
namespace {

constexpr std::uintmax_t largestFile = 256 * 1024;
constexpr int deepestNesting = 40;

class Reader {
public:
    Reader(const std::filesystem::path& folder, const std::string& file)
        : file_(std::make_shared<const std::string>(file)) {
        std::error_code error;
        const auto size = std::filesystem::file_size(folder / file, error);
        if (error) fail(0, "the file is missing");
        // Checked before the memory is taken.
        if (size > largestFile) fail(0, "the file is too large");
        text_.resize(size);
        std::ifstream{folder / file, std::ios::binary}.read(text_.data(), static_cast<std::streamsize>(size));
        for (size_t at = text_.find('\n'); at != std::string::npos; at = text_.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    Node root(std::string_view tag) const {
        pugi::xml_document document;
        const auto result =
            document.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) fail(result.offset, std::string{"malformed XML: "} + result.description());
        const auto top = document.document_element();
        if (top.name() != tag) fail(top.offset_debug(), "the top element must be <" + std::string{tag} + ">");
        return convert(top, 0);
    }

private:
    Node convert(pugi::xml_node xml, int depth) const {
        // The top element is depth 0, so 40 levels may lie below it.
        if (depth > deepestNesting) fail(xml.offset_debug(), "elements are nested too deeply");
        Node node{.tag = xml.name(), .origin = {file_, lineAt(xml.offset_debug())}};
        for (const auto attribute : xml.attributes())
            node.attributes.emplace_back(attribute.name(), attribute.value());
        for (const auto child : xml.children()) {
            if (child.type() == pugi::node_element) node.children.push_back(convert(child, depth + 1));
            // Elements have an empty value, so only text adds words here. Text on either side of a
            // child is joined: "a <b/> c" leaves "a c", and the place of the child in it is not
            // kept.
            for (const auto word : wordsOf(child.value()))
                node.text.append(node.text.empty() ? "" : " ").append(word);
        }
        return node;
    }

    int lineAt(ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin());
    }

    [[noreturn]] void fail(ptrdiff_t offset, const std::string& what) const {
        throw Unloadable{{*file_, lineAt(offset), what}};
    }

    std::shared_ptr<const std::string> file_;
    std::string text_;
    std::vector<ptrdiff_t> lineEnds_;
};

}  // namespace

// The first match wins. The pointer leads into this node and holds only while its attributes are
// left alone.
const std::string* Node::find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return &value;
    }
    return nullptr;
}

// An attribute that is present but empty is accepted.
const std::string& Node::required(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) return *value;
    throw Malformed{"<" + tag + "> needs " + inQuotes(attribute)};
}

Fault Node::fault(const std::string& what) const {
    // Needs origin.file to be set. use.file is null for nodes fresh from a file, and then their
    // own line is the right one.
    if (!use.file || use.file == origin.file) return {*origin.file, origin.line, what};
    return {*use.file, use.line, what + " (" + *origin.file + ", line " + std::to_string(origin.line) + ")"};
}

Node readMarkup(const std::filesystem::path& folder, const std::string& file, std::string_view rootTag) {
    return Reader{folder, file}.root(rootTag);
}

bool isPlainName(std::string_view name) {
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '/'; };
    // With no dot allowed, ".." cannot occur, and a leading slash would make the path absolute.
    return !name.empty() && name.front() != '/' && std::ranges::all_of(name, plain);
}

}  // namespace pond
