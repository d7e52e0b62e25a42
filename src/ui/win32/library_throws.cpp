// The C++ runtime raises its own errors (a vector or string grown past its
// maximum, an index out of range) through the std::__throw_* functions. In
// MinGW's runtime most of these sit in one object file, and the ones that throw
// std::logic_error or std::runtime_error bring in those classes, which keep
// their message in the old copy-on-write string: that string, and what it
// drags in after it, would add tens of KB to the program file (measured in
// docs/windows-program-file.md). This program defines the whole set
// itself, so the runtime's file is never linked.
// Memory errors are thrown as the runtime throws them (std::bad_alloc and
// std::bad_array_new_length, which cost nothing more); every other error is
// thrown as LibraryError with the text the runtime's own would carry, so
// the user reads the same report ("Something went wrong: ..."), since the
// program catches them all as std::exception.
#include <cstdarg>
#include <cstddef>
#include <exception>
#include <functional>
#include <new>

namespace {

class LibraryError final : public std::exception {
 public:
  explicit LibraryError(const char* text) noexcept {
    std::size_t n = 0;
    while (text != nullptr && text[n] != '\0' && n + 1 < sizeof text_) {
      text_[n] = text[n];
      ++n;
    }
    text_[n] = '\0';
  }
  const char* what() const noexcept override { return text_; }

 private:
  // Kept inside the error, so that throwing and copying it never allocate.
  char text_[256];
};

[[noreturn]] void ThrowLibraryError(const char* text) {
  throw LibraryError(text);
}

// The runtime's own messages use only %s, %zu and %%.
void Format(char* out, std::size_t size, const char* format, va_list arguments) {
  std::size_t n = 0;
  const auto put = [&](char c) {
    if (n + 1 < size) out[n++] = c;
  };
  for (const char* p = format; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      for (const char* s = va_arg(arguments, const char*); *s != '\0'; ++s) put(*s);
      ++p;
    } else if (p[0] == '%' && p[1] == 'z' && p[2] == 'u') {
      char digits[24];
      int count = 0;
      std::size_t value = va_arg(arguments, std::size_t);
      do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
      } while (value != 0);
      while (count > 0) put(digits[--count]);
      p += 2;
    } else if (p[0] == '%' && p[1] == '%') {
      put('%');
      ++p;
    } else {
      put(*p);
    }
  }
  out[n] = '\0';
}

}  // namespace

namespace std {

void __throw_bad_exception() {
  throw bad_exception();
}
void __throw_bad_alloc() {
  throw bad_alloc();
}
void __throw_bad_array_new_length() {
  throw bad_array_new_length();
}
// The runtime's std::bad_cast and std::bad_typeid would each bring their
// own object file; their texts are these.
void __throw_bad_cast() {
  ThrowLibraryError("std::bad_cast");
}
void __throw_bad_typeid() {
  ThrowLibraryError("std::bad_typeid");
}
// An empty std::function called; std::bad_function_call sits in another
// object file of the runtime, with this thrower.
void __throw_bad_function_call() {
  ThrowLibraryError("bad_function_call");
}

void __throw_logic_error(const char* text) {
  ThrowLibraryError(text);
}
void __throw_domain_error(const char* text) {
  ThrowLibraryError(text);
}
void __throw_invalid_argument(const char* text) {
  ThrowLibraryError(text);
}
void __throw_length_error(const char* text) {
  ThrowLibraryError(text);
}
void __throw_out_of_range(const char* text) {
  ThrowLibraryError(text);
}
void __throw_runtime_error(const char* text) {
  ThrowLibraryError(text);
}
void __throw_range_error(const char* text) {
  ThrowLibraryError(text);
}
void __throw_overflow_error(const char* text) {
  ThrowLibraryError(text);
}
void __throw_underflow_error(const char* text) {
  ThrowLibraryError(text);
}

void __throw_out_of_range_fmt(const char* format, ...) {
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  Format(text, sizeof text, format, arguments);
  va_end(arguments);
  ThrowLibraryError(text);
}

}  // namespace std
