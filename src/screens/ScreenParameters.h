#pragma once

#include <typeinfo>

#include "base/Value.h"

/// Unpacks what a screen was opened with. Nothing is converted: a value of another kind throws `std::bad_cast`.
namespace ScreenParameters {

template <class T>
const T& As(const Value& value) {
    const T* content = value.If<T>();
    if (!content) throw std::bad_cast();
    return *content;
}

/// One element of a list; throws `std::out_of_range` when the list is too short.
template <class T>
T Element(const Value& list, size_t index) {
    return As<T>(As<ValueList>(list).at(index));
}

}  // namespace ScreenParameters
