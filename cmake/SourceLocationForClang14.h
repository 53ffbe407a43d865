// Force-included (-include) where clang 14 reads the sources: the fuzz preset and the clang-tidy
// run (tools/run-clang-tidy). clang 14 has no __builtin_source_location, which libstdc++ 12's
// <source_location> needs, so there the header declares nothing. This supplies
// std::source_location from clang's older builtins; where the library provides the real one it
// does nothing. GCC builds never see this file.
#pragma once

#if defined(__cplusplus) && __cplusplus > 201703L && __has_include(<source_location>)
#include <source_location>

#if !defined(__cpp_lib_source_location)
#include <cstdint>

namespace std {

struct source_location {
  // The default arguments are evaluated where current() is called, as with the real one.
  static constexpr source_location current(const char* file = __builtin_FILE(),
                                           const char* function = __builtin_FUNCTION(),
                                           uint_least32_t line = __builtin_LINE(),
                                           uint_least32_t column = __builtin_COLUMN()) noexcept {
    source_location where;
    where.file_ = file;
    where.function_ = function;
    where.line_ = line;
    where.column_ = column;
    return where;
  }

  constexpr source_location() noexcept = default;

  constexpr uint_least32_t line() const noexcept { return line_; }
  constexpr uint_least32_t column() const noexcept { return column_; }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr const char* function_name() const noexcept { return function_; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  uint_least32_t line_ = 0;
  uint_least32_t column_ = 0;
};

}  // namespace std

#endif  // !__cpp_lib_source_location
#endif
