# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
SANITIZE ?=
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
CMAKE_FLAGS += -DMARVANE_SANITIZE=ON
else
BUILD ?= build
endif
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/app/marvane

bench: build
	@BUILD=$(BUILD) scripts/benchmark-startup

clean:
	rm -rf build build-sanitize build-fuzz

# The number-text fuzzer: libFuzzer with the address and undefined-behaviour sanitizers, built
# with clang apart from the ordinary build. It runs over a copy of tests/fuzz/corpus kept in
# build-fuzz, where new inputs and findings stay; FUZZ_FLAGS passes more options (-fork=2).
FUZZ_SECONDS ?= 60
FUZZ_BUILD := build-fuzz
FUZZ_SOURCES := calculators/rules/number_text.cpp tests/fuzz/number_text_properties.cpp \
	tests/fuzz/number_text_fuzzer.cpp
FUZZ_HEADERS := calculators/rules/number_text.h tests/fuzz/number_text_properties.h

fuzz:
	@scripts/install-deps clang libclang-rt-14-dev
	@$(MAKE) --no-print-directory $(FUZZ_BUILD)/number_text_fuzzer
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	@cp tests/fuzz/corpus/* $(FUZZ_BUILD)/corpus/
	$(FUZZ_BUILD)/number_text_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -use_value_profile=1 \
		-dict=tests/fuzz/number_text.dict -artifact_prefix=$(FUZZ_BUILD)/findings/ \
		$(FUZZ_FLAGS) $(FUZZ_BUILD)/corpus

$(FUZZ_BUILD)/number_text_fuzzer: $(FUZZ_SOURCES) $(FUZZ_HEADERS)
	@mkdir -p $(FUZZ_BUILD)
	clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
		-fno-omit-frame-pointer -ffp-contract=off -Wall -Wextra -Wpedantic -Icalculators \
		$(FUZZ_SOURCES) -o $@
