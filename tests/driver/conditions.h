#pragma once

#include "driver/script.h"

#include <functional>
#include <string>

namespace qz::driver {

class HeadlessClient;

struct Verdict {
    bool holds = false;
    std::string found; ///< what there is instead, for the report
};

/// A condition on traffic uses up the messages up to the one that it matches.
using Condition = std::function<Verdict()>;

/// Reads what follows expect, wait until, if or while.
Condition parseCondition(Words& words, HeadlessClient& game);

/// Whether the word begins something that can be read off the game: label, record, percent...
bool isReading(const std::string& word);
std::function<Value()> parseReading(Words& words, HeadlessClient& game);

} // namespace qz::driver
