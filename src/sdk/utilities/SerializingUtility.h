/*
 * Turns a value into JSON text by forwarding to the JSON writer.
 */
#pragma once

#include "base/Json.h"

namespace SerializingUtility {

inline std::string ToJson(const Value& obj) {
    return Json::Write(obj);
}

}  // namespace SerializingUtility
