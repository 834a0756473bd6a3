#pragma once

#include <string>

/// Notes for authoring tools; the running game never reads them.
namespace Utilities::Attributes {

/// Shows a field only while another has the given state.
struct ConditionalShowInInspectorAttribute {
    std::string FieldName;
    bool TargetState = false;
};

/// Shows a button that calls a method.
struct InspectorButtonAttribute {
    std::string MethodName;
    bool UseAsValue;
    std::string Name;

    explicit InspectorButtonAttribute(const std::string& methodName, bool useAsValue = false,
                                      const std::string& customName = {})
        : MethodName(methodName), UseAsValue(useAsValue), Name(customName.empty() ? methodName : customName) {}
};

}  // namespace Utilities::Attributes
