#pragma once

#include "core/value.h"
#include "engine/flipbook.h"
#include "engine/node.h"

#include <functional>
#include <map>
#include <optional>
#include <variant>

/// Builds trees of engine nodes from nested descriptions; see docs/node-builder.md. The game's
/// screens are not made this way. A description that is wrong throws an Error.
namespace qz::ui_loader {

/// What a creator makes; nothing when it has failed. Only a node can be part of a tree.
using Product = std::variant<std::monostate, engine::Owned<>, engine::Image, engine::Flipbook>;
using Creator = std::function<Product(const Value& options)>;
using Reader = std::function<void(engine::Node& widget, const Value& options)>;

/// Replaces an earlier type of that key. An abstract type has no creator. The readers of `supers`
/// run after the type's own.
void registerLoader(const std::string& classname, std::vector<std::string> supers, Creator create,
                    Reader options);

/// Runs a type's creator alone: the way to the types that are no nodes.
Product create(const std::string& classname, const Value& options);
/// The same for a type that must be a node.
engine::Owned<> createNode(const std::string& classname, const Value& options);

/// One built tree. It owns its root until that is attached.
class CUiLayout {
public:
    CUiLayout(engine::Size designSize, std::string name);

    /// Builds a node and its children. Without a parent it becomes the root.
    engine::Node& parse(const Value& schema, engine::Node* parent = nullptr,
                        const std::string& parentName = {});
    static void parseOptions(const std::string& classname, engine::Node& widget,
                             const Value& options);

    const std::string& name() const { return mName; }
    /// The layout stands for its root: `layout->childByTag(7)`.
    engine::Node* operator->() const { return &*mMainWidget; }
    engine::Node& attachTo(engine::Node& parent);

    /// The node of a full dotted name; null when there is none, or no more.
    engine::Node* find(std::string_view fullName) const;
    /// Empty for a node of another tree. Its own name is the node's name().
    std::string fullNameOf(const engine::Node& node) const;

private:
    void convertToDesignResolution(engine::Node& node) const;

    engine::Size mDesignSize;
    std::string mName;
    engine::Owned<> mUnattachedRoot;
    engine::Handle<> mMainWidget;
    std::map<std::string, engine::Handle<>, std::less<>> mChilds;
    double mScaleX;
    double mScaleY;
};

CUiLayout load(const Value& schema);
/// Builds the description in a JSON file. Nothing, with an ERROR line, when the file is missing, is
/// no JSON or holds no record.
std::optional<CUiLayout> loadLayout(const std::string& fileName);

} // namespace qz::ui_loader
