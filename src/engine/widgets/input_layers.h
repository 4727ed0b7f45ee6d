#pragma once

#include "engine/widgets/layer.h"
#include "platform/input.h"

namespace qz::engine {

/// A layer that may also listen to the accelerometer and the keys while it is in the scene. Its
/// opacity is its own, and doesn't reach its children.
class InputLayer : public Layer {
public:
    enum class TouchMode {
        Shared,    ///< what lies behind the layer also gets the touches that it claims
        Exclusive, ///< it keeps them
    };

    InputLayer();
    ~InputLayer() override;

    /// Applies to the present touch handler and to those given to listen().
    void setTouchMode(TouchMode mode);
    void listen(TouchHandler handler);

    /// Samples that follow the last delivered one by less than `interval` seconds are dropped.
    void setAccelerometer(bool enabled, double interval);
    void onAcceleration(std::function<void(const platform::AccelerationEvent&)> routine) {
        mOnAcceleration = std::move(routine);
    }
    void setKeysEnabled(bool enabled) { mKeysEnabled = enabled; }
    void onKey(std::function<void(const platform::KeyEvent&)> routine) {
        mOnKey = std::move(routine);
    }

    /// For the input router: hands a sample or a key to the layers that listen.
    static void broadcast(const platform::InputEvent& event);

protected:
    void onEnterScene() override;
    void onExitScene() override;
    void update(double seconds) override;

private:
    void receive(const platform::InputEvent& event);

    std::function<void(const platform::AccelerationEvent&)> mOnAcceleration;
    std::function<void(const platform::KeyEvent&)> mOnKey;
    TouchMode mTouchMode = TouchMode::Exclusive;
    double mSampleInterval = 0;
    double mUntilNextSample = 0;
    bool mAccelerometerEnabled = false;
    bool mKeysEnabled = false;
};

/// A layer filled with its tint, at its opacity.
class FillLayer : public InputLayer {
public:
    explicit FillLayer(Color color);

protected:
    void draw(Painter& painter) override;
};

/// A layer that blends from its tint to a second colour along a direction.
class GradientLayer : public FillLayer {
public:
    static constexpr Vec2 kDownwards{0, -1};

    GradientLayer(Color start, Color end, Vec2 direction = kDownwards);

protected:
    void draw(Painter& painter) override;

private:
    Color mEnd;
    Vec2 mDirection;
};

/// Shows one of its pages at a time, at first the first.
class SwitchLayer : public InputLayer {
public:
    Node& addPage(Owned<> page);
    /// Counted from 0. Throws when there is no such page.
    void showPage(std::size_t index);

private:
    std::vector<Handle<>> mPages;
};

} // namespace qz::engine
