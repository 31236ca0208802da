#pragma once
// Runs hooks, routines and callbacks so that an exception ends only the call it arose in.

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

/// A type's name as written in the code, for messages.
std::string TypeName(const std::type_info& type);

/// Logs an exception that ended a hook, routine or callback of the given object.
void ReportFailure(const char* what, const Object& where, std::exception_ptr failure);

/// Runs a hook or callback, logging an exception in place of letting it end the frame.
template <class Call>
void Guarded(const char* what, const Object& where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportFailure(what, where, std::current_exception());
    }
}

}  // namespace engine
