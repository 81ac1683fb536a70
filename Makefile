# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench distribution clean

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

# The NoctarisPro setup folder, ready for the installer (standins/README.md).
distribution: build
	@cmake --build $(BUILD_DIR) --target distribution
	@echo "$(BUILD_DIR)/distribution/NoctarisPro"

bench: build
	@for b in $(BUILD_DIR)/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR)
