# Corvanta: `make run` builds and opens the app, `make test` builds and runs every test.
# Both install what they need first (scripts/bootstrap).

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
ASAN_DIR := build/asan
DEV_DIR := build/dev
BENCH_DIR := build/bench

PREFIX ?= /usr/local
DESTDIR ?=
# Where `make install` keeps the list of what it installed, for `make uninstall`.
INSTALL_RECORD ?= $(RELEASE_DIR)/installed_files.txt

.PHONY: all run test lint bench dev bootstrap ui native native-test format install uninstall package serve

all: native

bootstrap:
	@scripts/bootstrap

ui: bootstrap
	@npm run --silent build

native: ui
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j$(JOBS) --target corvanta

run: native
	@scripts/run-app $(RELEASE_DIR)/shell/corvanta

# The hosted service on 127.0.0.1 with SQLite in $XDG_DATA_HOME/corvanta-server
# (PORT=8787 unless given; CONFIG=file for the other settings).
PORT ?= 8787
serve: bootstrap
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j$(JOBS) --target corvanta-server
	@exec $(RELEASE_DIR)/server/corvanta-server --listen 127.0.0.1 --port $(PORT) $(if $(CONFIG),--config $(CONFIG))

# Installs the release build under $(PREFIX) (staged under $(DESTDIR) when
# given): the executable, the desktop entry, the icons and the metainfo. The
# list of installed files is kept for `make uninstall`.
install: native
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"
	@cp $(RELEASE_DIR)/install_manifest.txt "$(INSTALL_RECORD)"

# Removes exactly the files the last `make install` installed (give the same DESTDIR).
uninstall:
	@scripts/uninstall "$(INSTALL_RECORD)" "$(DESTDIR)"

# A Debian package of the release build: $(RELEASE_DIR)/corvanta_<version>_<arch>.deb
package: native
	@cmake --build $(RELEASE_DIR) --target package

test: bootstrap
	@scripts/test-all

lint: bootstrap
	@scripts/lint

bench: ui
	@scripts/bench

# Development: Vite on http://localhost:8081/ and a development build of the
# shell that loads it (a build option, not a run-time switch).
dev: bootstrap
	@cmake -S . -B $(DEV_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANTA_DEV_SERVER=ON -DCORVANTA_TESTS=OFF -DCORVANTA_WERROR=ON >/dev/null
	@mkdir -p dist && [ -f dist/index.html ] || npm run --silent build
	@cmake --build $(DEV_DIR) -j$(JOBS) --target corvanta
	@scripts/dev $(DEV_DIR)/shell/corvanta

format:
	@git ls-files 'shell/*.cpp' 'shell/*.hpp' 'common/*.cpp' 'common/*.hpp' 'server/*.cpp' 'server/*.hpp' | xargs clang-format -i
