# The two set-up commands of the README, and the smaller steps they are made of.
# `make run` and `make test` install whatever is missing, so they work on a fresh Debian 12; each
# installs only what it needs, so `make run` brings no test or web toolchain.

JOBS ?= $(shell nproc)
BUILD := build
SANITIZE_BUILD := build-sanitize
WEB_BUILD := build-web
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all build run build-tested check test test-release test-sanitize bench package install clean \
	web web-test-tools bench-web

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

# The quick tests, to run while working: the libraries, the tools' logic and the window on Qt's
# offscreen platform (ctest labels unit and window), in seconds. `make test` runs them all.
check: build-tested
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L '^(unit|window)$$'

# Every test twice: the Release build as shipped, and the libraries and tools under AddressSanitizer and
# UndefinedBehaviorSanitizer (with clang, so that the canvas fuzzer can run too); there the window
# alone is built once more with Qt, and its start is tested under both sanitizers.
test:
	$(MAKE) --no-print-directory test-release
	$(MAKE) --no-print-directory test-sanitize

# The page's tests run in ctest with the others; they need the page and the tools to drive it.
test-release: build-tested web web-test-tools
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	@scripts/install-deps run test
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DDIMMERLIN_WERROR=ON -DDIMMERLIN_SANITIZE=ON -DDIMMERLIN_FUZZ=ON \
		-DDIMMERLIN_QT=OFF -DDIMMERLIN_BENCH=OFF -DDIMMERLIN_SANITIZED_WINDOW=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The browser page, build-web/dimmerlin.html: one self-contained file. Debian's emscripten finds
# its JavaScript parser (node-acorn) in /usr/share/nodejs, where Debian's Node.js looks by itself;
# NODE_PATH shows it to a Node.js from elsewhere too.
web: export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))
web:
	@scripts/install-deps web
	emcmake cmake -S web -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WEB_BUILD) -j $(JOBS)

# What the page's tests drive it with: Debian's Chromium, and puppeteer-core at the version that
# tests/web/package-lock.json pins; npm downloads no browser.
web-test-tools: tests/web/node_modules/.package-lock.json
	@scripts/install-deps webtest

tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@scripts/install-deps webtest
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
	touch $@

# The window benchmarks need an X server: a private Xvfb, large enough for the window at factor 2.
bench: build-tested
	XVFB_SCREEN=3840x2160x24 tests/e2e/with-xvfb $(BUILD)/bench/dimmerlin-bench

# The page's redraw in Chromium against the bare hand-over of an image to its canvas.
bench-web: web web-test-tools
	node bench/web/page-speed.mjs $(WEB_BUILD)/dimmerlin.html

package: build
	@scripts/install-deps package
	cd $(BUILD) && cpack -G DEB

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WEB_BUILD) tests/web/node_modules
