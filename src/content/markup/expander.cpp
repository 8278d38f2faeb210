/*
 * Turns the tree read from a scene into one with its control tags worked out, in a single walk in
 * document order. Nodes pass through expand, which counts depth and work and pins faults to a
 * line; dispatch then picks a handler, and handlers come back to expand through expandChildren.
 * Results are appended to the list handed down, so one node can yield none, one or many. Names
 * live in a chain of Variables that grows with elements, loop rounds and part uses. Because the
 * walk runs in order, a <let> or a scene's own <part> has to stand before what uses it.
 */
#include "content/markup/expander.h"

#include <algorithm>

#include "content/markup/expression.h"

namespace pond {
namespace {

constexpr int deepestNesting = 80;
/// Bounds the work on one scene, far above what the largest needs. A step is about a character's worth.
constexpr size_t mostSteps = 6'000'000;
// Even with no text at all, 6,000,000 steps at 100 a node allow no more than 60,000 nodes.
constexpr size_t stepsForNode = 100;

/// What a part hands on to the group or clip that it becomes.
bool placesElement(std::string_view attribute) {
    constexpr std::string_view names[] = {"name",    "symbol",  "biaoji",   "x",     "y",   "scale",
                                          "scale-x", "scale-y", "rotation", "alpha", "on",  "pointer",
                                          "frames",  "plays",   "end",      "voice", "lead"};
    return std::ranges::find(names, attribute) != std::end(names);
}

struct Call;

// Passed by value into expand, so a new depth or use reaches the nodes below but not the siblings.
// The variables are shared by reference, which is how a <let> reaches the siblings after it.
struct Context {
    Variables& variables;
    Call* call = nullptr;  ///< The use of the part whose body is being expanded.
    Origin use;
    int depth = 0;

    Context with(Variables& inner) const { return {inner, call, use, depth}; }
};

// Refers to the Context of the dispatch that met the use, so a Call must not outlive that
// dispatch.
struct Call {
    const Node& node;
    const Context& caller;
    bool placedChildren = false;
};

class Expander {
public:
    Expander(const Node& scene, Kit& kit) : scene_(scene), kit_(kit), sceneVariables_(&kit.constants()) {}

    /// `backdrop` and `caption` on the scene stand for uses of the kit's parts of those names.
    Node run() {
        const Context context{sceneVariables_, nullptr, scene_.origin};
        Node clip{.tag = "clip", .origin = scene_.origin};
        for (const auto& [name, value] : scene_.attributes) {
            if (name == "backdrop" || name == "caption") {
                // The value goes on with its braces unfilled, and argumentsOf fills them in. The
                // scene's children have not been walked yet, so none of its <let> or <part>
                // elements count here.
                const Node use{.tag = name, .attributes = {{"of", value}}, .origin = scene_.origin};
                expand(use, context, clip.children);
            } else {
                clip.attributes.emplace_back(name, value);
            }
        }
        expandChildren(scene_, context, clip.children);
        return clip;
    }

private:
    using Nodes = std::vector<Node>;

    void expandChildren(const Node& parent, const Context& context, Nodes& out) {
        for (const Node& child : parent.children) {
            // Passing over <else> lets an <if> whose test holds expand its children without it;
            // choose picks it up otherwise.
            if (child.tag != "else") expand(child, context, out);
        }
    }

    void expand(const Node& node, Context context, Nodes& out) {
        // Nodes from kit files keep the use they inherit, so what they make still points at a line
        // of the scene. Comparing pointers works because nodes from one reading share one file
        // name.
        if (node.origin.file == scene_.origin.file) context.use = node.origin;
        try {
            if (++context.depth > deepestNesting)
                throw Malformed{"parts are nested too deeply, or in themselves"};
            spend(stepsForNode);
            dispatch(node, context, out);
        } catch (const Malformed& error) {
            // The innermost node gets the blame: Unloadable is not a Malformed, so the enclosing
            // expand calls let it through unchanged.
            throw Unloadable{Node{.origin = node.origin, .use = context.use}.fault(error.what())};
        }
    }

    void dispatch(const Node& node, const Context& context, Nodes& out) {
        if (node.tag == "let") return assign(node, context, context.variables);
        if (node.tag == "for") return loop(node, context, out);
        if (node.tag == "if") return choose(node, context, out);
        if (node.tag == "children") return placeChildren(node, context, out);
        // The file is expanded in the current context, so its <let> values land in the current
        // scope and its parts join the scene's own.
        if (node.tag == "use") return expandChildren(kit_.file(node.required("kit")), context, out);
        if (node.tag == "part") return define(node);
        // The scene's own parts win over kit parts with the same tag. Besides their parameters,
        // their bodies see the scene's variables as they stand at the time of use, while kit parts
        // see just the kit's constants.
        if (const auto own = ownParts_.find(node.tag); own != ownParts_.end()) {
            return usePart(*own->second, sceneVariables_, {node, context}, out);
        }
        if (const Node* part = kit_.part(node.tag))
            return usePart(*part, kit_.constants(), {node, context}, out);
        copy(node, context, out);
    }

    // Points into the scene or a kit file, which must stay in place during the walk. A later
    // definition of a tag replaces the earlier one.
    void define(const Node& part) { ownParts_[part.required("tag")] = &part; }

    void assign(const Node& node, const Context& context, Variables& into) {
        // For a <let>, values are read from the scope they are set in, so a="2" b="{a * 3}" makes
        // b 6. From placeChildren the two scopes differ, and the attributes do not see one
        // another.
        for (const auto& [name, value] : node.attributes) into.set(name, filledIn(value, context.variables));
    }

