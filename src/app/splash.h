#pragma once

#include "engine/label.h"

namespace qz {

/// The scene that is shown before any table or layout has been loaded.
class Splash : public engine::Node {
public:
    Splash();

    void setStatus(std::string_view text);

private:
    void addPictures();
    engine::Label& addLabel(std::string_view text, float size, engine::Vec2 position);

    engine::Handle<engine::Label> mStatus;
};

} // namespace qz
