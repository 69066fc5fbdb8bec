# Sourced by web.sh and web/test/run.sh: installs Debian packages that are missing, as root or
# through sudo, and says what to install when neither is at hand.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "Run as root, or install by hand: $*" >&2
    exit 1
  fi
}

# apt-get as root. While another package tool holds one of the package locks, it waits (up to
# HYGIENE_APT_WAIT seconds, half an hour by default) and tries again rather than failing.
apt_get() {
  local err rc said=
  local deadline=$((SECONDS + ${HYGIENE_APT_WAIT:-1800}))
  err=$(mktemp)
  while :; do
    rc=0
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 "$@" 2>"$err" || rc=$?
    if [ "$rc" -ne 0 ] && grep -qE 'Could not get lock|Unable to lock|Unable to acquire' "$err" &&
       [ "$SECONDS" -lt "$deadline" ]; then
      [ -n "$said" ] || echo "Another package install holds the package lock; waiting for it to finish" >&2
      said=1
      sleep 5
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return "$rc"
  done
}

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq "${missing[@]}"
}
