# The two set-up commands of the README, and the smaller steps they are made of.
# `make run` and `make test` install whatever is missing, so they work on a fresh Debian 12.

JOBS ?= $(shell nproc)
BUILD := build
SANITIZE_BUILD := build-sanitize
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all deps build run test test-release test-sanitize bench package install clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DDIMMERLIN_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-program $(BUILD)/dimmerlin

# Every test twice: the Release build as shipped, and the libraries under AddressSanitizer and
# UndefinedBehaviorSanitizer (with clang, so that the canvas fuzzer can run too).
test: deps
	$(MAKE) --no-print-directory test-release
	$(MAKE) --no-print-directory test-sanitize

test-release: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DDIMMERLIN_WERROR=ON -DDIMMERLIN_SANITIZE=ON -DDIMMERLIN_FUZZ=ON \
		-DDIMMERLIN_QT=OFF -DDIMMERLIN_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/dimmerlin-bench

package: build
	cd $(BUILD) && cpack -G DEB

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
