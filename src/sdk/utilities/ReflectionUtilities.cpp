/*
 * Builds one text block from an object's listed members, fields before properties, and logs it in
 * a single call so that its lines stay together.
 */
#include "sdk/utilities/ReflectionUtilities.h"

#include <fmt/core.h>

#include "base/Log.h"

void ReflectionUtilities::LogMembers(std::string_view typeName, const Dictionary& fields,
                                     const Dictionary& properties) {
    std::string text = fmt::format("\n+{} :\n", typeName);
    for (const Dictionary* members : {&fields, &properties}) {
        for (const auto& [name, value] : *members) text += fmt::format("|-{0} : {1} \n", name, value.ToString());
    }
    Log::Info(text);
}
