# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean soak

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/noctaris $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# A million clock steps with every layer on: no drift of the clock, no growth of memory.
soak: build
	$(BUILD_DIR)/clock_soak $(STEPS)

bench: build
	@for b in $(BUILD_DIR)/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR)
