/*
 * Gives a new layer the design size, touches and priority 0.
 */
#include "engine/widgets/layer.h"

namespace qz::engine {

Layer::Layer() {
    setSize(kDesignSize);
    setTouchByDefault(true);
    setTouchPriority(0);
}

} // namespace qz::engine
