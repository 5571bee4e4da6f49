# The two commands: `make play` runs the game, `make test` runs every test.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
WEB_DIR ?= build-web
PORT ?= 8000
# web-serve's address: 0.0.0.0 for a phone on the same network; CERT and KEY (PEM) serve TLS.
HOST ?= 127.0.0.1
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# A test that runs longer than this (seconds) has hung: it fails rather than holding up the run.
TEST_TIMEOUT ?= 600
CMAKE_FLAGS ?=
# Paths below the checkout hash alike in every clone, so clones share cached objects.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: play test test-sanitize build bench fuzz setup format format-check clean web web-serve test-web bench-web setup-web

setup:
	@bash scripts/setup.sh

$(BUILD_DIR)/build.ninja: | setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: setup $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	./$(BUILD_DIR)/app/trundlo $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT)

$(SANITIZE_DIR)/build.ninja: | setup
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRUNDLO_SANITIZE=ON $(CMAKE_FLAGS)

test-sanitize: setup $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -LE browser --timeout $(TEST_TIMEOUT)

# Every fuzz target for FUZZ_SECONDS each (clang and libFuzzer, with ASan and UBSan).
fuzz:
	@bash scripts/setup.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DTRUNDLO_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	./$(BUILD_DIR)/bench/trundlo_bench
	bash bench/kill_harness.sh $(BUILD_DIR)
	bash scripts/bench-start.sh $(BUILD_DIR)

# The browser build: WebAssembly + WebGL 2 through Debian's emscripten, into $(WEB_DIR).
# Its optimizer needs Debian's acorn, which only NODE_PATH shows it.
setup-web:
	@bash scripts/setup.sh --web

# The page's icons are drawn by the native trundlo-icon, made first.
$(WEB_DIR)/build.ninja: | setup-web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DTRUNDLO_ICON_TOOL=$(abspath $(BUILD_DIR))/app/trundlo-icon

web: setup setup-web $(BUILD_DIR)/build.ninja $(WEB_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target trundlo-icon
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j $(JOBS)

web-serve: web
	python3 web/serve.py $(WEB_DIR) $(PORT) --host $(HOST) $(if $(CERT),--cert $(CERT) --key $(KEY))

# The page tests in headless chromium (also part of `make test` once the web build exists).
test-web: web build
	ctest --test-dir $(BUILD_DIR) -R '^web:' --output-on-failure

bench-web: web
	python3 bench/web_bench.py --web-dir $(WEB_DIR)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the files, when any source is not as `make format` leaves it (CI runs it).
format-check: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_DIR) $(FUZZ_DIR)
