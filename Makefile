# Thin wrapper over CMake. `make play` builds and starts the game, `make test`
# builds and runs every test twice (plain, then under ASan+UBSan), `make bench`
# runs the benchmarks. Each target installs missing packages first.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8014
# emcc runs its JavaScript tools with Debian's node modules (acorn).
export NODE_PATH ?= /usr/share/nodejs
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps play test test-plain test-sanitize test-web bench bench-web web web-serve clean

deps:
	@bash scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

play: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target little-surgeon
	./$(BUILD)/app/little-surgeon $(ARGS)

test: deps test-plain test-sanitize test-web

test-plain: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 900

test-sanitize:
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLS_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure --timeout 1800

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DLS_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	LS_BENCH_PEERS=$${LS_BENCH_PEERS:-install} bash bench/run.sh $(BENCH_BUILD)
	$(MAKE) --no-print-directory bench-web

# The browser build: libraries from the cache (scripts/web-deps builds them
# once), then the game and the site in $(WEB_BUILD)/site.
web: deps
	@prefix=$$(JOBS=$(JOBS) bash scripts/web-deps) && \
	  emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DLS_TESTS=OFF -DLS_WEB_PREFIX="$$prefix" >/dev/null && \
	  cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	node tests/web/serve.mjs $(WEB_BUILD)/site 127.0.0.1 $(WEB_PORT)

# Builds the site and runs the browser checks (skipped, saying so, without the web toolchain).
test-web:
	@bash tests/web/run.sh $(WEB_BUILD) $(BUILD)

bench-web:
	@bash tests/web/run.sh --bench $(WEB_BUILD) $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD)