    void copy(const Node& node, const Context& context, Nodes& out) {
        Node result{.tag = node.tag,
                    .text = filledIn(node.text, context.variables),
                    .origin = node.origin,
                    .use = context.use};
        for (const auto& [name, value] : node.attributes) {
            result.attributes.emplace_back(name, filledIn(value, context.variables));
        }
        // Keeps a <let> inside the element from leaking out. An <if> opens no such scope, so a
        // <let> in it also holds for the nodes that follow the <if>.
        Variables inner{&context.variables};
        expandChildren(node, context.with(inner), result.children);
        out.push_back(std::move(result));
    }

    void loop(const Node& node, const Context& context, Nodes& out) {
        const auto names = wordsOf(node.required("each"));
        const std::string* index = node.find("index");
        int count = 0;
        for (const std::string& item : listOf(filledIn(node.required("in"), context.variables))) {
            spend(stepsForNode + item.size());
            // A fresh scope for each round, so nothing set in one is left over in the next.
            Variables inner{&context.variables};
            inner.set(index ? *index : "i", std::to_string(++count));
            unpack(item, names, inner);
            expandChildren(node, context.with(inner), out);
        }
    }

    /// Gives each name one word of the item, and the last name all that is left.
    static void unpack(std::string_view item, const std::vector<std::string_view>& names, Variables& into) {
        for (const std::string_view& name : names) {
            // With the names "n colour rest", the item "3 red big fish" gives "3", "red" and "big
            // fish". Names left when the words run out are set to empty text.
            const size_t end = &name == &names.back() ? item.size() : std::min(item.find(' '), item.size());
            into.set(std::string{name}, std::string{item.substr(0, end)});
            item = trimmed(item.substr(end));
        }
    }

    void choose(const Node& node, const Context& context, Nodes& out) {
        spend(node.required("test").size());
        // The test is an expression as it stands, without braces around it.
        if (evaluate(node.required("test"), context.variables).truth())
            return expandChildren(node, context, out);
        for (const Node& child : node.children) {
            if (child.tag == "else") expandChildren(child, context, out);
        }
    }

    /// The children are the caller's, and see the caller's variables and those set on <children>.
    void placeChildren(const Node& node, const Context& context, Nodes& out) {
        if (!context.call) throw Malformed{"<children> stands outside a part"};
        // Keeps usePart from adding the children again at the end. A <children> in a branch not
        // taken never gets here, and one in a loop places them once a round.
        context.call->placedChildren = true;
        Variables inner{&context.call->caller.variables};
        assign(node, context, inner);
        // This context carries the caller's own call, so a <children> among these nodes means the
        // children of the part around the caller.
        Context callers = context.call->caller.with(inner);
        // The recursion continues from here and not from the caller, so the depth limit has to
        // count from here.
        callers.depth = context.depth;
        expandChildren(context.call->node, callers, out);
    }

    void usePart(const Node& part, const Variables& surroundings, Call call, Nodes& out) {
        const std::string* form = part.find("is");
        const bool isInline = form && *form == "inline";
        Node result{.tag = form ? *form : "group", .origin = call.node.origin, .use = call.caller.use};
        Variables parameters{&surroundings};
        for (auto& [name, value] : argumentsOf(part, call, parameters)) {
            // Take a part with x="10" and w="40", used with w="60": x goes on to the group, w does
            // not, and the body can read both. An inline part makes no element, so even the
            // placing names must be declared on it.
            if (!isInline && placesElement(name)) {
                result.attributes.emplace_back(std::move(name), std::move(value));
            } else if (!part.find(name)) {
                throw Malformed{"<" + call.node.tag + "> has no attribute " + inQuotes(name)};
            }
        }
        const Context body{parameters, &call, call.caller.use, call.caller.depth};
        Nodes& into = isInline ? out : result.children;
        expandChildren(part, body, into);
        if (!call.placedChildren) placeChildren({}, body, into);
        if (!isInline) out.push_back(std::move(result));
    }

    /// What the caller gave and then the part's defaults for the rest, each also set as a parameter.
    decltype(Node::attributes) argumentsOf(const Node& part, const Call& call, Variables& parameters) {
        decltype(Node::attributes) arguments;
        const auto bind = [&](const std::string& name, const std::string& value, const Variables& variables) {
            // Set at once, so that a default can refer to the caller's arguments and to the
            // defaults before it.
            parameters.set(name, arguments.emplace_back(name, filledIn(value, variables)).second);
        };
        for (const auto& [name, value] : call.node.attributes) bind(name, value, call.caller.variables);
        for (const auto& [name, value] : part.attributes) {
            if (name == "tag" || name == "is" || call.node.find(name)) continue;
            // A default of "?" marks an attribute the caller has to give. It is known to be absent
            // here, so required throws, naming the caller's tag.
            bind(name, value == "?" ? call.node.required(name) : value, parameters);
        }
        return arguments;
    }

    std::string filledIn(const std::string& text, const Variables& variables) {
        std::string result = interpolate(text, variables);
        // Counts the text before and after filling in: "{n}" with n at 12 costs 3 + 2 steps.
        spend(text.size() + result.size());
        return result;
    }

    void spend(size_t steps) {
        steps_ += steps;
        if (steps_ > mostSteps) throw Malformed{"the scene is too large"};
    }

    const Node& scene_;
    Kit& kit_;
    Variables sceneVariables_;
    std::map<std::string, const Node*> ownParts_;
    size_t steps_ = 0;
};

}  // namespace

Node expandScene(const Node& scene, Kit& kit) {
    return Expander{scene, kit}.run();
}

}  // namespace pond
