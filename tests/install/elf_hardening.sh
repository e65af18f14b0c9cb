# The hardening every program and library of an installed tree must carry, read from the
# files themselves with readelf (binutils). Sourced by the install and package tests.
#   elf_files DIR                      prints every ELF file under DIR (links left out)
#   elf_hardening_faults FILE FORTIFY  prints what FILE lacks, one fault a line; nothing when
#                                      it is hardened. FORTIFY (ON/OFF): whether the build
#                                      fortifies; programs must then call checked functions.

elf_files() {
  local file
  find "$1" -type f | sort | while read -r file; do
    if [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ]; then echo "$file"; fi
  done
}

elf_hardening_faults() {
  local file=$1 fortify=$2 program=no segments dynamic symbols
  # Read whole first: grep -q stopping early would fail the pipe under pipefail.
  segments=$(readelf -lW "$file") dynamic=$(readelf -dW "$file") symbols=$(readelf --dyn-syms -W "$file")
  grep -q ' INTERP ' <<<"$segments" && program=yes
  if [ $program = yes ] && ! grep -qE '\(FLAGS_1\).* PIE' <<<"$dynamic"; then
    echo "$file: not a position-independent executable"
  fi
  grep -q ' GNU_RELRO ' <<<"$segments" || echo "$file: no read-only relocations (relro)"
  grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW' <<<"$dynamic" || echo "$file: no immediate binding (now)"
  grep -q ' UND __stack_chk_fail' <<<"$symbols" || echo "$file: no stack protector"
  # A library's calls may all be of unknown size, and so left unchecked by fortify; a
  # program always has some with a known one (its formatted output, at least).
  if [ "$fortify" = ON ] && [ $program = yes ] && ! grep -qE ' UND __[a-z_]+_chk@' <<<"$symbols"; then
    echo "$file: no fortified functions"
  fi
}
