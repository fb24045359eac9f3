# The front door: every target first makes sure the tools are installed.
BUILD := build

.PHONY: deps configure build run check bench clean install uninstall deb sanitize fuzz fuzz-build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD)

# Quiet when there is nothing to build, so that the program's lines come first:
# only ninja's routine check of the source folders and its "no work" are hidden.
QUIET_BUILD := ^(ninja: no work to do\.|\[0/[0-9]+\] Re-checking globbed directories\.\.\.)$$
run: SHELL := /bin/bash
run: configure
	@cmake --build $(BUILD) | { grep -vE '$(QUIET_BUILD)' || true; }; exit $${PIPESTATUS[0]}
	@scripts/run

check: build fuzz-build
	@cd $(BUILD) && ctest --output-on-failure
	@tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_CHECK_SECONDS)

bench: build
	@bench/run

# Everything built with the address and undefined-behaviour sanitizers, in a
# folder of its own, and every test run there.
SANITIZE_BUILD := build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
sanitize: deps
	@CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_BUILD)
	@cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure

# libFuzzer targets (clang), each run FUZZ_SECONDS on its corpus under tests/fuzz;
# `make check` runs them for FUZZ_CHECK_SECONDS only.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_CHECK_SECONDS ?= 3
fuzz-build: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTWYNE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzz_targets

fuzz: fuzz-build
	@tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

# Installs into $(DESTDIR)$(PREFIX); `make uninstall` (with the same DESTDIR)
# removes exactly the files that install listed in $(BUILD)/install_manifest.txt.
PREFIX ?= /usr/local

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" scripts/uninstall $(BUILD)/install_manifest.txt

deb: build
	@cd $(BUILD) && cpack -G DEB
