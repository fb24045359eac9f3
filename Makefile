# The front door: every target first makes sure the tools are installed.
BUILD := build

.PHONY: deps configure build run check bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run

check: build
	@cd $(BUILD) && ctest --output-on-failure

bench: build
	@bench/run

clean:
	rm -rf $(BUILD)
