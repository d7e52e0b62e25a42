// The program's own versions of the C++ runtime's error throwers: each error
// reaches the program's handlers as a std::exception with the text the
// runtime gives it, so the report the user reads is the same.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// What `action` throws, read as the program's handlers read it. The
// standard's error classes are what the stand-ins keep out of the program,
// so finding one means the runtime's own thrower ran.
std::string WhatIsThrown(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::logic_error&) {
    return "(the runtime's own thrower)";
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(nothing thrown)";
}

TEST(LibraryThrows, CarryTheRuntimesOwnTexts) {
  struct Case {
    const char* what_fails;
    std::function<void()> action;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"an index past a vector's end", [] { (void)std::vector<int>(2).at(7); },
       "vector::_M_range_check: __n (which is 7) >= this->size() (which is 2)"},
      {"a position past a string's end", [] { (void)std::string("abc").substr(12345678); },
       "basic_string::substr: __pos (which is 12345678) > this->size() (which is 3)"},
      {"a string made from a null pointer",
       [] {
         const char* volatile none = nullptr;
         (void)std::string(none);
       },
       "basic_string: construction from null is not valid"},
      {"a vector asked to grow past its largest size",
       [] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); }, "vector::reserve"},
      {"a string asked to grow past its largest size",
       [] { std::string().reserve(std::string().max_size() + 1); }, "basic_string::_M_create"},
      // Thrown by the runtime's locale and type information, which the
      // program does not use: called directly, with the standard types' texts.
      {"a failed cast within the runtime", [] { std::__throw_bad_cast(); }, std::bad_cast().what()},
      {"type information asked of nothing", [] { std::__throw_bad_typeid(); }, std::bad_typeid().what()},
      // The text of std::bad_function_call, which shares its object file
      // with the runtime's own thrower and so cannot be linked here.
      {"an empty function called", [] { std::function<void()>()(); }, "bad_function_call"},
  };
  for (const Case& c : cases) EXPECT_EQ(WhatIsThrown(c.action), c.text) << c.what_fails;
}

// The name of the type of what `action` throws.
std::string TypeThrown(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return typeid(error).name();
  }
  return "(nothing thrown)";
}

TEST(LibraryThrows, MemoryErrorsKeepTheirStandardTypes) {
  // More elements than half the address space holds, and more bytes than it has.
  volatile std::size_t too_many = SIZE_MAX / sizeof(std::int32_t) / 2 + 1;
  volatile std::size_t beyond_counting = SIZE_MAX / 2;
  EXPECT_EQ(TypeThrown([&] { (void)std::allocator<std::int32_t>().allocate(too_many); }),
            typeid(std::bad_alloc).name());
  EXPECT_EQ(TypeThrown([&] { (void)std::allocator<std::int32_t>().allocate(beyond_counting); }),
            typeid(std::bad_array_new_length).name());
}

}  // namespace
