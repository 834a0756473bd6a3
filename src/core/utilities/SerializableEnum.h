#pragma once

#include <stdexcept>
#include <typeinfo>

#include "base/Enum.h"

namespace Utilities {

/// A value of any named enumeration, kept as the type's name and the value's position among its enumerators.
class SerializableEnum {
public:
    /// Says which field names the enumeration; for authoring tools.
    struct SerializableEnumAttribute {
        std::string FieldName;
    };

    int _value = 0;
    std::string _type;

    template <class E>
    static SerializableEnum At(int position) {
        return {position, typeid(E).name()};
    }

    /// Throws when E is not the stored type or has no enumerator at the position.
    template <class E>
    requires std::is_enum_v<E>
    operator E() const {
        if (_type != typeid(E).name()) throw std::invalid_argument("Not a value of this enumeration: " + _type);
        return EnumValues<E>().at(size_t(_value));
    }
};

}  // namespace Utilities
