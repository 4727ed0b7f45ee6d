#pragma once

#include <string>
#include <string_view>

namespace qz::core {

/// Writes a line of UTF-8 to the console, converted where the console's code page is GBK.
void print(std::string_view text);

/// Whether the locale's code page is GBK.
bool consoleIsGbk();

/// What a GBK console is sent for `text`. Text that is not UTF-8 passes as it is, with a warning.
std::string forGbkConsole(std::string_view text);

} // namespace qz::core
