// The exceptions that pass through the program's one record of them
// (src/ui/win32/exception_record.cpp): thrown and caught, rethrown, handled
// inside a handler, counted while uncaught, kept and rethrown later, and
// nested. Built as the shipped program is; prints each case that fails and
// exits with 1, else exits with 0.
#include <cstdio>
#include <exception>
#include <new>

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::printf("FAIL: %s\n", what);
    ++failures;
  }
}

struct Error {
  int code;
};

// Polymorphic, so that a nested exception can be found in it.
struct Outer : std::exception {
  const char* what() const noexcept override { return "outer"; }
};

// Reads the count of uncaught exceptions when it is destroyed.
struct CountOnUnwind {
  int& seen;
  ~CountOnUnwind() { seen = std::uncaught_exceptions(); }
};

// While an exception unwinds past it, throws and catches one of its own.
struct ThrowsWhileUnwinding {
  int& seen_inside;
  int& caught;
  ~ThrowsWhileUnwinding() {
    try {
      CountOnUnwind count{seen_inside};
      throw Error{2};
    } catch (const Error& e) {
      caught = e.code;
    }
  }
};

void ThrowAndCatch() {
  int code = 0;
  try {
    throw Error{7};
  } catch (const Error& e) {
    code = e.code;
    Check(std::uncaught_exceptions() == 0, "no exception uncaught inside its handler");
    Check(std::current_exception() != nullptr, "the handled exception is current");
  }
  Check(code == 7, "a thrown exception is caught with its value");
  Check(std::current_exception() == nullptr, "no exception is current after its handler");
}

void Rethrow() {
  int code = 0;
  try {
    try {
      throw Error{3};
    } catch (const Error&) {
      throw;
    }
  } catch (const Error& e) {
    code = e.code;
  }
  Check(code == 3, "an exception rethrown with throw; reaches the outer handler");
}

void HandledInsideAHandler() {
  int inner = 0, outer = 0;
  try {
    try {
      throw Error{1};
    } catch (const Error&) {
      try {
        throw Error{2};
      } catch (const Error& e) {
        inner = e.code;
      }
      // The outer exception is the one being handled again.
      throw;
    }
  } catch (const Error& e) {
    outer = e.code;
  }
  Check(inner == 2, "an exception thrown in a handler is caught by its own handler");
  Check(outer == 1, "after it, the handler rethrows its own exception");
}

void CountedWhileUncaught() {
  int during = -1, inside = -1, caught = 0;
  try {
    CountOnUnwind count{during};
    ThrowsWhileUnwinding thrower{inside, caught};
    throw Error{5};
  } catch (const Error&) {
  }
  Check(during == 1, "one exception uncaught while it unwinds");
  Check(inside == 2, "two uncaught while a destructor's own exception unwinds");
  Check(caught == 2, "a destructor catches its own exception during unwinding");
  Check(std::uncaught_exceptions() == 0, "none uncaught once all are caught");
}

void KeptAndRethrownLater() {
  std::exception_ptr kept;
  try {
    throw Error{9};
  } catch (...) {
    kept = std::current_exception();
  }
  int code = 0;
  try {
    std::rethrow_exception(kept);
  } catch (const Error& e) {
    code = e.code;
  }
  Check(code == 9, "an exception kept after its handler is rethrown with its value");
}

void Nested() {
  bool outer = false, inner = false;
  try {
    try {
      throw std::bad_alloc();
    } catch (...) {
      std::throw_with_nested(Outer());
    }
  } catch (const Outer& e) {
    outer = true;
    try {
      std::rethrow_if_nested(e);
    } catch (const std::bad_alloc&) {
      inner = true;
    }
  }
  Check(outer, "the outer of nested exceptions is caught");
  Check(inner, "the nested exception is rethrown from it");
}

}  // namespace

int wmain() {
  ThrowAndCatch();
  Rethrow();
  HandledInsideAHandler();
  CountedWhileUncaught();
  KeptAndRethrownLater();
  Nested();
  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
