/*
 * Turns a layout's description into a tree of live controls. build() makes one control by its
 * kind, applies the common keys, places it and then calls itself for the children, which are
 * measured against the control that holds them. The steps for one control share a Keys object, and
 * reading a key removes it, so their order decides who gets a key that two of them read. A key
 * left over at the end is an error.
 */
#include "engine/widgets/layout_loader.h"

#include <algorithm>
#include <charconv>

#include "core/strings.h"
#include "engine/assets.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/layout_description.h"
#include "engine/widgets/scroll_view.h"

namespace qz::engine {
namespace {

/// Reads "50%", "100%-24" and the like.
std::optional<double> parseShare(std::string_view text, double whole) {
    const std::size_t sign = text.find('%');
    if (sign == text.npos)
        return std::nullopt;
    // What follows the sign is a fixed amount, 0 if there is nothing: "100%-24" of 300 gives 300 *
    // 100 / 100 - 24 = 276.
    std::string_view rest = text.substr(sign + 1);
    if (rest.starts_with('+'))
        rest.remove_prefix(1);
    const std::optional<double> percent = core::parseNumber(text.substr(0, sign));
    const std::optional<double> extra = rest.empty() ? 0.0 : core::parseNumber(rest);
    if (!percent || !extra)
        return std::nullopt;
    return whole * *percent / 100 + *extra;
}

// Accepts "#rrggbb" and "#rrggbbaa", the short form being made opaque. "#ff8000" becomes the bits
// ff8000ff and so the bytes 255, 128, 0 and 255.
std::optional<Color> parseColor(std::string text) {
    if (text.size() == 7)
        text += "ff";
    if (text.size() != 9 || text.front() != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The parse stops at the first character that is no hex digit, so anything short of the end is
    // refused. Eight digits cannot overflow 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return Color(byte(24), byte(16), byte(8), byte(0));
}

/// Hands out a control's keys by type, each once, so that those left over can be refused.
class Keys {
public:
    /// The description is left as it is, for it may be built again.
    Keys(const ControlDescription& control, Size parent)
        : mPlace(control.place), mKeys(Value::table()), mParent(parent) {
        // take() erases entries, so they go into a table of this object's own; loadLayout() builds
        // from a shared description.
        for (const auto& [key, value] : control.keys.entries())
            mKeys.set(key, value);
    }

    bool has(const char* key) const { return mKeys.has(key); }

    double number(const char* key, double fallback) {
        return take(key, Value::Type::Number).asNumber(fallback);
    }
    int integer(const char* key, int fallback) {
        return take(key, Value::Type::Number).asInt(fallback);
    }
    bool flag(const char* key, bool fallback = false) {
        return take(key, Value::Type::Boolean).asBool(fallback);
    }
    /// A number counts as its digits.
    std::string text(const char* key) {
        if (mKeys[key].isNumber())
            return take(key, Value::Type::Number).toString();
        return take(key, Value::Type::String).asString();
    }

    Color color(const char* key, Color fallback) {
        if (!has(key))
            return fallback;
        const std::string name = text(key);
        const std::optional<Color> color = parseColor(name);
        if (!color)
            failLayout(mPlace, "unknown colour '" + name + "'");
        return *color;
    }

    /// The position of the key's value among `words`.
    std::optional<int> choice(const char* key, const std::vector<std::string>& words) {
        if (!has(key))
            return std::nullopt;
        const auto found = std::find(words.begin(), words.end(), text(key));
        if (found == words.end())
            refuse(key, "one of " + core::join(words, ", "));
        return static_cast<int>(found - words.begin());
    }

    std::optional<Align> align() {
        // The index is cast straight to Align, so these words must stay in the order of its
        // values.
        const std::optional<int> side = choice("align", {"left", "center", "right"});
        return side ? std::optional(static_cast<Align>(*side)) : std::nullopt;
    }

    // Entries count from 1. A share is of the parent's width for x and of its height for y: in a
    // parent of 400 by 300, ["50%", 20] gives (200, 20). A missing key gives nothing, but a third
    // entry is refused.
    std::optional<Vec2> point(const char* key) {
        if (!has(key))
            return std::nullopt;
        const Value pair = take(key, Value::Type::Table);
        const std::optional<double> x = coordinate(pair[1], mParent.width);
        const std::optional<double> y = coordinate(pair[2], mParent.height);
        if (pair.size() != 2 || !x || !y)
            refuse(key, "two numbers or shares");
        return Vec2{*x, *y};
    }

    std::optional<Size> size(const char* key = "size") {
        const std::optional<Vec2> extent = point(key);
        return extent ? std::optional(Size{extent->x, extent->y}) : std::nullopt;
    }
    Size sizeOrParents() { return size().value_or(mParent); }

    // Call this after every other read, buildChildren() included, for a key not yet read looks
    // just like an unknown one.
    void requireAllTaken() const {
        if (!mKeys.empty())
            failLayout(mPlace, "unknown key '" + mKeys.keys().front().toString() + "'");
    }

private:
    static std::optional<double> coordinate(const Value& value, double whole) {
        return value.isNumber() ? value.asNumber() : parseShare(value.asString(), whole);
    }

    // Nil passes the type check, which is what makes keys optional. Because of the erase, a second
    // read of the same key finds nothing.
    Value take(const char* key, Value::Type type) {
        const Value value = mKeys[key];
        if (!value.isNil() && value.type() != type)
            refuse(key, type == Value::Type::Table ? "a list" : "a " + std::string(typeName(type)));
        mKeys.erase(key);
        return value;
    }

    [[noreturn]] void refuse(const char* key, const std::string& expected) const {
        failLayout(mPlace, "'" + std::string(key) + "' must be " + expected);
    }

    std::string mPlace;
    Value mKeys;
    Size mParent;
};

// Takes `color` for the letters. This runs before applyCommonKeys(), which then finds no `color`
// and leaves the tint of a label or button white.
TextStyle readTextStyle(Keys& keys) {
    TextStyle style;
    style.size = static_cast<float>(keys.number("fontSize", style.size));
    style.color = keys.color("color", style.color);
    style.bold = keys.flag("bold");
    style.outline = static_cast<float>(keys.number("outline", 0));
    style.outlineColor = keys.color("outlineColor", style.outlineColor);
    return style;
}

template <class T>
Owned<T> makePictured(Keys& keys) {
    Owned<T> control = make<T>(keys.text("src"));
    if (const std::optional<Size> size = keys.size())
        control->setFixedSize(*size);
    return control;
}

Owned<Widget> makePanel(Keys& keys) {
    Owned<Panel> panel = make<Panel>(keys.sizeOrParents());
    panel->setImage(keys.text("src"));
    panel->setInset(keys.point("inset").value_or(Vec2{}));
    panel->setFill(keys.color("fill", kBlack.withAlpha(0)));
    panel->setClipsToBounds(keys.flag("clip"));
    return panel;
}

Owned<Widget> makeLabel(Keys& keys) {
    Owned<TextLabel> label = make<TextLabel>(keys.text("text"), readTextStyle(keys));
    const std::optional<Size> area = keys.size();
    const std::optional<Align> align = keys.align();
    const int vertical = keys.choice("valign", {"top", "center", "bottom"}).value_or(0);
    // Without `align`, text starts at the left of a given area but is centred when there is none.
    label->setAlign(align.value_or(area ? Align::Left : Align::Centre),
                    static_cast<VerticalAlign>(vertical));
    if (area)
        label->setArea(*area);
    // An explicit side also sets the anchor: left gives 0 / 2.0 = 0 across, center 0.5 and right
    // 1. applyCommonKeys() keeps it unless there is an `anchor` key.
    if (align)
        label->setAnchor({static_cast<int>(*align) / 2.0, 0.5});
    label->setMaxWidth(keys.number("maxWidth", 0));
    return label;
}

void dressButton(Button& button, Keys& keys, const std::string& name) {
    button.setPressedImage(keys.text("pressed"));
    button.setDisabledImage(keys.text("disabled"));
    button.setSelectedImage(keys.text("selected"));
    button.setTextStyle(readTextStyle(keys));
    if (keys.has("text"))
        button.setText(keys.text("text"));
    if (keys.has("caption")) {
        ImageView& caption = button.add<ImageView>(keys.text("caption"));
        // The picture is named after its button, "ok" giving "ok_image", unless `captionName` is
        // there. Without `caption` that key stays unread and is refused.
        caption.setName(keys.has("captionName") ? keys.text("captionName") : name + "_image");
        caption.setPosition(button.size().centre());
    }
}

Owned<Widget> makeCheckBox(Keys& keys, const std::string& name) {
    Owned<CheckBox> box = makePictured<CheckBox>(keys);
    dressButton(*box, keys, name);
    box->setMarkImage(keys.text("mark"));
    box->setSelected(keys.flag("checked"));
    return box;
}

Owned<Widget> makeBar(Keys& keys) {
    Owned<LoadingBar> bar = makePictured<LoadingBar>(keys);
    bar->setTrackImage(keys.text("track"));
    bar->setPercent(keys.number("percent", 100));
    bar->setReversed(keys.flag("reverse"));
    return bar;
}

Owned<Widget> makeField(Keys& keys) {
    Owned<EditBox> field = make<EditBox>(keys.sizeOrParents());
    field->setImage(keys.text("src"));
    field->setFontSize(keys.number("fontSize", TextStyle().size));
    field->setColor(keys.color("color", kWhite));
    field->setAlign(keys.align().value_or(Align::Left));
    field->setPlaceholder(keys.text("placeholder"));
    field->setMaxLength(keys.integer("maxLength", 0));
    field->setPassword(keys.flag("password"));
    field->setDigitsOnly(keys.flag("digits"));
    field->setText(keys.text("text"));
    return field;
}

Owned<Widget> makeScroll(Keys& keys) {
    const Direction direction =
        keys.flag("horizontal") ? Direction::Horizontal : Direction::Vertical;
    Owned<ScrollView> view = make<ScrollView>(keys.sizeOrParents(), direction);
    // Shares in `inner` are of the view's parent, not of the view: "100%" in a parent 600 wide is
    // 600 even when the view is 400 wide.
    view->setInnerSize(keys.size("inner").value_or(view->size()));
    return view;
}

Owned<Widget> makeOfKind(const std::string& kind, const std::string& name, Keys& keys) {
    if (kind == "Image")
        return makePictured<ImageView>(keys);
    if (kind == "Label")
        return makeLabel(keys);
    if (kind == "Button") {
        Owned<Button> button = makePictured<Button>(keys);
        dressButton(*button, keys, name);
        return button;
    }
    if (kind == "CheckBox")
        return makeCheckBox(keys, name);
    if (kind == "Bar")
        return makeBar(keys);
    if (kind == "Field")
        return makeField(keys);
    if (kind == "Scroll")
        return makeScroll(keys);
    if (kind == "Pages")
        return make<PageView>(keys.sizeOrParents());

    // Kinds not matched above become panels, "List" and "Input" among them. A `touch` key can
    // still change the setting in applyCommonKeys().
    Owned<Widget> panel = makePanel(keys);
    panel->setTouchByDefault(kind == "List");
    return panel;
}

// Must come before position(), which tests the anchor set here and works from the control's
// bounds.
void applyCommonKeys(Widget& control, Keys& keys) {
    control.setAnchor(keys.point("anchor").value_or(control.anchor()));
    control.setZ(keys.integer("z", 0));
    control.setTag(keys.integer("tag", Node::kNoTag));
    control.setVisible(keys.flag("visible", true));
    control.setScale(keys.number("scale", 1));
    control.setRotation(keys.number("rotation", 0));
    control.setOpacity(keys.integer("opacity", 255));
    control.setTint(keys.color("color", kWhite));
    control.setGrey(keys.flag("grey"));
    control.setFlipX(keys.flag("flipX"));
    control.setFlipY(keys.flag("flipY"));
    if (keys.has("touch"))
        control.setTouchEnabled(keys.flag("touch"));
}

// Moves the node by the distance from its present corner to the wanted one, whatever its anchor. A
// node at (100, 50) whose bounds start at (80, 40) goes to (20, 10) for the corner (0, 0).
void moveCornerTo(Node& node, Vec2 corner) {
    node.setPosition(node.position() + corner - node.bounds().origin());
}

// `corner` wins over `at`; with both given, `at` stays unread and is refused in the end. With
// neither, the control is centred: one of 100 by 60 in 400 by 300 gets its corner at (150, 120).
// Only a root anchored at its bottom left is then left where it is.
void position(Widget& control, Keys& keys, Size parent, bool isRoot) {
    if (const std::optional<Vec2> corner = keys.point("corner"))
        moveCornerTo(control, *corner);
    else if (const std::optional<Vec2> at = keys.point("at"))
        control.setPosition(*at);
    else if (!isRoot || control.anchor() != kAnchorBottomLeft)
        moveCornerTo(control, parent.centre() - control.bounds().size().centre());
}

// Centres the nodes in the area as a group, and each one across the line. Both coordinates are
// replaced, so the position and shift that build() gave a child no longer count.
void lineUp(const std::vector<Node*>& nodes, Size area, bool inRow, float gap) {
    const auto extent = [inRow](const Node* node) {
        return inRow ? node->bounds().width : node->bounds().height;
    };
    // Starting at minus one gap cancels the gap added after the last node. Extents of 40 and 60
    // with a gap of 10 total 110, so start is -55 and the middles lie at -35 and 25.
    float total = -gap;
    for (const Node* node : nodes)
        total += extent(node) + gap;
    float start = -total / 2;
    for (Node* node : nodes) {
        const float middle = start + extent(node) / 2;
        // y grows upwards, so a column negates the middle to have its first node on top.
        const Vec2 centre = area.centre() + (inRow ? Vec2{middle, 0} : Vec2{0, -middle});
        moveCornerTo(*node, centre - node->bounds().size().centre());
        start += extent(node) + gap;
    }
}

Owned<Widget> build(const ControlDescription& description, Size parent, bool isRoot);

void buildChildren(Widget& control, const ControlDescription& description, Keys& keys) {
    auto* pages = dynamic_cast<PageView*>(&control);
    const auto* scroll = dynamic_cast<ScrollView*>(&control);
    // Shares in the children of a scroll view are of its container, which can be larger than the
    // visible part.
    Node& holder = scroll ? scroll->container() : control;

    std::vector<Node*> children;
    for (const ControlDescription& child : description.children) {
        Owned<Widget> built = build(child, holder.size(), false);
        children.push_back(pages ? &pages->addPage(std::move(built))
                                 : &holder.adopt(std::move(built)));
    }
    // Waits until all children exist, since centring them needs their total extent. `gap` is read
    // only along with `flow`, and alone it is refused.
    if (const std::optional<int> flow = keys.choice("flow", {"row", "column"}))
        lineUp(children, holder.size(), *flow == 0, static_cast<float>(keys.number("gap", 0)));
}

Owned<Widget> build(const ControlDescription& description, Size parent, bool isRoot) {
    Keys keys(description, parent);
    Owned<Widget> control = makeOfKind(description.kind, description.name, keys);
    // An "Input" is a panel within a panel of the same size. The inner one bears the name, while
    // the common keys, the position and the children go to the outer one.
    Widget& named = description.kind == "Input" ? control->add<Panel>(control->size()) : *control;
    named.setName(description.name);
    applyCommonKeys(*control, keys);
    position(*control, keys, parent, isRoot);
    // Added after position(), so that a copy is moved by its shift whichever way it was placed.
    control->setPosition(control->position() + description.shift);
    buildChildren(*control, description, keys);
    keys.requireAllTaken();
    return control;
}

} // namespace

Owned<Widget> loadLayout(std::string_view path) {
    const std::string file(path);
    // The lambda describes the file when the assets call it. Only the description is shared: each
    // call of loadLayout() builds a new tree, which the caller owns.
    const std::shared_ptr<const ControlDescription> description =
        Director::current().assets().layout(file, [&] {
            return std::make_shared<const ControlDescription>(
                describeLayout(readLayoutFile(file), file));
        });
    return build(*description, kDesignSize, true);
}

Owned<Widget> buildLayout(std::string_view json, std::string_view origin) {
    return build(describeLayout(json, origin), kDesignSize, true);
}

} // namespace qz::engine
