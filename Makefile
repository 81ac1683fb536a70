# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local

# Most tests wait on servers, windows and timers more than they compute: twice as many tests
# as cores keep the cores busy.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))

SANITIZE_DIR ?= build-sanitize
FUZZ_SECONDS ?= 600
# Leaks inside system libraries are suppressed by name; every other finding stops the test.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/sanitizers/lsan.supp:print_suppressions=0

.PHONY: deps configure build run test bench distribution install uninstall package clean sanitize-build sanitize fuzz soak

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/noctaris $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(TEST_JOBS)
	@$(MAKE) --no-print-directory sanitize

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (clang), with a
# short run of every fuzz target.
sanitize-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
		-DNOCTARIS_SANITIZE=ON >/dev/null
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)

# Under the sanitizers every program runs several times slower: one test per core, so that the
# tests that wait on a GPS or mount server within a bound are not starved of the CPU.
sanitize: sanitize-build
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS seconds each; findings stop the run with the fuzzer's report.
fuzz: sanitize-build
	@$(SANITIZER_ENV) sh $(SANITIZE_DIR)/fuzz/run_all.sh $(FUZZ_SECONDS)

# A million clock steps with every layer on: no drift of the clock, no growth of memory.
soak: build
	$(BUILD_DIR)/clock_soak $(STEPS)

# The NoctarisPro setup folder, ready for the installer (standins/README.md).
distribution: build
	@cmake --build $(BUILD_DIR) --target distribution
	@echo "$(BUILD_DIR)/distribution/NoctarisPro"

bench: build
	@for b in $(BUILD_DIR)/*_bench; do echo "== $$b"; $$b; done

# noctaris in PREFIX (default ~/.local): bin/noctaris, lib/noctaris, share/noctaris, a desktop entry.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

uninstall:
	@if [ -f $(BUILD_DIR)/install_manifest.txt ]; then xargs -d '\n' rm -f < $(BUILD_DIR)/install_manifest.txt; fi

# A Debian package (BUILD_DIR/noctaris_VERSION_ARCH.deb) of what make install installs, under /usr.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
