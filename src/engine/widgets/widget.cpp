#include "engine/widgets/widget.h"

#include <array>

#include "core/format.h"
#include "core/strings.h"
#include "core/trap.h"
#include "engine/painter.h"

namespace qz::engine {

std::string_view eventName(WidgetEvent event) {
    static constexpr std::array kNames{"push",      "move",        "release",
                                       "cancel",    "select",      "unselect",
                                       "initChild", "updateChild", "pageTurning"};
    return kNames.at(static_cast<std::size_t>(event));
}

Widget* Widget::find(std::string_view path) const {
    const std::vector<std::string> names = core::split(path, ".");
    if (names.empty())
        return nullptr;
    Widget* control = findNearest(names.front());
    for (std::size_t step = 1; control && step < names.size(); ++step)
        control = control->childWidget(names[step]);
    return control;
}

Widget* Widget::findNearest(std::string_view name) const {
    std::vector<Node*> queue = children();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* node = queue[next];
        if (auto* control = node->name() == name ? dynamic_cast<Widget*>(node) : nullptr)
            return control;
        const std::vector<Node*> below = node->children();
        queue.insert(queue.end(), below.begin(), below.end());
    }
    return nullptr;
}

Widget* Widget::childWidget(std::string_view name) const {
    return dynamic_cast<Widget*>(childByName(name));
}

Widget* Widget::parentWidget() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* control = dynamic_cast<Widget*>(node))
            return control;
    }
    return nullptr;
}

std::string Widget::path() const {
    const Widget* above = parentWidget();
    const std::string prefix = above ? above->path() : std::string();
    return prefix.empty() || name().empty() ? prefix + name() : prefix + "." + name();
}

void Widget::failLookup(std::string_view wanted) const {
    fail(format(find(wanted) ? "The control '%s' in '%s' is of another kind"
                             : "No control named '%s' in '%s'",
                wanted, path()));
}

void Widget::failUnsupported(std::string_view what) const {
    fail(format("The control '%s' has no %s", path(), what));
}

void Widget::setImage(std::string_view path) {
    mImage = Image(path);
    if (!mFitsImage || mImage.empty() || mImage.size() == size())
        return;
    // What was centred on the old picture stays centred on the new one.
    const Vec2 shift = mImage.size().centre() - size().centre();
    for (Node* child : children())
        child->setPosition(child->position() + shift);
    setSize(mImage.size());
    mFitsImage = true;
}

void Widget::setFixedSize(Size size) {
    setSize(size);
    mFitsImage = false;
}

void Widget::onResized() {
    mFitsImage = false;
}

void Widget::setText(std::string_view) {
    failUnsupported("text");
}

std::string Widget::text() const {
    failUnsupported("text");
}

void Widget::setNumber(double number) {
    setText(Value(number).toString());
}

void Widget::setColor(Color color) {
    setTint(color);
}

void Widget::setFontSize(double) {
    failUnsupported("text");
}

void Widget::setPercent(double) {
    failUnsupported("percentage");
}

void Widget::setSelected(bool) {
    failUnsupported("selected state");
}

int Widget::index() const {
    if (mIndex)
        return *mIndex;
    const Widget* above = parentWidget();
    return above ? above->index() : -1;
}

bool Widget::containsPoint(Vec2 world) const {
    return !size().empty() && box().contains(toLocal(world));
}

void Widget::raise(WidgetEvent event) {
    if (!mHandler || !isAlive())
        return;
    // A copy, because the handler may replace itself.
    trap([handler = mHandler, event] { handler(event); });
}

void Widget::receiveTouch(WidgetEvent event, Vec2 point) {
    if (event == WidgetEvent::Push) {
        mTouchStart = mTouchMove = point;
        mPressed = true;
    } else if (event == WidgetEvent::Move) {
        mTouchMove = point;
        mPressed = containsPoint(point);
    } else {
        mTouchEnd = point;
        mPressed = false;
    }
    onTouch(event);
}

void Widget::onTouch(WidgetEvent event) {
    raise(event);
}

void Widget::draw(Painter& painter) {
    drawStretched(painter, mImage, box());
}

void Widget::drawStretched(Painter& painter, const Image& picture, const Rect& area) {
    if (picture.empty() || area.empty())
        return;
    if (picture.hasInsets() && picture.size() != area.size())
        painter.drawNineSlice(picture, area, picture.insets());
    else
        painter.drawImage(picture, area);
}

} // namespace qz::engine
