#pragma once

#include <cassert>
#include <cstddef>

namespace quilora {

// A fixed array whose index runs from First to Last, as the record layouts number them
// (layers 1..13, faces 0..14). Its storage is exactly Last - First + 1 elements with no
// extra bytes, so it can stand inside a record that must match the file layout.
template <class T, int First, int Last> struct IndexedArray {
    static_assert(Last >= First);
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t count = static_cast<std::size_t>(Last - First + 1);

    T items[count];

    constexpr T &operator[](int index)
    {
        assert(index >= First && index <= Last);
        return items[index - First];
    }
    constexpr const T &operator[](int index) const
    {
        assert(index >= First && index <= Last);
        return items[index - First];
    }

    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    constexpr T *begin() { return items; }
    constexpr T *end() { return items + count; }
    constexpr const T *begin() const { return items; }
    constexpr const T *end() const { return items + count; }
};

} // namespace quilora
