#!/bin/sh
# Runs a command against a throw-away system keyring, never the user's own.
#
#   run_with_keyring.sh [--no-keyring | --no-bus] [--] command [args...]
#
# Every mode gives the command a fresh HOME and XDG folders in a temporary
# folder, removed afterwards.
#   (default)     a private D-Bus session with gnome-keyring's Secret Service,
#                 its login collection created and unlocked with a password
#                 fed on standard input;
#   --no-keyring  a private D-Bus session where nothing provides the Secret
#                 Service (the bus activates no services at all);
#   --no-bus      no session bus: nothing to connect to, nothing to autolaunch.
# The command's exit status is the script's.
set -eu

mode=keyring
case "${1:-}" in
  --no-keyring) mode=no-keyring; shift ;;
  --no-bus) mode=no-bus; shift ;;
  --inner) mode=inner; shift ;;
esac
[ "${1:-}" = "--" ] && shift
if [ $# -eq 0 ]; then
  echo "usage: $0 [--no-keyring | --no-bus] [--] command [args...]" >&2
  exit 2
fi

if [ "$mode" = inner ]; then
  # Inside the private bus: start the keyring, wait until its default
  # collection exists, run the command, stop the keyring.
  printf '%s' "corvanta-test-password" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
  keyring_pid=$!
  trap 'kill "$keyring_pid" 2>/dev/null; wait "$keyring_pid" 2>/dev/null || true' EXIT
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
      org.freedesktop.Secret.Service.ReadAlias string:default 2>/dev/null | grep -q '/collection/'; do
    tries=$((tries + 1))
    if [ "$tries" -ge 200 ] || ! kill -0 "$keyring_pid" 2>/dev/null; then
      echo "run_with_keyring: gnome-keyring-daemon did not come up" >&2
      exit 1
    fi
    sleep 0.05
  done
  status=0
  "$@" || status=$?
  exit "$status"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/corvanta-keyring-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/runtime" "$scratch/bus"
export HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_CACHE_HOME="$scratch/home/.cache"
# Tests that touch a keyring refuse to run without this mark.
export CORVANTA_TEST_KEYRING="$mode"
# Without a display GLib cannot autolaunch a bus, and GTK-based prompters
# cannot pop up.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL SSH_AUTH_SOCK

if [ "$mode" = no-bus ]; then
  status=0
  "$@" || status=$?
  exit "$status"
fi

# A session bus that activates nothing: neither the system's keyring nor
# any other service starts behind the test's back.
cat >"$scratch/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF

status=0
if [ "$mode" = no-keyring ]; then
  dbus-run-session --config-file="$scratch/bus.conf" -- "$@" || status=$?
else
  dbus-run-session --config-file="$scratch/bus.conf" -- "$0" --inner -- "$@" || status=$?
fi
exit "$status"
