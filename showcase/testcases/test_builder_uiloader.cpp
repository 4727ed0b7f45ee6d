/*
 * Builds a small layout from a JSON description and connects its one entry to an echo service. A
 * tap encodes a login message and sends it; the reply arrives through the socket's event queue,
 * which update() empties and prints. The socket is opened before the layout is built and lives as
 * long as the scene.
 */
#include "core/console.h"
#include "core/format.h"
#include "core/json.h"
#include "core/trap.h"
#include "core/value_codec.h"
#include "engine/widgets/menu.h"
#include "interface/builder/ui_loader.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase::test_builder_uiloader {

using namespace engine;

namespace {

// This tag and the next must match those in kExample, since the constructor finds the entry by
// them.
constexpr int kMenuTag = 999;
constexpr int kEntryTag = 998;
constexpr const char* kTestName = "测试员";

constexpr const char* kExample = R"({
  "classname": "fillLayer", "name": "main", "designSize": {"width": 640, "height": 960},
  "options": {
    "rotation": 0, "scale": 1, "tag": 0, "zOrder": 0, "anchorPoint": {"x": 0.5, "y": 0.5},
    "color": {"r": 100, "g": 100, "b": 255, "a": 1}, "size": {"width": 640, "height": 960},
    "position": {"x": 0, "y": 0}, "skew": {"x": 0, "y": 0}
  },
  "children": [{
    "classname": "menuNode", "name": "menuNode",
    "options": {"tag": 999, "position": {"x": 0, "y": 0}},
    "children": [{
      "classname": "imageEntry", "name": "imageEntry",
      "options": {
        "fileName1": "images/uc_fighthero_bg29.png", "fileName2": "images/uc_fighthero_bg30.png",
        "tag": 998, "position": {"x": 320, "y": 480}
      }
    }]
  }]
})";

/// The example's one entry sends an envelope to the echo service.
class CTestScene : public Node {
public:
    explicit CTestScene(const Settings& settings) : mSocket(settings.connect(settings.echoUrl)) {
        // Failing here throws out of test(), and the launcher logs the message and keeps its menu.
        require(mSocket != nullptr, "The echo address is unusable: " + settings.echoUrl);
        ui_loader::CUiLayout layout = ui_loader::load(example());
        // Follows the nesting of kExample, from layer to menu to entry. Both lookups are used at
        // once, so a change to the nesting or the tags there must be made here too.
        Node& entry = *layout->childByTag(kMenuTag)->childByTag(kEntryTag);
        // A cast to a reference throws if the description yields some other kind of node, instead
        // of giving null.
        dynamic_cast<MenuEntry&>(entry).onActivate([this] { sendLogin(); });
        layout.attachTo(*this);
        // Without updates the socket would not be polled, and no event would be seen.
        setUpdating(true);
    }

private:
    void sendLogin() {
        // An envelope is a table with the message's name under "id" and its content under "msg".
        const std::string bytes = encodeValue(
            Value::table({{"id", "LoginMsg"}, {"msg", Value::table({{"name", kTestName}})}}));
        core::print(format("ready state: %s", mReadyState));
        mSocket->send(bytes);
    }

    void update(double) override {
        for (const platform::WebSocketEvent& event : mSocket->poll())
            trace(event);
    }

    // Prints the event, and keeps mReadyState in step for the next tap. An error leaves the state
    // as it was; opening and closing change it.
    void trace(const platform::WebSocketEvent& event) {
        using Kind = platform::WebSocketEvent::Kind;
        switch (event.kind) {
        case Kind::Open:
            mReadyState = "open";
            return core::print("The echo socket is open.");
        case Kind::Message:
            return core::print("response text msg: " + readable(event.data) + ", ");
        case Kind::Error:
            return core::print("The echo socket failed: " + event.data);
        case Kind::Close:
            mReadyState = "closed";
            return core::print("The echo socket is closed.");
        }
    }

    /// Serialised bytes would garble the terminal.
    static std::string readable(const std::string& data) {
        // An echo decodes back into the envelope that was sent. Data that does not decode is
        // printed as it came.
        const std::optional<Value> decoded = decodeValue(data);
        return decoded ? decoded->dump() : data;
    }

    std::unique_ptr<platform::WebSocket> mSocket;
    // Points to string literals, so nothing has to own the text.
    const char* mReadyState = "connecting";
};

} // namespace

Value example() {
    return parseJson(kExample, "the builder's example");
}

CaseScene test(const Settings& settings) {
    // The scene reads the settings while it is constructed and keeps no reference to them.
    return {make<CTestScene>(settings)};
}

} // namespace qz::showcase::test_builder_uiloader
