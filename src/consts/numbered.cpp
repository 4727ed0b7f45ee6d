#include "consts/numbered.h"

#include <stdexcept>
#include <string>

namespace qz {

void throwNoSuchEntry(long long number, int first, int last) {
    throw std::out_of_range("no entry " + std::to_string(number) + " in a list numbered " +
                            std::to_string(first) + " to " + std::to_string(last));
}

} // namespace qz
