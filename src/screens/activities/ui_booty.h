#pragma once

#include <string>

#include "core/value.h"
#include "interface/widget.h"

namespace qz {

/// The treasure hunt, a prototype that nothing leads to. Its requests have no templates yet, so the
/// link refuses them. Its replies are logged, and a card that a reply names by `grid` turns once.
class CUiBooty : public CWidget {
public:
    explicit CUiBooty(const std::string& layout);

    void blessing(const Value& msgData);
    void combatBootyInfo(const Value& msgData);
    void synchronousBootyInfo(const Value& msgData);
};

/// The treasure hunt's doorstep.
class CUiGoBooty : public CWidget {
public:
    explicit CUiGoBooty(const std::string& layout);
};

} // namespace qz
