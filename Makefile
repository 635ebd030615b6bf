# Ringroad's front door: `make play` to race, `make test` to check everything.
SHELL := /bin/bash
.DEFAULT_GOAL := play

PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libcli11-dev \
            nlohmann-json3-dev libtomlplusplus-dev libgtest-dev libgmock-dev libbenchmark-dev
FUZZ_PACKAGES := clang-16 libclang-rt-16-dev libfuzzer-16-dev
WEB_PACKAGES := emscripten chromium
# The Windows build's cross compilers; wine runs it in the tests (node's test runner), its window
# on an X server of their own, played by xdotool and pictured by ImageMagick.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix
WINDOWS_TEST_PACKAGES := wine64 nodejs xvfb xdotool imagemagick
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# Debian's emscripten finds its JavaScript modules only through NODE_PATH.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: play test test-native test-web test-lettering bench fuzz soak deps test-deps deb-deps \
        fuzz-deps web-deps build-play web web-build web-serve bench-web bench-window install deb \
        windows windows-deps windows-test-deps windows-build test-windows test-windows-run clean

# The tests check the installed desktop files and manual pages with the desktop's own tools and
# read the front end's lettering back with Debian's OCR engine; the package is made with CPack,
# dpkg-shlibdeps and checked with lintian.
TEST_PACKAGES := desktop-file-utils appstream man-db tesseract-ocr
DEB_PACKAGES := dpkg-dev file lintian
WINDOW_BENCH_PACKAGES := xvfb

# Installs what is missing of the packages given (with apt-get's options $(2)): as root with
# apt-get, or through sudo when that needs no password; otherwise names the one command to run.
install_missing = missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	  | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(2) $$missing; \
	  elif sudo -n true 2>/dev/null; then sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(2) $$missing; \
	  else echo "Ringroad needs these packages; install them with:"; \
	       echo "  sudo apt-get install $(2) $$missing"; exit 1; fi; \
	fi

deps:
	@$(call install_missing,$(PACKAGES))

test-deps:
	@$(call install_missing,$(PACKAGES) $(TEST_PACKAGES))

deb-deps:
	@$(call install_missing,$(PACKAGES) $(DEB_PACKAGES))

fuzz-deps: deps
	@$(call install_missing,$(FUZZ_PACKAGES))

# The front end's lettering read back by Debian's OCR engine off the screens the game draws
# (tests/tools/frontend_art/LetteringReadsTest.cpp), on its own; `make test` runs it too.
test-lettering: deps
	@$(call install_missing,tesseract-ocr)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target tools_tests
	cd build/release && ./tests/tools_tests --gtest_filter='LetteringReads.*'

# The browser's build and its test: emscripten, and a Chromium to test the page in.
web-deps:
	@$(call install_missing,$(WEB_PACKAGES),--no-install-recommends)

build-play: deps
	cmake --preset play
	cmake --build --preset play -j $(JOBS)

play: build-play
	cd build/play && ./ringroad

# Installs the game under PREFIX (default /usr/local), inside DESTDIR when that is set.
install: build-play
	DESTDIR="$(DESTDIR)" cmake --install build/play --prefix "$(PREFIX)"

# The Debian package, ringroad_VERSION_ARCH.deb, here; `apt-get install ./ringroad_*.deb`.
deb: deb-deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	rm -f ringroad_*.deb build/package/packages/ringroad_*.deb
	cd build/package && cpack
	cp build/package/packages/ringroad_*.deb .
	lintian --fail-on error ringroad_*.deb

# ringroad-VERSION-windows-x86_64.zip here: the game for Windows (one static exe), Data.Dat, the
# licence and a read-me. SDL2 is built once from Debian's source into build/windows-sdl2; the
# native build draws the icon and compiles Data.Dat.
windows: deps windows-deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target ringroad-data data_archive
	$(MAKE) --no-print-directory windows-build
	rm -f ringroad-*-windows-x86_64.zip
	cp build/windows/ringroad-*-windows-x86_64.zip .

windows-deps:
	@$(call install_missing,$(WINDOWS_PACKAGES),--no-install-recommends)

windows-test-deps:
	@$(call install_missing,$(WINDOWS_TEST_PACKAGES),--no-install-recommends)

# Once the native build has its data tool and Data.Dat.
windows-build:
	JOBS=$(JOBS) platform/windows/BuildSdl2.sh build/windows-sdl2
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS)

