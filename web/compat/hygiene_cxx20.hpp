// Included ahead of every source of the web build. Emscripten's C++ library is an older one: it
// has the range concepts, views::all and transform_view, but not the range algorithms, the
// views::filter and views::transform adaptors, std::bit_cast, nor floating-point
// to_chars/from_chars. This header adds the ones the game uses,
// with the standard's meaning, only where that library lacks them; on a newer one it adds nothing.
#pragma once

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std::ranges {

namespace hygiene_compat {
// The default order for the algorithms below. The two operands may differ in type, which
// binary_search needs to compare a projected element with the value sought.
struct Less {
    template <class A, class B>
    constexpr bool operator()(A&& a, B&& b) const {
        return std::forward<A>(a) < std::forward<B>(b);
    }
};
// An iterator range as the classic algorithms want it: both ends of one type.
template <class R>
auto First(R& r) {
    return ranges::begin(r);
}
// The classic algorithms take two iterators of one type, but a range may end in a sentinel of
// another. Advancing an iterator to the end gives the matching type; without random access or a
// sized sentinel this walks the whole range.
template <class R>
auto Last(R& r) {
    auto it = ranges::begin(r);
    ranges::advance(it, ranges::end(r));
    return it;
}
}  // namespace hygiene_compat

// Returns the end when nothing matches. The projection is applied to the element only, so `value`
// is compared as given. The result points into the range, which must outlive it.
template <input_range R, class T, class Proj = identity>
constexpr auto find(R&& r, const T& value, Proj proj = {}) {
    auto it = ranges::begin(r);
    for (auto end = ranges::end(r); it != end; ++it)
        if (std::invoke(proj, *it) == value) break;
    return it;
}

// The predicate sees the projected element, not the element itself. any_of is built on this
// search.
template <input_range R, class Pred, class Proj = identity>
constexpr auto find_if(R&& r, Pred pred, Proj proj = {}) {
    auto it = ranges::begin(r);
    for (auto end = ranges::end(r); it != end; ++it)
        if (std::invoke(pred, std::invoke(proj, *it))) break;
    return it;
}

template <input_range R, class Pred, class Proj = identity>
constexpr auto find_if_not(R&& r, Pred pred, Proj proj = {}) {
    auto it = ranges::begin(r);
    for (auto end = ranges::end(r); it != end; ++it)
        if (!std::invoke(pred, std::invoke(proj, *it))) break;
    return it;
}

// std::ref hands the callables on without copying them. An empty range finds nothing and gives
// false.
template <input_range R, class Pred, class Proj = identity>
constexpr bool any_of(R&& r, Pred pred, Proj proj = {}) {
    return ranges::find_if(r, std::ref(pred), std::ref(proj)) != ranges::end(r);
}

// Looks for a counterexample, so it stops at the first element that fails and gives true for an
// empty range.
template <input_range R, class Pred, class Proj = identity>
constexpr bool all_of(R&& r, Pred pred, Proj proj = {}) {
    return ranges::find_if_not(r, std::ref(pred), std::ref(proj)) == ranges::end(r);
}

template <input_range R, class Pred, class Proj = identity>
constexpr bool none_of(R&& r, Pred pred, Proj proj = {}) {
    return !ranges::any_of(r, std::ref(pred), std::ref(proj));
}

// Counts in the range's own signed difference type, the type its iterator distances have.
template <input_range R, class T, class Proj = identity>
constexpr range_difference_t<R> count(R&& r, const T& value, Proj proj = {}) {
    range_difference_t<R> n = 0;
    for (auto&& e : r)
        if (std::invoke(proj, e) == value) ++n;
    return n;
}

template <input_range R, class Pred, class Proj = identity>
constexpr range_difference_t<R> count_if(R&& r, Pred pred, Proj proj = {}) {
    range_difference_t<R> n = 0;
    for (auto&& e : r)
        if (std::invoke(pred, std::invoke(proj, e))) ++n;
    return n;
}

// Returns the end of the range, as sort and stable_sort do, and not the new beginning.
template <bidirectional_range R>
constexpr auto reverse(R&& r) {
    auto last = hygiene_compat::Last(r);
    std::reverse(hygiene_compat::First(r), last);
    return last;
}

// The projection is used only for comparing; whole elements are moved. `comp` must be a strict
// weak ordering on the projected values, as std::sort requires, so `<=` is not allowed.
template <random_access_range R, class Comp = hygiene_compat::Less, class Proj = identity>
constexpr auto sort(R&& r, Comp comp = {}, Proj proj = {}) {
    auto last = hygiene_compat::Last(r);
    std::sort(hygiene_compat::First(r), last, [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
    return last;
}

// Elements whose projections compare equal keep their relative order; use this one where that
// matters.
template <random_access_range R, class Comp = hygiene_compat::Less, class Proj = identity>
auto stable_sort(R&& r, Comp comp = {}, Proj proj = {}) {
    auto last = hygiene_compat::Last(r);
    std::stable_sort(hygiene_compat::First(r), last, [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
    return last;
}

// The range must already be sorted by the same comparison and projection, or the result means
// nothing.
template <forward_range R, class T, class Comp = hygiene_compat::Less, class Proj = identity>
constexpr bool binary_search(R&& r, const T& value, Comp comp = {}, Proj proj = {}) {
    auto first = hygiene_compat::First(r), last = hygiene_compat::Last(r);
    auto cmp = [&](auto&& a, auto&& b) { return std::invoke(comp, a, b); };
    // decltype(auto) keeps a reference returned by the projection as a reference, so projecting to
    // a member does not copy it.
    auto projected = [&](auto&& e) -> decltype(auto) { return std::invoke(proj, e); };
    // Finds the first element not less than the value; it is a match if the value is not less than
    // it either. In {1, 3, 5}, searching 3 stops at 3 and succeeds, while 4 stops at 5 and fails
    // because 4 < 5.
    first = std::partition_point(first, last, [&](auto&& e) { return cmp(projected(e), value); });
    return first != last && !cmp(value, projected(*first));
}

// Returns an iterator, not a value: the first of equal minima, or the end for an empty range, so
// check before dereferencing.
template <forward_range R, class Comp = hygiene_compat::Less, class Proj = identity>
constexpr auto min_element(R&& r, Comp comp = {}, Proj proj = {}) {
    return std::min_element(hygiene_compat::First(r), hygiene_compat::Last(r), [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

// Among equal maxima the first is returned, as std::max_element does. An empty range gives the
// end.
template <forward_range R, class Comp = hygiene_compat::Less, class Proj = identity>
constexpr auto max_element(R&& r, Comp comp = {}, Proj proj = {}) {
    return std::max_element(hygiene_compat::First(r), hygiene_compat::Last(r), [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

// ---- views::filter ---------------------------------------------------------------------------
template <input_range V, class Pred>
requires view<V> && is_object_v<Pred>
class filter_view : public view_interface<filter_view<V, Pred>> {
  public:
    // Keeps a pointer to its view and reads both the predicate and the end of the base from there.
    // The view must therefore stay alive and in place while its iterators are in use.
    class iterator {
      public:
        using base_iterator = iterator_t<V>;
        using iterator_concept = conditional_t<forward_range<V>, forward_iterator_tag, input_iterator_tag>;
        using iterator_category = iterator_concept;
        using value_type = range_value_t<V>;
        using difference_type = range_difference_t<V>;

        iterator() = default;
        // Skipping at construction makes a new iterator stand on a matching element or on the end,
        // and operator++ restores this. For {1, 2, 3, 4} and an even test, begin stands on 2, then
        // 4, then the end.
        iterator(filter_view* parent, base_iterator current) : parent_(parent), current_(std::move(current)) {
            Skip();
        }
        decltype(auto) operator*() const { return *current_; }
        iterator& operator++() {
            ++current_;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.current_ == b.current_; }
        // Exists only when the sentinel has a type of its own; otherwise end() returns an iterator
        // and the comparison above applies.
        friend bool operator==(const iterator& a,
                               const sentinel_t<V>& end) requires(!same_as<sentinel_t<V>, base_iterator>) {
            return a.current_ == end;
        }

      private:
        // The end is tested before the predicate, so the predicate is never called on a position
        // past the last element.
        void Skip() {
            auto end = ranges::end(parent_->base_);
            while (current_ != end && !std::invoke(*parent_->pred_, *current_)) ++current_;
        }
        filter_view* parent_ = nullptr;
        base_iterator current_{};
    };

    // Possible even when the predicate has no default constructor, because it sits in an optional.
    // Such a view has no predicate yet and must be assigned one before it is iterated over
    // elements.
    filter_view() = default;
    filter_view(V base, Pred pred) : base_(std::move(base)), pred_(std::move(pred)) {}
    filter_view(const filter_view& o) : base_(o.base_), pred_(o.pred_) {}
    filter_view(filter_view&& o) noexcept : base_(std::move(o.base_)), pred_(std::move(o.pred_)) {}
    // Lambdas cannot be assigned: the predicate is rebuilt in place instead.
    filter_view& operator=(const filter_view& o) {
        base_ = o.base_;
        pred_.reset();
        if (o.pred_) pred_.emplace(*o.pred_);
        return *this;
    }
    filter_view& operator=(filter_view&& o) noexcept {
        base_ = std::move(o.base_);
        pred_.reset();
        if (o.pred_) pred_.emplace(std::move(*o.pred_));
        return *this;
    }

    // Searches from the start of the base on every call, with no cached result. It is not const,
    // since the iterator holds a non-const pointer to the view, so a const filter_view cannot be
    // iterated.
    iterator begin() { return iterator(this, ranges::begin(base_)); }
    auto end() {
        if constexpr (common_range<V>)
            return iterator(this, ranges::end(base_));
        else
            return ranges::end(base_);
    }
    V base() const { return base_; }

  private:
    V base_{};
    std::optional<Pred> pred_;
};

// all_t wraps an lvalue container in a reference view, so the filter borrows the container instead
// of copying it, and the container must outlive the filter.
template <class R, class Pred>
filter_view(R&&, Pred) -> filter_view<::std::views::all_t<R>, Pred>;

}  // namespace std::ranges

// This library's std::views is a namespace of its own holding only views::all; the adaptors go there.
namespace std::views {
namespace hygiene_compat {
// Holds the function of a call such as filter(pred) until a range arrives on the left of `|`. The
// operator is a friend so that it is found through the Closure argument in any namespace. It takes
// the closure by value, so a named one can be used again.
template <template <class...> class View, class Fn>
struct Closure {
    Fn fn;
    template <ranges::viewable_range R>
    friend auto operator|(R&& r, Closure c) {
        return View(::std::views::all(std::forward<R>(r)), std::move(c.fn));
    }
};
// Gives both spellings: filter(r, pred) builds the view at once, while filter(pred) returns a
// Closure for use with `|`. View's own template arguments are deduced from the range and the
// function.
template <template <class...> class View>
struct Adaptor {
    template <ranges::viewable_range R, class Fn>
    auto operator()(R&& r, Fn fn) const {
        return View(::std::views::all(std::forward<R>(r)), std::move(fn));
    }
    template <class Fn>
    auto operator()(Fn fn) const {
        return Closure<View, Fn>{std::move(fn)};
    }
};
}  // namespace hygiene_compat
inline constexpr hygiene_compat::Adaptor<ranges::filter_view> filter{};
inline constexpr hygiene_compat::Adaptor<ranges::transform_view> transform{};
}  // namespace std::views

namespace std {
// The constraints reject types of different size or with non-trivial copying at compile time. The
// builtin, unlike memcpy, also works in constant expressions.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std

// ---- Floating-point text conversion ------------------------------------------------------------
namespace std {

namespace hygiene_compat {
// Each type has its own C function, because reading a float through double would round twice and
// could miss the nearest float. `end` may be null, as in ToChars.
template <class F>
F Parse(const char* text, char** end) {
    if constexpr (is_same_v<F, float>)
        return std::strtof(text, end);
    else if constexpr (is_same_v<F, double>)
        return std::strtod(text, end);
    else
        return std::strtold(text, end);
}

// Like the standard: no leading '+' or spaces, no hexadecimal prefix; out-of-range values leave
// `value` alone and report result_out_of_range.
template <class F>
from_chars_result FromChars(const char* first, const char* last, F& value) {
    // `p` is only used to check the start of the text. Parsing begins again at `first`, so the
    // minus sign is read with the number.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || *p == '+' || *p == ' ' || (*p == '0' && p + 1 != last && (p[1] == 'x' || p[1] == 'X')))
        return {first, errc::invalid_argument};
    std::string text(first, last);  // strtod needs the end marked
    char* end = nullptr;
    // strtod reports a range error only by setting errno and does not clear it on success, so an
    // older error would otherwise be taken for one of this call.
    errno = 0;
    F parsed = Parse<F>(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    // Carries the stop position over from the copy to the caller's text: "12abc" stops two
    // characters in and leaves "abc" unread.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

// The shortest text that reads back to the same value, in fixed or scientific form, whichever is
// shorter (fixed on a tie), as the standard's to_chars without a format does.
template <class F>
to_chars_result ToChars(char* first, char* last, F value) {
    char buf[64];
    int n = 0;
    if (std::isnan(value) || std::isinf(value)) {
        n = std::snprintf(buf, sizeof buf, "%s%s", std::signbit(value) ? "-" : "",
                          std::isnan(value) ? "nan" : "inf");
    } else {
        // Formatted through double; a long double is shown to double's precision.
        constexpr int kMaxDigits = is_same_v<F, float> ? 9 : 17;
        int digits = 1;
        char sci[64];
        // Tries one more significant digit each time until the text reads back as the same value.
        // 0.5 succeeds with one digit, as "5e-01".
        for (; digits <= kMaxDigits; ++digits) {
            std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
            if (Parse<F>(sci, nullptr) == value) break;
        }
        // The exponent tells how many decimals the fixed form needs for the same digits. For 0.5
        // it is -1, so 1 - 1 + 1 = 1 decimal gives "0.5".
        const int exponent = value == 0 ? 0 : std::atoi(std::strchr(sci, 'e') + 1);
        char fixed[400];
        const int decimals = std::max(0, digits - 1 - exponent);
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
        // Scientific as the standard writes it: no trailing zeros, at least two exponent digits.
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        // 10000 ties at five characters with "1e+04" and stays fixed, while 100000 becomes
        // "1e+05". As the shorter form wins, the long fixed forms of extreme values never reach
        // the 64 bytes of `buf`.
        const bool useSci = std::strlen(sci) < std::strlen(fixed);
        n = std::snprintf(buf, sizeof buf, "%s", useSci ? sci : fixed);
    }
    // The size is checked before copying, so a buffer that is too small is left untouched. No
    // terminating null is written; the returned pointer marks the end.
    if (n > last - first) return {last, errc::value_too_large};
    std::copy(buf, buf + n, first);
    return {first + n, errc{}};
}
}  // namespace hygiene_compat

// These overloads only select the type for the shared templates, so that calls to std::from_chars
// and std::to_chars compile unchanged with either library.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return hygiene_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return hygiene_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, long double& value) {
    return hygiene_compat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return hygiene_compat::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return hygiene_compat::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, long double value) {
    return hygiene_compat::ToChars(first, last, value);
}

}  // namespace std

#endif  // older emscripten C++ library
