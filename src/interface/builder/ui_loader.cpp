/*
 * Turns nested descriptions into trees of engine nodes through a registry that maps a class name
 * to a creator, an options reader and parent types. Parsing goes depth first: the creator makes a
 * node, the readers fill it, its geometry is rescaled, and its parent adopts it before its own
 * children are parsed. The layout keeps only handles under dotted names, since ownership moves
 * into the tree.
 */
#include "interface/builder/ui_loader.h"

#include "base/import.h"
#include "base/log.h"
#include "core/json.h"
#include "core/trap.h"
#include "engine/widgets/layer.h"
#include "interface/builder/option_readers.h"
#include "platform/files.h"

namespace qz::ui_loader {

using namespace engine;

namespace {

struct Loader {
    std::vector<std::string> supers;
    Creator create;
    Reader options;
};

struct State {
    std::map<std::string, Loader> loaders;
    // Only counts up and is shared by all layouts, so generated names differ between layouts too:
    // node#1, node#2 and so on.
    int unnamedCount = 0;
};
const Module<State> state("interface.builder.ui_loader");

/// A copy, because a creator or reader may register types.
Loader loaderOf(const std::string& classname) {
    const auto found = state->loaders.find(classname);
    require(found != state->loaders.end(), "no such loader for class: " + classname);
    return found->second;
}

/// A description places a layer by its lower left corner; the anchor is only what it turns around.
void placeLayerByCorner(Node& node) {
    // With the anchor at (0.5, 0.5), a 100 by 40 layer described at (10, 20) moves to (60, 40),
    // which leaves its lower left corner at (10, 20).
    if (dynamic_cast<Layer*>(&node))
        node.setPosition(node.position() + Vec2(node.anchor().x * node.size().width,
                                                node.anchor().y * node.size().height));
}

} // namespace

void registerLoader(const std::string& classname, std::vector<std::string> supers, Creator create,
                    Reader options) {
    state->loaders[classname] = {std::move(supers), std::move(create), std::move(options)};
}

Product create(const std::string& classname, const Value& options) {
    const Loader loader = loaderOf(classname);
    require(static_cast<bool>(loader.create), "abstract class: " + classname);
    require(options.isTable(), classname + " must have options");
    Product product;
    try {
        product = loader.create(options);
    } catch (const UnloadableFile&) {
        // The file has been logged, and the refusal follows.
    }
    // A product can hold a node that is null, so that case is tested apart from the empty variant,
    // which is also what a caught UnloadableFile leaves behind.
    const auto* node = std::get_if<Owned<>>(&product);
    require(node ? *node != nullptr : !std::holds_alternative<std::monostate>(product),
            "loader failed: " + classname);
    return product;
}

Owned<> createNode(const std::string& classname, const Value& options) {
    Product product = create(classname, options);
    require(std::holds_alternative<Owned<>>(product), "not a node: " + classname);
    return std::get<Owned<>>(std::move(product));
}

CUiLayout::CUiLayout(Size designSize, std::string name)
    : mDesignSize(designSize), mName(std::move(name)),
      mScaleX(mDesignSize.width / kDesignSize.width),
      mScaleY(mDesignSize.height / kDesignSize.height) {
    // Both scales are divisors later, so a side of zero has to be refused before a node is parsed.
    require(!mDesignSize.empty(), "the root must have a designSize with a width and a height");
}

Node& CUiLayout::parse(const Value& schema, Node* parent, const std::string& parentName) {
    const std::string classname = schema["classname"].asString();
    const Value options = schema["options"];
    Owned<> made = createNode(classname, options);
    Node& node = *made;

    const std::string name = schema["name"].isString() ? schema["name"].asString()
                                                       : format("node#%d", ++state->unnamedCount);
    const std::string fullName = parent ? parentName + "." + name : name;
    // Tested before the handle is stored, since the assignment would silently replace the earlier
    // node of that name.
    require(!mChilds.contains(fullName), "widget name duplicated: " + fullName);
    log::must("layout parse '%s'", fullName);
    mChilds[fullName] = node;
    node.setName(name);

    // The readers can set position and size, so the scaling and the corner shift have to come
    // after them.
    parseOptions(classname, node, options);
    convertToDesignResolution(node);
    placeLayerByCorner(node);

    if (parent) {
        log::must("control '%s' add '%s'", parentName, fullName);
        parent->adopt(std::move(made), options["zOrder"].asInt(node.z()));
        node.setTag(options["tag"].asInt(Node::kNoTag));
    } else {
        mUnattachedRoot = std::move(made);
        mMainWidget = node;
    }
    for (const Value& child : schema["children"].sequence())
        parse(child, &node, fullName);
    return node;
}

// Runs the type's own reader, then each super with that one's supers in turn, so a super has the
// last word on a property that both set. A super reached by two ways is read twice, and a cycle
// would never end.
void CUiLayout::parseOptions(const std::string& classname, Node& widget, const Value& options) {
    const Loader loader = loaderOf(classname);
    if (loader.options) {
        log::must("parse options - '%s'", classname);
        loader.options(widget, options);
    }
    for (const std::string& super : loader.supers)
        parseOptions(super, widget, options);
}

// A design twice as wide as kDesignSize has a scale of 2, so an x of 300 becomes 150.
void CUiLayout::convertToDesignResolution(Node& node) const {
    if (mScaleX == 1 && mScaleY == 1)
        return;
    node.setPosition(node.position().x / mScaleX, node.position().y / mScaleY);
    node.setSize({node.size().width / mScaleX, node.size().height / mScaleY});
}

// Works once, as it gives the root away; `mMainWidget` still leads to it afterwards.
Node& CUiLayout::attachTo(Node& parent) {
    return parent.adopt(std::move(mUnattachedRoot));
}

Node* CUiLayout::find(std::string_view fullName) const {
    const auto found = mChilds.find(fullName);
    return found == mChilds.end() ? nullptr : found->second.get();
}

std::string CUiLayout::fullNameOf(const Node& node) const {
    for (const auto& [fullName, child] : mChilds) {
        if (child.get() == &node)
            return fullName;
    }
    return {};
}

CUiLayout load(const Value& schema) {
    CUiLayout layout(sizeOf(schema["designSize"]), schema["name"].asString());
    layout.parse(schema);
    return layout;
}

std::optional<CUiLayout> loadLayout(const std::string& fileName) {
    const std::optional<std::string> text = platform::files::readAsset(fileName);
    if (!text) {
        log::error("No such file: %s", fileName);
        return std::nullopt;
    }
    Value schema;
    try {
        schema = parseJson(*text, fileName);
    } catch (const std::exception& error) {
        log::error("Load layout '%s failed, parse error:\n%s", fileName, error.what());
        return std::nullopt;
    }
    if (!schema.isTable()) {
        log::error("Layout '%s' does not return a 'table'", fileName);
        return std::nullopt;
    }
    // Stands outside the try block, so a description that is valid JSON but wrong throws to the
    // caller instead of yielding nothing.
    return load(schema);
}

} // namespace qz::ui_loader
