/*
 * Formats exceptions caught around game callbacks into one error log entry. Describe rethrows the
 * stored exception to learn its type and message, and both overloads split that text to put the
 * location between the two parts.
 */
#include "platform/scene/CallbackGuard.h"

#include <string>
#include <typeinfo>

#include "platform/log/Debug.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeName.h"

namespace hh {
namespace {

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return TypeNameOf(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception: (no message)";
    }
}

}  // namespace

void LogCallbackException(std::exception_ptr error, const Component& component,
                          std::string_view hook) {
    std::string text = Describe(error);
    // Describe always supplies ": ". The search passes over the "::" in "std::runtime_error: bad",
    // and substr(colon + 1) keeps the space, so the entry ends in ": bad".
    auto colon = text.find(": ");
    Debug::LogError(text.substr(0, colon) + " in " + component.TypeName() + "." +
                    std::string(hook) + " on '" + component.name() + "':" + text.substr(colon + 1));
}

void LogCallbackException(std::exception_ptr error, std::string_view where) {
    std::string text = Describe(error);
    auto colon = text.find(": ");
    Debug::LogError(text.substr(0, colon) + " in " + std::string(where) + ":" +
                    text.substr(colon + 1));
}

}  // namespace hh