# The Windows build under wine, in a prefix of its own (build/wine-prefix), beside the native
# build: `make test` runs these too. The console tests come first: the prefix's desktop keeps
# the display of the program that starts it.
test-windows: windows windows-test-deps
	$(MAKE) --no-print-directory test-windows-run

test-windows-run:
	cd tests/windows && node --test windows.test.mjs && node --test window.test.mjs

# The page and the Windows build need the native build's Data.Dat; their builds then run beside
# the native suites, and the browser's and wine's tests follow once all are done.
test: test-deps web-deps windows-deps windows-test-deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target data_archive page_icons
	@mkdir -p build
	@echo "Building the page and the Windows build in the background (build/web-build.log," \
	  "build/windows-build.log)"
	@$(MAKE) --no-print-directory web-build >build/web-build.log 2>&1 & web=$$!; \
	  $(MAKE) --no-print-directory windows-build >build/windows-build.log 2>&1 & windows=$$!; \
	  $(MAKE) --no-print-directory test-native; native=$$?; \
	  wait $$web || { tail -n 40 build/web-build.log; exit 1; }; \
	  wait $$windows || { tail -n 40 build/windows-build.log; exit 1; }; \
	  exit $$native
	$(MAKE) --no-print-directory test-web
	$(MAKE) --no-print-directory test-windows-run

# The workflow presets configure, build and test; the two variables set how many jobs they run.
test-native:
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) CTEST_PARALLEL_LEVEL=$(JOBS) cmake --workflow --preset release
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) CTEST_PARALLEL_LEVEL=$(JOBS) cmake --workflow --preset asan-ubsan

# The page in Chromium, and the same script natively, under node and in the page.
# npm comes with some builds of node; Debian's own node has it as a package of its own.
test-web:
	@command -v npm >/dev/null || { $(call install_missing,npm); }
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test

# build/web/: the page, its script, the wasm and Data.Dat, its service worker, manifest and icons,
# to serve over HTTP.
web: deps web-deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target data_archive page_icons
	$(MAKE) --no-print-directory web-build

web-build:
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DRINGROAD_WERROR=ON -DRINGROAD_DATA_FILE=$(CURDIR)/build/release/Data.Dat \
	  -DRINGROAD_PAGE_ICONS=$(CURDIR)/build/release/page-icons \
	  -DRINGROAD_WEB_DIR=$(CURDIR)/build/web >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build build/wasm -j $(JOBS)

web-serve: web
	node platform/web/Serve.mjs build/web $(or $(PORT),8080)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done; true

# The window's share of a core under Xvfb, in a race with the renderer SDL chooses and with SDL's
# software renderer, and on the options screen at rest; WINDOW_ROUNDS runs each, the median shown.
WINDOW_ROUNDS ?= 3
bench-window: deps
	@$(call install_missing,$(WINDOW_BENCH_PACKAGES))
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target ringroad data_archive
	bench/window/WindowShare.sh build/release/ringroad $(WINDOW_ROUNDS)

# The page in Chromium: its first picture, the pacing of its pictures in a race, its wasm's and
# the browser's share of a core, at 22 pictures a second and at 43 (bench/web/PageTimes.mjs has
# the options).
bench-web: web
	@command -v npm >/dev/null || { $(call install_missing,npm); }
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node bench/web/PageTimes.mjs
	node bench/web/PageTimes.mjs --every-tick

FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
SOAK_RACES ?= 200
SOAK_JOBS ?= 1
SOAK_SEED ?= 1

# Every fuzz target for FUZZ_SECONDS each, FUZZ_JOBS side by side; what they find stays in
# build/fuzz/fuzz-out.
fuzz: fuzz-deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/RunTargets.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# SOAK_RACES random headless races on the sanitizer build, SOAK_JOBS side by side; a failing
# race leaves its script and the command to repeat it in build/soak.
soak: deps
	@$(call install_missing,python3)
	cmake --preset asan-ubsan >/dev/null
	cmake --build --preset asan-ubsan -j $(JOBS) --target ringroad data_archive
	tests/soak/RandomRaces.py --game build/asan-ubsan/ringroad --data build/asan-ubsan/Data.Dat \
	  --out build/soak --races $(SOAK_RACES) --jobs $(SOAK_JOBS) --seed $(SOAK_SEED)

clean:
	rm -rf build ringroad_*.deb ringroad-*-windows-x86_64.zip
