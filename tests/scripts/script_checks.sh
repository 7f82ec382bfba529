# What the script tests share; sourced, not run. `require_tools` skips the
# test (exit 77) when a tool it needs is missing; `check` runs one check,
# says how it went and counts the failures.

require_tools() { # tool...
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

failures=0
check() { # description, command...
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
  else
    echo "FAILED: $description"
    failures=$((failures + 1))
  fi
}
