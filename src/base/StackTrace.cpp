#include "base/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

namespace {

struct Stack {
    void* frames[48];
    int count;

    void Capture() { count = backtrace(frames, int(std::size(frames))); }

    /// Frames without an exported name (lambdas, file-local functions) are left out.
    std::string Text() const {
        std::string text;
        for (int i = 1; i < count; ++i) {
            Dl_info symbol;
            if (!dladdr(frames[i], &symbol) || !symbol.dli_sname) continue;
            char* readable = abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr);
            const std::string name = readable ? readable : symbol.dli_sname;
            std::free(readable);
            if (!name.starts_with("std::") && !name.starts_with("__")) text += name + '\n';
        }
        return text;
    }
};

thread_local Stack lastThrowStack;
thread_local const void* lastThrown = nullptr;

}  // namespace

// The linker routes every `throw` of ours through here (--wrap), since the stack is gone by the time of the `catch`.
extern "C" [[noreturn]] void __real___cxa_throw(void* thrown, void* type, void (*destructor)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* thrown, void* type, void (*destructor)(void*)) {
    lastThrowStack.Capture();
    lastThrown = thrown;
    __real___cxa_throw(thrown, type, destructor);
}

std::string StackTrace::Here() {
    Stack stack;
    stack.Capture();
    return stack.Text();
}

std::string StackTrace::Of(const std::exception& exception) {
    return dynamic_cast<const void*>(&exception) == lastThrown ? lastThrowStack.Text() : Here();
}
