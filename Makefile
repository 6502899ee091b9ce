# make run   : installs what is missing, builds, starts the application (under Xvfb when there is no display)
# make test  : installs what is missing, builds everything, runs every test
# make bench : builds in release mode and runs the benchmarks
# make bench-smoke : builds the benchmarks as make bench does and runs each once, briefly (budgets not judged),
#              then the stack-capture and watchdog tests in a release build
# SANITIZE=address,undefined or SANITIZE=thread builds and tests with those sanitizers in a separate folder.
# make fuzz  : builds the fuzz targets with clang, libFuzzer and ASan/UBSan, runs each FUZZ_SECONDS, FUZZ_JOBS at a
#              time, each on FUZZ_FORKS cores, FUZZ_TARGETS (names without fuzz_) or all (crashes in fuzz/crashes/)
# make fuzz-smoke : builds the fuzz targets as make fuzz does and runs each once over its corpus and kept inputs

comma := ,
SANITIZE ?=
BUILD_TYPE ?= Debug
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),)
BUILD_DIR ?= build
else
BUILD_DIR ?= build-$(subst $(comma),-,$(SANITIZE))
endif

BENCH_DIR ?= build-release
RELEASE_TEST_DIR ?= build-release-tests
BENCH_SMOKE_MIN_TIME ?= 0.01
TSAN_DIR ?= build-thread
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
# Fuzz programs run side by side, FUZZ_FORKS processes (cores) each, sharing the program's corpus.
FUZZ_JOBS ?= 1
FUZZ_FORKS ?= 1
FUZZ_TARGETS ?=
FUZZ_CC ?= clang-14
FUZZ_CXX ?= clang++-14
# Lets ccache share objects between checkouts of the tree in different folders: paths below the tree are hashed
# relative to it, and the build folder is left out of the hash even though debug builds carry it.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: all deps configure build run test test-heart-tsan bench-build bench bench-smoke fuzz-build fuzz fuzz-smoke clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DORVEL_SANITIZE=$(SANITIZE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# A development run needs the engine's resource root; the build tree stands in for it. A machine without a webcam
# gets one that plays the sample clip the scenario names, unless a camera scenario is named already.
RUN_CLIP := /usr/share/doc/opencv-doc/examples/data/Megamind.avi
run: build
	@export OCULITH_SDK_ROOT="$${OCULITH_SDK_ROOT:-$(CURDIR)/$(BUILD_DIR)/oculith_sdk}"; \
	if [ -z "$${CORVANE_STREAMING_SCENARIO+set}" ] && ! ls /dev/video* >/dev/null 2>&1 && [ -r "$(RUN_CLIP)" ]; then \
		echo "No webcam found: the camera plays $(RUN_CLIP)"; \
		export CORVANE_STREAMING_SCENARIO="$(CURDIR)/resources/Scenarios/video_file_webcam.json"; \
	fi; \
	if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/OrvelEyeTracker; \
	else \
		xvfb-run -a $(BUILD_DIR)/OrvelEyeTracker; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
ifeq ($(SANITIZE),)
	$(MAKE) --no-print-directory test-heart-tsan
endif

# The tracking heart under ThreadSanitizer in the thread tree (the one SANITIZE=thread uses), building only its
# targets; a report fails the run. setarch -R: the kernel's address randomisation can break the TSan runtime.
test-heart-tsan:
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DORVEL_SANITIZE=thread
	cmake --build $(TSAN_DIR) -j $(JOBS) --target orvel_tests_hushlens_backend_heart
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen setarch $$(uname -m) -R \
		ctest --output-on-failure -R '^BackendManagerHeartTest\.'

bench-build: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)

# Every program runs, whatever an earlier one judged; the ones that missed a budget (or failed) are named at the
# end, and then the target fails.
bench: bench-build
	@missed=""; found=0; for b in $$(find $(BENCH_DIR)/bench -maxdepth 3 -type f -executable -name '*_bench' | sort); do \
		echo "== $$b"; found=$$((found + 1)); \
		$$b || missed="$$missed $$(basename $$b)"; \
	done; \
	[ $$found -gt 0 ] || { echo "bench: no benchmark was built"; exit 1; }; \
	if [ -n "$$missed" ]; then echo "bench: missed a budget or failed:$$missed"; exit 1; fi

# Each benchmark once with the shortest run (fixed-iteration ones run their iterations); a program that fails to
# build, run or finish fails the target. The release test tree shares the bench tree's compiler flags, so ccache
# serves it what the bench tree built.
bench-smoke: bench-build
	@set -e; found=0; for b in $$(find $(BENCH_DIR)/bench -maxdepth 3 -type f -executable -name '*_bench' | sort); do \
		echo "== $$b"; found=$$((found + 1)); \
		ORVEL_BENCH_SMOKE=1 $$b --benchmark_min_time=$(BENCH_SMOKE_MIN_TIME) || { echo "bench-smoke: $$b failed"; exit 1; }; \
	done; \
	[ $$found -gt 0 ] || { echo "bench-smoke: no benchmark was built"; exit 1; }
	cmake -S . -B $(RELEASE_TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_BENCH=OFF
	cmake --build $(RELEASE_TEST_DIR) -j $(JOBS) --target orvel_tests_common_utils_os
	cd $(RELEASE_TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure \
		-R '(^|/)(LinuxStackCapturerTest|UIWatchdog[A-Za-z]*Test)\.'

# Only the libFuzzer programs and what they link are built.
fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=$(FUZZ_CC) \
		-DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DORVEL_FUZZ=ON -DORVEL_SANITIZE=address,undefined -DORVEL_BUILD_BENCH=OFF \
		"-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -fno-sanitize-recover=all" \
		"-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -fno-sanitize-recover=all"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target orvel_fuzz_all

fuzz: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_FORKS=$(FUZZ_FORKS) FUZZ_TARGETS="$(FUZZ_TARGETS)" bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	bash fuzz/run.sh --replay $(FUZZ_DIR)

clean:
	rm -rf build build-* 
