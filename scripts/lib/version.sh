# The release's version, written once: the first three parts of the version
# in project() of the top-level CMakeLists.txt (the fourth is the Windows
# version record's).

# release_version SOURCE: the version of the source tree SOURCE, e.g. 1.0.0.
release_version() {
  local version
  version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9]*\.[0-9]*\.[0-9]*\)[. )].*/\1/p' "$1/CMakeLists.txt")
  [ -n "$version" ] || { echo "no project(... VERSION ...) in $1/CMakeLists.txt" >&2; return 1; }
  echo "$version"
}
