# Ringroad's front door: `make play` to race, `make test` to check everything.
SHELL := /bin/bash
.DEFAULT_GOAL := play

PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libcli11-dev \
            nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: play test bench deps build-play install deb clean

# The tests check the installed desktop files and manual pages with the desktop's own tools;
# the package is made with CPack, dpkg-shlibdeps and checked with lintian.
test: PACKAGES += desktop-file-utils appstream man-db
deb: PACKAGES += dpkg-dev file lintian

# Installs what is missing: as root with apt-get, or through sudo when that needs no password;
# otherwise names the one command to run.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	  | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  elif sudo -n true 2>/dev/null; then sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else echo "Ringroad needs these packages; install them with:"; \
	       echo "  sudo apt-get install $$missing"; exit 1; fi; \
	fi

build-play: deps
	cmake --preset play >/dev/null
	cmake --build --preset play -j $(JOBS)

play: build-play
	cd build/play && ./ringroad

# Installs the game under PREFIX (default /usr/local), inside DESTDIR when that is set.
install: build-play
	DESTDIR="$(DESTDIR)" cmake --install build/play --prefix "$(PREFIX)"

# The Debian package, ringroad_VERSION_ARCH.deb, here; `apt-get install ./ringroad_*.deb`.
deb: deps
	cmake --preset package >/dev/null
	cmake --build --preset package -j $(JOBS)
	rm -f ringroad_*.deb build/package/packages/ringroad_*.deb
	cd build/package && cpack >/dev/null
	cp build/package/packages/ringroad_*.deb .
	lintian --fail-on error ringroad_*.deb

test: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)
	cmake --preset asan-ubsan >/dev/null
	cmake --build --preset asan-ubsan -j $(JOBS)
	ctest --preset asan-ubsan -j $(JOBS)

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done; true

clean:
	rm -rf build ringroad_*.deb
