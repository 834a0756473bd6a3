#pragma once

#include <exception>
#include <string>

/// Call stacks as text, one function per line, innermost first.
namespace StackTrace {

std::string Here();
/// Where the exception was thrown, if our own code threw it on this thread; otherwise the stack from here.
std::string Of(const std::exception& exception);

}  // namespace StackTrace
