BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench build deps clean

run: build
	./$(BUILD)/ovingar

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	bash bench/run.sh $(BUILD)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

deps:
	bash scripts/install-deps

clean:
	rm -rf $(BUILD)
