# The front door: every target first makes sure the tools are installed.
BUILD := build

.PHONY: deps configure build run check bench clean install uninstall deb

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

check: build
	@cd $(BUILD) && ctest --output-on-failure

bench: build
	@bench/run

clean:
	rm -rf $(BUILD)

# Installs into $(DESTDIR)$(PREFIX); `make uninstall` (with the same DESTDIR)
# removes exactly the files that install listed in $(BUILD)/install_manifest.txt.
PREFIX ?= /usr/local

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" scripts/uninstall $(BUILD)/install_manifest.txt

deb: build
	@cd $(BUILD) && cpack -G DEB
