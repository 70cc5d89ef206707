#pragma once
// The engine's catch-all around game callbacks: an exception aborts the callback, is logged
// as "<exception type> in <Component>.<hook> on '<object>': <message>", and the game goes on.

#include <exception>
#include <string_view>

namespace hh {

class Component;

void LogCallbackException(std::exception_ptr error, const Component& component,
                          std::string_view hook);
// For callbacks without a component (tween completions, event listeners).
void LogCallbackException(std::exception_ptr error, std::string_view where);

template <class F>
void GuardedCall(const Component& component, std::string_view hook, F&& f) {
    try {
        f();
    } catch (...) {
        LogCallbackException(std::current_exception(), component, hook);
    }
}

template <class F>
void GuardedCall(std::string_view where, F&& f) {
    try {
        f();
    } catch (...) {
        LogCallbackException(std::current_exception(), where);
    }
}

}  // namespace hh
