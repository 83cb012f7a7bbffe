# The two commands: `make play` and `make test`. Both install what is missing first.
DEBIAN_PACKAGES := cmake g++ ninja-build pkg-config git python3 \
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libfmt-dev \
  libssl-dev libcurl4-openssl-dev libpugixml-dev libcpp-httplib-dev libjemalloc-dev \
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-wqy-microhei

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PLAY_FRAMES ?= 300

.PHONY: play test test-shuffled check-layers check-clang deps build-release build-test bench clean format fuzz fuzz-deps build-fuzz

# Installs those of the given Debian packages that are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEBIAN_PACKAGES))

build-release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHIPFALL_TESTS=OFF
	cmake --build build/release -j $(JOBS)

build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCHIPFALL_SANITIZE=ON -DCHIPFALL_WERROR=ON
	cmake --build build/test -j $(JOBS)

# With a display the game opens its window; without one it runs the start-up and level 1 headless.
play: build-release
	cd build/release && if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./chipfall --seed 1; else \
	  ./chipfall --headless --frames $(PLAY_FRAMES) --seed 1 && \
	  ./chipfall --headless --level 1 --taps largest --seed 1; fi

SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Includes point down the folder order only; checked before anything is built.
check-layers: deps
	python3 tools/check_layers.py

test: check-layers build-test
	cd build/test && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Every test once in one process, in an order shuffled with a fresh seed (printed by the run).
test-shuffled: build-test
	cd build/test && $(SANITIZER_ENV) ./chipfall_tests --gtest_shuffle --gtest_random_seed=$${SEED:-0} --gtest_brief=1

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHIPFALL_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	./build/bench/chipfall_bench

# ---- Fuzzing: one libFuzzer binary per loader of outside input (clang, build/fuzz) ----
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_TIME ?= 600
FUZZ_RUNS ?= 1000000
FUZZ_JOBS ?= 4
# Empty: every target; else names such as "level manifest".
FUZZ_TARGETS ?=
FUZZ_FLAGS := -max_total_time=$(FUZZ_TIME) -runs=$(FUZZ_RUNS) -rss_limit_mb=2048 -timeout=10 -max_len=65536 -print_final_stats=1

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

build-fuzz: fuzz-deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DCHIPFALL_FUZZ=ON -DCHIPFALL_TESTS=OFF -DCHIPFALL_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS) --target chipfall_fuzz

# The game also builds with clang, warnings as errors (the fuzz build needs it).
check-clang: fuzz-deps
	cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCHIPFALL_WERROR=ON \
	  -DCHIPFALL_TESTS=OFF -DCHIPFALL_BENCH=OFF
	cmake --build build/clang -j $(JOBS) --target chipfall

# Each target starts from its seeds (tests/fuzz/corpus/<target>) and grows its own corpus in
# build/fuzz/corpus/<target>; an input that fails is written to tests/fuzz/regressions/<target>/,
# which `make test` replays. Logs: build/fuzz/logs/<target>.log.
fuzz: build-fuzz
	@mkdir -p build/fuzz/logs; \
	targets="$(FUZZ_TARGETS)"; [ -n "$$targets" ] || targets=$$(cd build/fuzz && ls fuzz_* | sed 's/^fuzz_//'); \
	for t in $$targets; do echo $$t; done | xargs -P $(FUZZ_JOBS) -I{} sh -c ' \
	  t={}; mkdir -p build/fuzz/corpus/$$t tests/fuzz/regressions/$$t; \
	  if ./build/fuzz/fuzz_$$t $(FUZZ_FLAGS) -artifact_prefix=tests/fuzz/regressions/$$t/ \
	       build/fuzz/corpus/$$t tests/fuzz/corpus/$$t > build/fuzz/logs/$$t.log 2>&1; \
	  then r=ok; else r=FAILED; fi; \
	  runs=$$(grep -o "stat::number_of_executed_units: *[0-9]*" build/fuzz/logs/$$t.log | grep -o "[0-9]*$$"); \
	  secs=$$(grep -o "Done [0-9]* runs in [0-9]* second" build/fuzz/logs/$$t.log | grep -o "in [0-9]*" | grep -o "[0-9]*"); \
	  echo "fuzz $$t: $$r, $${runs:-?} runs, $${secs:-?} s"; [ $$r = ok ]'

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
