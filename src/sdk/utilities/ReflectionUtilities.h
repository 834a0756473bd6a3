#pragma once

#include "base/Value.h"

/// A type takes part by listing its own members: `Dictionary Fields() const` and, if it has any,
/// `Dictionary Properties() const`.
namespace ReflectionUtilities {

void LogMembers(std::string_view typeName, const Dictionary& fields, const Dictionary& properties);

template <class T>
Dictionary GetFields(const T& obj) {
    return obj.Fields();
}

template <class T>
void LogAllFields(const T& obj, std::string_view typeName) {
    if constexpr (requires { obj.Properties(); }) {
        LogMembers(typeName, obj.Fields(), obj.Properties());
    } else {
        LogMembers(typeName, obj.Fields(), {});
    }
}

}  // namespace ReflectionUtilities
