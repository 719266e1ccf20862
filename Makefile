# The two set-up commands of the README, and the smaller steps they are made of.
# `make run` and `make test` install whatever is missing, so they work on a fresh Debian 12; each
# installs only what it needs, so `make run` brings no test or web toolchain.

JOBS ?= $(shell nproc)
BUILD := build
SANITIZE_BUILD := build-sanitize
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all build run build-tested test test-release test-sanitize bench package install clean

all: build

# The programs alone, without the tests and benchmarks.
build:
	@scripts/install-deps run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DDIMMERLIN_WERROR=ON \
		-DDIMMERLIN_TESTS=OFF -DDIMMERLIN_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-program $(BUILD)/dimmerlin

# The programs with their tests and benchmarks.
build-tested:
	@scripts/install-deps run test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DDIMMERLIN_WERROR=ON \
		-DDIMMERLIN_TESTS=ON -DDIMMERLIN_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Every test twice: the Release build as shipped, and the libraries under AddressSanitizer and
# UndefinedBehaviorSanitizer (with clang, so that the canvas fuzzer can run too).
test:
	$(MAKE) --no-print-directory test-release
	$(MAKE) --no-print-directory test-sanitize

test-release: build-tested
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	@scripts/install-deps run test
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DDIMMERLIN_WERROR=ON -DDIMMERLIN_SANITIZE=ON -DDIMMERLIN_FUZZ=ON \
		-DDIMMERLIN_QT=OFF -DDIMMERLIN_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The window benchmarks need an X server: a private Xvfb, large enough for the window at factor 2.
bench: build-tested
	XVFB_SCREEN=3840x2160x24 tests/e2e/with-xvfb $(BUILD)/bench/dimmerlin-bench

package: build
	@scripts/install-deps package
	cd $(BUILD) && cpack -G DEB

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
