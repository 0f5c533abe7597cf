#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// What a property's getter returns: numbers by value, held objects as plain pointers, the rest by reference.
template <class T>
struct PropertyResult {
    using Type = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
};

template <class T>
struct PropertyResult<RefPtr<T>> {
    using Type = T*;
};

}  // namespace engine

/// Declares the field `m<Name>` with `get<Name>` and `set<Name>`. It starts at zero, or at the third
/// argument. What follows it is public.
#define PROPERTY(Kind, Name, ...)                            \
protected:                                                   \
    Kind m##Name{__VA_ARGS__};                               \
                                                             \
public:                                                      \
    ::engine::PropertyResult<Kind>::Type get##Name() const { \
        return m##Name;                                      \
    }                                                        \
    void set##Name(Kind value) {                             \
        m##Name = std::move(value);                          \
    }                                                        \
    static_assert(true)
