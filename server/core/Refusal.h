#pragma once

#include "data/ErrorCode.h"
#include "message/Msg.h"

/// The practice server. It uses the game's names without qualification.
namespace server {

using namespace tarno;
namespace Error = tarno::ErrorCode;

/// Thrown to turn a request down; whatever the request has changed or queued by then is undone.
struct Refusal {
    int status;
};

[[noreturn]] inline void refuse(int status) {
    throw Refusal{status};
}

inline void require(bool condition, int status) {
    if (!condition) refuse(status);
}

/// What the pointer leads to; refuses when it is null.
template <class T>
T& found(T* pointer, int status = Error::NotFound) {
    if (!pointer) refuse(status);
    return *pointer;
}

}  // namespace server
