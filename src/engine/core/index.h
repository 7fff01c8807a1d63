#pragma once

#include <iterator>

namespace mirelo {

/// Whether `list[index]` exists.
template <class List>
constexpr bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace mirelo
