#pragma once
// Small pieces shared by the list operations: index checks, membership, "absent" elements and what a
// callable returns when the caller does not name the accumulator type.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace KorvelUtils::detail {

/// Marks a result type that the operation works out from its callable.
struct Deduce {};

/// The return type of a callable whose call operator is not a template (plain lambdas, functions).
/// A generic lambda has no single return type: `type` is then missing and the caller names it.
template <typename F>
struct CallableResult {};
template <typename F>
requires requires { &std::remove_cvref_t<F>::operator(); }
struct CallableResult<F> : CallableResult<decltype(&std::remove_cvref_t<F>::operator())> {};
template <typename R, typename... A>
struct CallableResult<R (*)(A...)> {
    using type = R;
};
template <typename R, typename... A>
struct CallableResult<R(A...)> {
    using type = R;
};
template <typename R, typename C, typename... A>
struct CallableResult<R (C::*)(A...)> {
    using type = R;
};
template <typename R, typename C, typename... A>
struct CallableResult<R (C::*)(A...) const> {
    using type = R;
};
template <typename R, typename C, typename... A>
struct CallableResult<R (C::*)(A...) noexcept> {
    using type = R;
};
template <typename R, typename C, typename... A>
struct CallableResult<R (C::*)(A...) const noexcept> {
    using type = R;
};

/// `Given` unless it is Deduce; then what the callable `F` returns, decayed.
template <typename Given, typename F>
struct ResultOrImpl {
    using type = Given;
};
template <typename F>
struct DecayedResult {};
template <typename F>
requires requires { typename CallableResult<F>::type; }
struct DecayedResult<F> {
    using type = std::decay_t<typename CallableResult<F>::type>;
};
template <typename F>
struct ResultOrImpl<Deduce, F> : DecayedResult<F> {};
template <typename Given, typename F>
using ResultOr = typename ResultOrImpl<Given, F>::type;

/// Throws std::out_of_range unless 0 <= index < count.
inline void CheckIndex(long long index, std::size_t count, const char* operation) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw std::out_of_range(std::string(operation) + ": index " + std::to_string(index) +
                                " is outside a list of " + std::to_string(count) + " elements");
}

/// list[index] after a range check; the list is anything with random access.
template <typename L>
decltype(auto) At(L&& list, long long index, const char* operation) {
    CheckIndex(index, static_cast<std::size_t>(std::ranges::size(list)), operation);
    return std::ranges::begin(list)[static_cast<std::ranges::range_difference_t<L>>(index)];
}

/// The list's count as an int, the way the list operations report positions.
template <typename L>
int CountOf(const L& list) {
    return static_cast<int>(std::ranges::size(list));
}

/// Whether `list` holds an element equal to `value` (the element type's own equality).
template <typename L, typename T>
bool Contains(const L& list, const T& value) {
    for (const auto& e : list)
        if (e == value) return true;
    return false;
}

/// True for an empty pointer, smart pointer, reference handle or optional; other values are never
/// absent (a text compared with nullptr would read through a null pointer, so no such test here).
template <typename T>
bool IsAbsent(const T& e) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return e == nullptr;
    else if constexpr (requires { e.Get() == nullptr; })
        return e.Get() == nullptr;
    else if constexpr (requires { e.get() == nullptr; })
        return e.get() == nullptr;
    else if constexpr (requires { e.has_value(); })
        return !e.has_value();
    else
        return false;
}

}  // namespace KorvelUtils::detail
