// libFuzzer entry for the number texts: any bytes, every property of number_text_properties.
// Built with clang by `make fuzz`, never by the ordinary build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "number_text_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = number_text_fuzz::NumberTextFault(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "number text property broken: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
