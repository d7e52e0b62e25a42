# The build trees, configured from CMakePresets.json: each script names a
# preset and adds only what links one tree to another.

# The build tree of configure preset $2 in the checkout $1.
preset_tree() {
  cmake -D ROOT="$1" -D PRESET="$2" -P "$1/scripts/lib/preset_tree.cmake"
}

# configure_preset ROOT PRESET [CMAKE ARGUMENT...]
# Configures the preset's tree, unless it was configured from the same
# presets and arguments before: a tree configured once is brought up to date
# by its own build, which runs CMake again when a CMakeLists.txt changes.
# Configuring anew for nothing would make CTest list the Windows tests
# under Wine again.
configure_preset() {
  local root=$1 preset=$2 tree wanted
  shift 2
  tree=$(preset_tree "$root" "$preset") || return
  wanted=$({ cat "$root/CMakePresets.json"; printf '%s\n' "$preset" "$@"; } | sha256sum)
  if [ -f "$tree/CMakeCache.txt" ] && [ "$(cat "$tree/kestrune-preset.sha256" 2>/dev/null)" = "$wanted" ]; then
    return 0
  fi
  rm -f "$tree/kestrune-preset.sha256"
  (cd "$root" && cmake --preset "$preset" "$@") || return
  echo "$wanted" >"$tree/kestrune-preset.sha256"
}
