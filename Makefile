BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench stress build deps clean

run: build
	./$(BUILD)/ovingar

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	bash scripts/install-deps --bench
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	bash bench/run.sh $(BUILD)

# A long run of the random learner under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of its own: make stress [SEED=n] [ACTIONS=n]
SEED ?= 20261221
ACTIONS ?= 1000000
STRESS_BUILD ?= build-sanitize
stress: deps
	cmake -S . -B $(STRESS_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
	cmake --build $(STRESS_BUILD) -j $(JOBS) --target ovingar_learner
	mkdir -p $(STRESS_BUILD)/runtime && chmod 700 $(STRESS_BUILD)/runtime
	QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(CURDIR)/$(STRESS_BUILD)/runtime \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/robust/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ./$(STRESS_BUILD)/tests/ovingar_learner --seed $(SEED) --actions $(ACTIONS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

deps:
	bash scripts/install-deps

clean:
	rm -rf $(BUILD)
