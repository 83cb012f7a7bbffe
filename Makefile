# The two commands: `make play` and `make test`. Both install what is missing first.
DEBIAN_PACKAGES := cmake g++ ninja-build pkg-config git python3 \
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libfmt-dev \
  libssl-dev libcurl4-openssl-dev libpugixml-dev libcpp-httplib-dev \
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PLAY_FRAMES ?= 300

.PHONY: play test test-shuffled check-layers deps build-release build-test bench clean format

deps:
	@missing=""; for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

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

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
