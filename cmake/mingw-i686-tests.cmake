# The Windows build with its tests: GoogleTest needs std::mutex, which only
# MinGW-w64's posix thread model has.
set(KESTRUNE_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)
