#!/usr/bin/env bash
# Runs a command as under a desktop with a screen reader: a private D-Bus session with the
# accessibility bus, and Qt's bridge to it switched on.
#   dbus-run-session -- with_accessibility_bus.sh <command> [arguments...]
set -euo pipefail
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [[ -x $candidate ]]; then launcher=$candidate; fi
done
if [[ -z $launcher ]]; then
  echo "at-spi-bus-launcher is missing (package at-spi2-core); the tests skip"
  exec "$@"
fi
"$launcher" --launch-immediately &
bus=$!
trap 'kill $bus 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
    break
  fi
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
