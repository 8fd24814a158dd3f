#pragma once
// Early return of a failed Result: TRY(expr) passes the error on,
// TRY_ASSIGN(target, expr) moves the value into `target`.
#include <utility>

// Macros because an early return cannot be written as a function.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define TRY(expr)                                 \
  do {                                            \
    auto try_result_ = (expr);                    \
    if (!try_result_) return try_result_.error(); \
  } while (false)

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define TRY_ASSIGN(target, expr)                  \
  do {                                            \
    auto try_result_ = (expr);                    \
    if (!try_result_) return try_result_.error(); \
    (target) = std::move(try_result_.value());    \
  } while (false)
