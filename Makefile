# Corvanta: `make run` builds and opens the app, `make test` builds and runs every test.
# Both install what they need first (scripts/bootstrap).

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
ASAN_DIR := build/asan
DEV_DIR := build/dev
BENCH_DIR := build/bench

.PHONY: all run test lint bench dev bootstrap ui native native-test format serve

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
