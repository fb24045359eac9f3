# The front door: `make` alone lists the targets. Each target first makes sure
# that the Debian packages it needs are installed.
BUILD := build

# The programs that `make run` builds; it starts the last one named.
PROGRAMS := twyne twynepro twynelist

# Settings for every CMake configure; under CI any compiler warning stops the
# build.
ifeq ($(CI),true)
override CMAKE_SETTINGS += -DTWYNE_WARNINGS_AS_ERRORS=ON
endif

.PHONY: help deps configure configure-programs programs build run check bench \
        clean install uninstall deb sanitize fuzz fuzz-build
.DEFAULT_GOAL := help

help:
	@echo "make run        build the programs only and start $(lastword $(PROGRAMS))"
	@echo "make check      build everything and run every test"
	@echo "make build      build the programs, tests, benchmarks and tools in $(BUILD)/"
	@echo "make bench      time twyne and twynelist against sort and cat"
	@echo "make install    install under PREFIX (now $(PREFIX)); DESTDIR stages"
	@echo "make uninstall  remove what make install put under the same DESTDIR and PREFIX"
	@echo "make deb        build the Debian package in $(DEB_BUILD)/"
	@echo "make sanitize   build and test with the address and undefined-behaviour sanitizers"
	@echo "make fuzz       run the fuzz targets for FUZZ_SECONDS each (now $(FUZZ_SECONDS))"
	@echo "make clean      remove the build folders"

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DTWYNE_TESTS=ON $(CMAKE_SETTINGS) >/dev/null

# A fresh build folder is made without the tests (and so without GoogleTest);
# one that `make check` made keeps them.
configure-programs: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DTWYNE_TESTS=OFF $(CMAKE_SETTINGS) >/dev/null

programs: configure-programs
	@cmake --build $(BUILD) --target $(PROGRAMS) package_documents

build: configure
	@cmake --build $(BUILD)

# Quiet when there is nothing to build, so that the program's lines come first:
# only ninja's routine check of the source folders and its "no work" are hidden.
QUIET_BUILD := ^(ninja: no work to do\.|\[0/[0-9]+\] Re-checking globbed directories\.\.\.)$$
run: SHELL := /bin/bash
run: configure-programs
	@cmake --build $(BUILD) --target $(PROGRAMS) | { grep -vE '$(QUIET_BUILD)' || true; }; exit $${PIPESTATUS[0]}
	@scripts/run $(BUILD)/$(lastword $(PROGRAMS))

check: build fuzz-build
	@cd $(BUILD) && ctest --output-on-failure
	@tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_CHECK_SECONDS)

bench: build
	@bench/run
	@bench/run_twynelist

# Everything built with the address and undefined-behaviour sanitizers, in a
# folder of its own, and every test run there. The sanitizers check more than
# the hardening flags would, so those are left out.
SANITIZE_BUILD := build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
sanitize: deps
	@CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTWYNE_HARDENING=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" $(CMAKE_SETTINGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD)
	@cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure

# libFuzzer targets (clang), each run FUZZ_SECONDS on its corpus under tests/fuzz;
# `make check` runs them for FUZZ_CHECK_SECONDS only.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_CHECK_SECONDS ?= 3
fuzz-build: deps
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTWYNE_FUZZ=ON \
	  -DTWYNE_TESTS=OFF -DTWYNE_HARDENING=OFF $(CMAKE_SETTINGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzz_targets

fuzz: fuzz-build
	@tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)

# Installs into $(DESTDIR)$(PREFIX) and keeps a record of what it put there,
# one for each destination, which `make uninstall` with the same DESTDIR and
# PREFIX reads.
PREFIX ?= /usr/local

install: programs
	@DESTDIR="$(DESTDIR)" scripts/install $(BUILD) "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" scripts/uninstall $(BUILD) "$(PREFIX)"

# The package is built in a folder of its own, with dpkg-buildflags' flags
# where it is installed.
DEB_BUILD := build-deb
deb:
	@scripts/install-deps
	@scripts/deb $(DEB_BUILD) $(CMAKE_SETTINGS)
