# Two commands for a fresh Debian 12 machine:
#   make run    installs what is needed, builds and starts the game
#   make test   installs what is needed, builds and runs the whole test suite
# `make test` also runs every fuzz target for a few seconds.
# Also: make sanitize (the tests under ASan + UBSan with leak checks; CI runs it
# after make test), make fuzz (every fuzz target, FUZZ_SECONDS each), make bench,
# make soak, make sim ARGS="--players Normal,Genius --log",
# make install [PREFIX=... DESTDIR=...], make package (the .deb), make package-test.

BUILD ?= build
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# How long `make test` runs each fuzz target from its seeds.
SMOKE_FUZZ_SECONDS ?= 3
JOBS ?= $(shell nproc)

.PHONY: deps build run test sanitize fuzz bench soak sim package package-test install clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/Tumblepip

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) fuzz FUZZ_SECONDS=$(SMOKE_FUZZ_SECONDS)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUMBLEPIP_SANITIZE=ON -DTUMBLEPIP_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	# The game handles crashes itself (its error report), so the sanitizer leaves
	# those signals alone. Leaks are checked: every test process that leaks fails.
	# The runtime's guess at dynamic TLS blocks is off: it misreads glibc's now and
	# then, and the leak check at exit crashes on the result. Leaks inside other
	# libraries that no test can free are listed in tests/lsan_suppressions.txt.
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_suppressions.txt UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

# libFuzzer with clang, ASan and UBSan; only the fuzz targets and what they need are built.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DTUMBLEPIP_FUZZ=ON -DTUMBLEPIP_FUZZ_SECONDS=$(FUZZ_SECONDS) -DTUMBLEPIP_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(FUZZ_BUILD) -R '^fuzz_smoke_' --output-on-failure

# tumblepip_<version>_<arch>.deb in $(BUILD); install it with: apt install ./$(BUILD)/tumblepip_*.deb
package: build
	cmake --build $(BUILD) --target package

# Builds the package and checks it as a distribution would: its files (Debian's layout for
# games), dependencies, maintainer scripts (none), hardening, copyright file and lintian.
package-test: build
	cmake --build $(BUILD) --target package_test

# Into /usr/local, or elsewhere: make install PREFIX=/opt/tumblepip DESTDIR=/tmp/stage
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

bench: build
	$(BUILD)/bin/tumblepip_bench
	$(BUILD)/bin/tumblepip_statistics_window_bench
	$(BUILD)/bin/tumblepip_history_window_bench

# A million lab games and two thousand window games (memory must stay flat); a game
# killed 200 times at random and resumed from its journal.
soak: build
	$(BUILD)/bin/tumblepip_soak
	$(BUILD)/bin/tumblepip_journal_soak
	# The game killed again and again on a private X server, and resumed each time (TUMBLEPIP_KILLS, default 30).
	$(BUILD)/bin/x11_tests --gtest_also_run_disabled_tests --gtest_filter='KillAndResume.DISABLED_*'

sim: build
	$(BUILD)/bin/tumblepip-sim $(ARGS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
